/*
 * Switches its own game object on or off by comparing a shop item's state with the wanted one.
 * Start subscribes to the tween and to finished purchases, then checks once itself, and both
 * events run that same check.
 */
#include "economy/screens/shop/activate_based_on_shop_item_availability.h"

#include "economy/purchase/purchase_price.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy::economy {

bool ActivateBasedOnShopItemAvailability::ShouldBeActive() const {
    const TabbedShopItemData* item = itemThatShouldBeAvailable.get();
    const bool available = item && item->IsTimeLimitedPurchaseAvailable() &&
                           !item->GetPurchasePrice().IsUnavailableAd(ScenePurchases::AdvertsOf(*this)) &&
                           !item->HasSeenToday();
    // Equality serves both modes: with the flag false, an item that is missing, unavailable or
    // seen today gives false == false, and the object is shown.
    return available == activeWhenAvailableAndUnseenToday;
}

void ActivateBasedOnShopItemAvailability::UpdateBasedOnAvailability() {
    const bool active = ShouldBeActive();
    // The subscriptions last until OnDestroy, so an object that switched itself off here can be
    // switched on again by a later event.
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void ActivateBasedOnShopItemAvailability::Start() {
    if (!updateWhenShowHideTweenShows.Get())
        updateWhenShowHideTweenShows = gameObject().GetComponent<UIShowHideTween>();
    if (UIShowHideTween* tween = updateWhenShowHideTweenShows.Get())
        subscriptions_ += tween->OnStartShow.Subscribe([this] { UpdateBasedOnAvailability(); });
    subscriptions_ += PurchasePrice::OnCompletedPurchaseSequence.Subscribe(
        [this](const PurchasePrice&, bool) { UpdateBasedOnAvailability(); });
    UpdateBasedOnAvailability();
}

}  // namespace sy::economy
