/*
 * Shows or hides a badge depending on whether any listed shop item can be bought now. The badge is
 * worked out again at the start, after each train purchase and whenever the component is enabled
 * later; changes in between are not noticed until one of these.
 */
#include "mapscreens/shipments/show_purchase_shipment_train_notification.h"

#include "economy/purchase/scene_purchases.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "shipments/shipment_train.h"

namespace sy {

void ShowPurchaseShipmentTrainNotification::Start() {
    // Lets OnEnable tell a later showing from an enabling before Start, which does the first
    // update itself.
    started_ = true;
    purchased_ = ShipmentTrain::OnPurchasedNewTrain().Subscribe([this](ShipmentTrain&) { UpdateBadge(); });
    UpdateBadge();
}

void ShowPurchaseShipmentTrainNotification::OnEnable() {
    // The shipment controller comes with the map's factories: the button showing again looks once more.
    if (started_) UpdateBadge();
}

bool ShowPurchaseShipmentTrainNotification::ShouldShowNotification() const {
    const economy::RewardedAdverts* adverts = economy::ScenePurchases::AdvertsOf(*this);
    for (const auto& item : shopItems)
        if (item && item->HasStockAvailable(adverts) && item->CanPurchase(adverts)) return true;
    return false;
}

void ShowPurchaseShipmentTrainNotification::UpdateBadge() {
    engine::GameObject* badge = notificationSymbol.Get();
    if (!badge) return;
    const bool show = ShouldShowNotification();
    // SetActive is called only when the badge's state really changes.
    if (badge->activeSelf() != show) badge->SetActive(show);
}

}  // namespace sy
