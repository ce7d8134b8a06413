#include "tiles/editmode/container_pack_purchase_link.h"

#include "economy/shop/tabbed_shop_item_data.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/app/application.h"
#include "tiles/editmode/map_tile_edit_mode.h"

namespace sy {
namespace {

engine::Subscription& PurchaseRelay() {
    static engine::Subscription relay;
    return relay;
}

}  // namespace

void ContainerPackPurchaseLink::Install() {
    if (PurchaseRelay().IsActive()) return;
    PurchaseRelay() =
        economy::TabbedShopItemData::OnPurchasedItem.Subscribe([](economy::TabbedShopItemData& item) {
            if (dynamic_cast<economy::TabbedShopItemData_Containers*>(&item))
                MapTileEditMode::OnContainerPackPurchased.Invoke();
        });
}

void ContainerPackPurchaseLink::Uninstall() {
    PurchaseRelay().Reset();
}

namespace {

[[maybe_unused]] const bool kRegistered = engine::Application::RegisterBeforeSceneLoad(
    [](engine::Engine&) { ContainerPackPurchaseLink::Install(); });

}  // namespace
}  // namespace sy
