/*
 * Turns a press into one purchase attempt and keeps two sliders in step with the balance. Currency
 * events and coin animations lead to RefreshFill, which sets one slider and stores a target that
 * Update eases the other towards. HandleClick marks the button busy before handing the item a
 * callback, and OnPurchaseResult releases it when the answer comes.
 */
#include "economy/purchase/purchase_button.h"

#include <algorithm>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy::economy {

bool PurchaseButton::CanAfford() const {
    const RewardedAdverts* adverts = ScenePurchases::AdvertsOf(*this);
    return itemToBuy && itemToBuy->CanPurchase(adverts) && itemToBuy->CanAfford(adverts);
}

void PurchaseButton::Start() {
    if (!button.Get()) button = gameObject().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get())
        subscriptions_ += b->onClick.Subscribe([this] { HandleClick(); });
    subscriptions_ +=
        CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency&) { RefreshFill(); });
    // The coins in flight count in the target too, so it is worked out again when an animation
    // starts and when one finishes.
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationStarted.Subscribe(
        [this](CurrencyQueueID, const Currency&) { RefreshFill(); });
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [this](CurrencyQueueID, const Currency&) { RefreshFill(); });
    RefreshFill();
}

void PurchaseButton::OnDestroy() {
    // The handlers capture a bare `this`, so they must be gone before the button is.
    subscriptions_.Clear();
}

void PurchaseButton::RefreshFill() {
    if (!itemToBuy) return;
    const CurrencyAmount price = itemToBuy->GetVirtualCurrencyPrice();
    // A free item is as good as paid for.
    if (price.value <= 0) {
        targetValue = 1.0f;
        if (engine::ui::Slider* real = realValueSlider.Get()) real->SetValue(1.0f);
        return;
    }
    // With a price of 200, a balance of 150 and 30 still flying, the real slider shows 0.75 and
    // the target is 120 / 200 = 0.6. The early return above keeps the divisor positive.
    const auto p = static_cast<float>(price.value);
    const auto balance = static_cast<float>(price.currency.balance());
    const auto flying =
        static_cast<float>(CurrencyCollectionAnimation::GetCurrenciesInQueue(price.currency).value);
    if (engine::ui::Slider* real = realValueSlider.Get()) real->SetValue(std::clamp(balance / p, 0.0f, 1.0f));
    targetValue = (balance - flying) / p;
}

void PurchaseButton::Update() {
    engine::ui::Slider* temp = tempValueSlider.Get();
    if (!temp) return;
    // At speed 2 a frame of 0.05 s closes a tenth of the gap: 0.2 moves to 0.24 on the way to 0.6.
    // The clamp stops a long frame from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * fillSpeed, 0.0f, 1.0f);
    temp->SetValue(temp->value() + (targetValue - temp->value()) * t);
}

void PurchaseButton::HandleClick() {
    OnButtonClicked.Invoke();
    if (!UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
    } else if (PurchasePrice::IsProcessingPurchases() || purchasing_) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, itemToBuy ? itemToBuy->name : std::string("none"));
    } else if (itemToBuy && itemToBuy->CanPurchase(ScenePurchases::AdvertsOf(*this))) {
        // Set before the attempt: an answer arriving within the call clears the flag, and setting
        // it afterwards would leave the button busy.
        purchasing_ = true;
        SetSpinnerVisible(true);
        // The answer may come after the button is destroyed; the reference then yields null and
        // the result is dropped here.
        engine::Ref<PurchaseButton> self(this);
        std::shared_ptr<TabbedShopItemData> item = itemToBuy;
        item->AttemptPurchase(
            [self](bool success) {
                if (PurchaseButton* me = self.Get()) me->OnPurchaseResult(success);
            },
            &transform(), containerRow ? containerRow() : nullptr, ScenePurchases::AdvertsOf(*this));
    }
    RefreshFill();
}

void PurchaseButton::OnPurchaseResult(bool) {
    // Success and failure both release the button, so a failed purchase can be tried again.
    purchasing_ = false;
    SetSpinnerVisible(false);
}

void PurchaseButton::SetSpinnerVisible(bool show) {
    if (engine::GameObject* s = spinner.Get()) s->SetActive(show);
    if (spinner.Get())
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(!show);
}

}  // namespace sy::economy
