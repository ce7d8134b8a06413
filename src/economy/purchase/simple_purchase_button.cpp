/*
 * Funnels the things that can change the button's state (events, the per-frame poll, a press, a
 * purchase result) into UpdateAvailability, which redraws price, spinner and pressability from
 * scratch. A press runs from HandleClick into the item's AttemptPurchase, whose callback returns
 * through OnPurchaseResult; purchasing_ is true in between and keeps a second press out. OnEnable
 * does nothing until Start has run. CanAfford, IsAvailable and UpdateAvailability are called
 * virtually, so a subclass changes the rules by overriding them.
 */
#include "economy/purchase/simple_purchase_button.h"

#include "economy/purchase/scene_purchases.h"
#include "ui/events/ui_platform_hooks.h"

#include "economy/purchase/purchase_button_refreshes.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

// With no limiter to reach, the button counts as not limited.
bool SimplePurchaseButton::LimitedByRate() const {
    const PurchaseRateLimiter* limiter = rateLimiter.Get();
    return limiter && limiter->IsLimited();
}

bool SimplePurchaseButton::CanAfford() const {
    const RewardedAdverts* adverts = ScenePurchases::AdvertsOf(*this);
    return itemToBuy && itemToBuy->CanPurchase(adverts) && itemToBuy->CanAfford(adverts);
}

// The tutorial and shop bar hooks are optional: an unset one holds nothing back.
bool SimplePurchaseButton::IsAvailable() const {
    if (!CanAfford() || PurchasePrice::IsProcessingPurchases() || purchasing_) return false;
    if (disableDuringTutorial && tutorialRunning && tutorialRunning()) return false;
    if (barBusy && barBusy()) return false;
    return !blockPurchase_ && !LimitedByRate();
}

void SimplePurchaseButton::setBlockPurchase(bool block) {
    if (block == blockPurchase_) return;
    blockPurchase_ = block;
    UpdateAvailability();
}

void SimplePurchaseButton::Start() {
    if (!button.Get()) button = gameObject().GetComponent<TwoToneButton>();
    if (TwoToneButton* b = button.Get()) subscriptions_ += b->onClick.Subscribe([this] { HandleClick(); });
    // A purchase starting anywhere on the screen holds this button back.
    subscriptions_ += PurchasePrice::OnBeganPurchasingSequence.Subscribe(
        [this](const PurchasePrice&) { UpdateAvailability(); });
    subscriptions_ += PurchasePrice::OnCompletedPurchaseSequence.Subscribe(
        [this](const PurchasePrice&, bool) { UpdateAvailability(); });
    // The price is worded in the player's language: a switch words it again at once.
    subscriptions_ +=
        Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { UpdateAvailability(); });
    started_ = true;
    // OnEnable returned early while started_ was false, so the first enabled period is subscribed
    // here; an inactive object leaves it to its next OnEnable.
    if (gameObject().activeInHierarchy())
        PurchaseButtonRefreshes::Subscribe(whileEnabled_, *this, [this] { UpdateAvailability(); });
    UpdateAvailability();
}

void SimplePurchaseButton::OnEnable() {
    // The first listening waits for Start: the scene's advert service is handed over by then.
    if (!started_) return;
    // Emptied first, so that a refresh is never subscribed twice.
    whileEnabled_.Clear();
    PurchaseButtonRefreshes::Subscribe(whileEnabled_, *this, [this] { UpdateAvailability(); });
    UpdateAvailability();
}

// The limiter and the shop bar are polled; the full refresh runs only when one differs from what
// the last refresh stored.
void SimplePurchaseButton::Update() {
    const bool limited = LimitedByRate();
    const bool busy = barBusy && barBusy();
    if (limited != wasLimited_ || busy != wasBarBusy_) UpdateAvailability();
}

void SimplePurchaseButton::SetSpinnerVisible(bool show) {
    if (engine::GameObject* s = spinner.Get()) {
        s->SetActive(show);
        if (engine::GameObject* h = hideWhileSpinning.Get()) h->SetActive(!show);
    }
    // Hiding the spinner does not make the button pressable again: UpdateAvailability decides that
    // from the other conditions.
    if (show)
        if (TwoToneButton* b = button.Get()) b->SetInteractable(false);
}

void SimplePurchaseButton::UpdateAvailability() {
    wasLimited_ = LimitedByRate();
    wasBarBusy_ = barBusy && barBusy();
    TwoToneButton* b = button.Get();
    // The spinner also stands for an advert that cannot be had, with no purchase running; showing
    // it already makes the button unpressable.
    if (itemToBuy && itemToBuy->GetPurchasePrice().IsUnavailableAd(ScenePurchases::AdvertsOf(*this))) {
        SetSpinnerVisible(true);
        priceLabel.SetText({FormatArg(std::string())});
    } else {
        if (itemToBuy) priceLabel.SetText({FormatArg(itemToBuy->GetFormattedPrice())});
        SetSpinnerVisible(purchasing_);
        if (b && !purchasing_) b->SetInteractable(IsAvailable());
    }
    // subscriptions_ is cleared only on destruction, so its events still reach a button hidden
    // here and can bring it back.
    if (disableObjectIfCantAfford) gameObject().SetActive(CanAfford());
}

void SimplePurchaseButton::HandleClick() {
    if (RedirectButtonClick) {
        RedirectButtonClick();
        return;
    }
    // Raised for every press handled, even one a check below turns away.
    OnPurchaseStarted.Invoke();
    if (itemToBuy && itemToBuy->GetPurchasePrice().RequiresInternet() &&
        !UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return;
    }
    UpdateAvailability();
    // IsAvailable covers this case too; testing it first is what gets it logged, while the refusal
    // below is silent.
    if (PurchasePrice::IsProcessingPurchases() || purchasing_) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, itemToBuy ? itemToBuy->name : std::string("none"));
        return;
    }
    if (!IsAvailable()) return;
    // Set before the call, so a callback running inside AttemptPurchase clears the flag for good
    // instead of being overwritten.
    purchasing_ = true;
    SetSpinnerVisible(true);
    // The callback goes through a Ref, so a result that arrives after the button is gone is
    // dropped.
    engine::Ref<SimplePurchaseButton> self(this);
    // Kept alive by the call: the item is an asset the shop's data holds.
    std::shared_ptr<TabbedShopItemData> item = itemToBuy;
    item->AttemptPurchase(
        [self](bool success) {
            if (SimplePurchaseButton* me = self.Get()) me->OnPurchaseResult(success);
        },
        &transform(), containerRow ? containerRow() : nullptr, ScenePurchases::AdvertsOf(*this));
}

// The order matters: the flag is cleared and the purchase recorded before the refresh, which reads
// both. Hiding comes after it, since the refresh may activate the object, and listeners are told
// last, when the button has settled.
void SimplePurchaseButton::OnPurchaseResult(bool success) {
    purchasing_ = false;
    if (success)
        if (PurchaseRateLimiter* limiter = rateLimiter.Get()) limiter->RecordPurchase();
    SetSpinnerVisible(false);
    UpdateAvailability();
    if (success && disableAfterPurchase) gameObject().SetActive(false);
    OnPurchaseFinished.Invoke(success);
}

}  // namespace sy::economy
