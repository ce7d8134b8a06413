/*
 * Filters the shop's purchase event down to container items and passes those on to the edit mode.
 */
#include "tiles/editmode/container_pack_purchase_link.h"

#include "economy/shop/tabbed_shop_item_data.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/object/ref.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"

namespace sy {

void ContainerPackPurchaseLink::Install(MapContext& context) {
    // The handler holds a Ref and looks up the edit mode at each purchase, so one that is absent
    // at install time is still found later.
    economy::TabbedShopItemData::OnPurchasedItem.Subscribe(
        context.id(), [map = engine::Ref<MapContext>(context)](economy::TabbedShopItemData& item) {
            if (!dynamic_cast<economy::TabbedShopItemData_Containers*>(&item)) return;
            if (const MapContext* c = map.Get())
                if (MapTileEditMode* editMode = c->editMode()) editMode->HandleContainerPackPurchased();
        });
}

}  // namespace sy
