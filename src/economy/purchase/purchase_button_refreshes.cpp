/*
 * Ties one refresh callback to the events that can change a shop button's state. The subscriptions
 * live as long as `into` holds them, so whatever `refresh` captures must last at least that long.
 */
#include "economy/purchase/purchase_button_refreshes.h"

#include "economy/currency/currency_manager.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy/purchase/scene_purchases.h"

namespace sy::economy {

void PurchaseButtonRefreshes::Subscribe(engine::SubscriptionSet& into, const engine::Component& button,
                                        std::function<void()> refresh) {
    into += CurrencyManager::OnCurrencyUpdated.Subscribe([refresh](const Currency&) { refresh(); });
    into += PurchasePrice::OnCompletedPurchaseSequence.Subscribe(
        [refresh](const PurchasePrice&, bool) { refresh(); });
    into +=
        AutoPurchaseXPBar::OnXPBarChangedState.Subscribe([refresh](AutoPurchaseXPBar::State) { refresh(); });
    // The service is looked up once, here: with none in the scene at this moment, no advert
    // subscription is made.
    if (RewardedAdverts* adverts = ScenePurchases::AdvertsOf(button))
        into += adverts->OnVideoBecameReady(refresh);
}

}  // namespace sy::economy
