/*
 * Runs a buy button from press to result, and lets a group of them act as one. UpdateAvailability
 * recomputes whether the button can be pressed, on start, on enabling, on refresh events and
 * around each purchase. HandleClick checks again, marks the button as purchasing and starts the
 * item's purchase; OnPurchaseResult undoes that and reports the outcome. MultiPurchaseButton
 * relays its children's events and shows at most its chosen advert offer.
 */
#include "economy/purchase/easy_purchase_button.h"

#include "economy/purchase/purchase_button_refreshes.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "ui/controls/two_tone_button.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy::economy {

bool EasyPurchaseButton::CanAfford() const {
    if (const PurchaseRateLimiter* limiter = rateLimiter.Get(); limiter && limiter->IsLimited()) return false;
    const RewardedAdverts* adverts = ScenePurchases::AdvertsOf(*this);
    return itemToBuy && itemToBuy->CanPurchase(adverts) && itemToBuy->CanAfford(adverts);
}

bool EasyPurchaseButton::IsAvailable() const {
    // IsProcessingPurchases covers purchases made anywhere, purchasing_ this button's own.
    return CanAfford() && !PurchasePrice::IsProcessingPurchases() && !purchasing_;
}

bool EasyPurchaseButton::IsPressed() const {
    const TwoToneButton* b = button.Get();
    return b && b->IsPressed();
}

bool EasyPurchaseButton::IsPanelShowing() const {
    const engine::GameObject* p = panel.Get();
    return p ? p->activeSelf() : gameObject().activeSelf();
}

void EasyPurchaseButton::SetPanelActive(bool show) {
    // Without a panel the button's own object is switched, so hiding it also stops the refreshes
    // held in whileEnabled_.
    engine::GameObject& p = panel.Get() ? *panel.Get() : gameObject();
    if (p.activeSelf() != show) p.SetActive(show);
}

void EasyPurchaseButton::Start() {
    if (!button.Get()) button = gameObject().GetComponent<TwoToneButton>();
    if (TwoToneButton* b = button.Get()) subscriptions_ += b->onClick.Subscribe([this] { HandleClick(); });
    subscriptions_ += PurchasePrice::OnBeganPurchasingSequence.Subscribe(
        [this](const PurchasePrice&) { UpdateAvailability(); });
    started_ = true;
    // If the object is inactive by now, OnEnable subscribes when it comes back, since started_ is
    // already set.
    if (gameObject().activeInHierarchy())
        PurchaseButtonRefreshes::Subscribe(whileEnabled_, *this, [this] { UpdateAvailability(); });
    UpdateAvailability();
}

void EasyPurchaseButton::OnEnable() {
    // The first listening waits for Start: the scene's advert service is handed over by then.
    if (!started_) return;
    // Cleared first so that a refresh is never subscribed twice.
    whileEnabled_.Clear();
    PurchaseButtonRefreshes::Subscribe(whileEnabled_, *this, [this] { UpdateAvailability(); });
    UpdateAvailability();
}

void EasyPurchaseButton::SetSpinnerVisible(bool show) {
    if (engine::GameObject* s = spinner.Get()) s->SetActive(show);
    if (engine::GameObject* h = hiddenBySpinner.Get()) h->SetActive(!show);
    // Hiding the spinner does not make the button pressable again; that is left to
    // UpdateAvailability.
    if (show)
        if (TwoToneButton* b = button.Get()) b->SetInteractable(false);
}

void EasyPurchaseButton::UpdateAvailability() {
    const bool afford = CanAfford();
    if (TwoToneButton* b = button.Get(); b && !purchasing_)
        b->SetInteractable(afford && !PurchasePrice::IsProcessingPurchases());
    if (disableObjectIfCantAfford && gameObject().activeSelf() != afford) gameObject().SetActive(afford);
    // Reports affordability only: while another purchase runs this can be true with the button
    // disabled.
    OnButtonAvailabilityChanged.Invoke(afford);
    if (itemToBuy)
        priceLabel.SetText(
            {FormatArg(itemToBuy->GetFormattedPrice()), FormatArg(itemToBuy->unitsToReceivePerPurchase())});
}

bool EasyPurchaseButton::HandleClick() {
    if (itemToBuy && itemToBuy->GetPurchasePrice().RequiresInternet() &&
        !UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return false;
    }
    // Things may have changed since the last refresh, so the button is brought up to date before
    // the checks that may refuse the press.
    UpdateAvailability();
    if (PurchasePrice::IsProcessingPurchases() || purchasing_) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, itemToBuy ? itemToBuy->name : std::string("none"));
        return false;
    }
    if (!CanAfford()) return false;
    // Set before any listener or the purchase itself runs, so a second press from within them is
    // refused.
    purchasing_ = true;
    SetSpinnerVisible(true);
    OnBeganPurchase.Invoke();
    // The result may come after the button is gone; the reference then yields null and the result
    // is dropped.
    engine::Ref<EasyPurchaseButton> self(this);
    std::shared_ptr<TabbedShopItemData> item = itemToBuy;
    item->AttemptPurchase(
        [self](bool success) {
            if (EasyPurchaseButton* me = self.Get()) me->OnPurchaseResult(success);
        },
        &transform(), containerRow ? containerRow() : nullptr, ScenePurchases::AdvertsOf(*this));
    return true;
}

void EasyPurchaseButton::OnPurchaseResult(bool success) {
    // Must come first, as UpdateAvailability leaves the button alone while this is set. The
    // limiter is told before the refresh too, so that its new limit already counts.
    purchasing_ = false;
    if (success)
        if (PurchaseRateLimiter* limiter = rateLimiter.Get()) limiter->RecordPurchase();
    OnCompletedPurchase.Invoke(success);
    SetSpinnerVisible(false);
    UpdateAvailability();
    // Comes last, because UpdateAvailability may switch the object on.
    if (success && disableAfterPurchase) gameObject().SetActive(false);
}

void MultiPurchaseButton::Bind() {
    // Clearing first lets Bind be called again without relaying events twice. Only children are
    // relayed, so adPurchase must be listed there as well to be heard.
    subscriptions_.Clear();
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children) {
        EasyPurchaseButtonBase* child = ref.Get();
        if (!child) continue;
        subscriptions_ += child->OnBeganPurchase.Subscribe([this] { OnBeganPurchase.Invoke(); });
        subscriptions_ +=
            child->OnCompletedPurchase.Subscribe([this](bool ok) { OnCompletedPurchase.Invoke(ok); });
    }
}

EasyPurchaseButtonBase* MultiPurchaseButton::ActiveChild() const {
    EasyPurchaseButtonBase* ad = adPurchase.Get();
    return ad && ad->CanAfford() ? ad : nullptr;
}

bool MultiPurchaseButton::CanAfford() const {
    const EasyPurchaseButtonBase* ad = adPurchase.Get();
    const std::shared_ptr<TabbedShopItemData> adItem = ad ? ad->ItemToBuy() : nullptr;
    // The advert item's stock gates the whole group: once it is out, the answer is false even if
    // another child can be afforded.
    if (!adItem || !adItem->HasStockAvailable(ScenePurchases::AdvertsOf(*this))) return false;
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (const EasyPurchaseButtonBase* child = ref.Get(); child && child->CanAfford()) return true;
    return false;
}

std::shared_ptr<TabbedShopItemData> MultiPurchaseButton::ItemToBuy() const {
    // Null whenever the advert offer cannot be afforded, even if another child can, so callers
    // must check.
    const EasyPurchaseButtonBase* chosen = ActiveChild();
    return chosen ? chosen->ItemToBuy() : nullptr;
}

bool MultiPurchaseButton::IsPressed() const {
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (const EasyPurchaseButtonBase* child = ref.Get(); child && child->IsPressed()) return true;
    return false;
}

void MultiPurchaseButton::ShowPanel() {
    // With no affordable advert offer every child's panel is closed and none opened.
    EasyPurchaseButtonBase* chosen = ActiveChild();
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (EasyPurchaseButtonBase* child = ref.Get(); child && child != chosen) child->HidePanel();
    // An advert offer is not shown by this: the advert itself plays only when the offer is bought.
    if (chosen) chosen->ShowPanel();
}

void MultiPurchaseButton::HidePanel() {
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (EasyPurchaseButtonBase* child = ref.Get()) child->HidePanel();
}

void MultiPurchaseButton::ForceHidePanel() {
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (EasyPurchaseButtonBase* child = ref.Get()) child->ForceHidePanel();
}

bool MultiPurchaseButton::IsPanelShowing() const {
    for (const engine::Ref<EasyPurchaseButtonBase>& ref : children)
        if (const EasyPurchaseButtonBase* child = ref.Get(); child && child->IsPanelShowing()) return true;
    return false;
}

}  // namespace sy::economy
