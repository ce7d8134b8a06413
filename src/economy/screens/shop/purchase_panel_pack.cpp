/*
 * Fills the pack's labels from the item on its buy button, and turns the button's start and finish
 * events into sounds and a status text. The item cached by Initialise is the one the failure
 * messages use later. The event subscriptions last from OnEnable to OnDisable.
 */
#include "economy/screens/shop/purchase_panel_pack.h"

#include "economy/currency/currency.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

namespace {

constexpr const char* PURCHASE_START_SOUND = "UI_Cosmetic_PurchaseStart";
constexpr const char* PURCHASE_DONE_SOUND = "UI_Cosmetic_Purchase";
constexpr const char* PURCHASE_FAILED_SOUND = "UI_Cosmetic_Purchase_Fail";

void PlayPackSound(const char* group) {
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(group);
}

}  // namespace

void PurchasePanelPack::Initialise() {
    SimplePurchaseButton* button = simplePurchaseButton.Get();
    if (!button) return;
    // Taken from the button again at each call, so Repopulate picks up an item changed since the
    // last one. If the button has no item the cache becomes null and the labels keep their former
    // text.
    cachedItem_ = button->itemToBuy;
    if (!cachedItem_) return;
    if (engine::ui::Text* t = titleLabel.Get()) t->SetText(cachedItem_->GetItemName());
    if (engine::ui::Text* t = contentsLabel.Get()) t->SetText(cachedItem_->GetItemDescription());
    button->UpdateAvailability();
}

void PurchasePanelPack::OnEnable() {
    // Cleared first so that enabling can never leave two sets of handlers, which would play each
    // sound twice.
    buttonSubscriptions_.Clear();
    SimplePurchaseButton* button = simplePurchaseButton.Get();
    if (!button) return;
    buttonSubscriptions_ += button->OnPurchaseStarted.Subscribe([this] { HandleBuyButtonClicked(); });
    buttonSubscriptions_ += button->OnPurchaseFinished.Subscribe([this](bool success) {
        if (success)
            HandleOnPurchaseSuccessful();
        else
            HandleOnPurchaseFailed();
    });
}

// Decides only between the start sound and a warning in the log; nothing here stops the purchase
// itself. An unset quietForPurchase counts as quiet.
void PurchasePanelPack::HandleBuyButtonClicked() {
    // Removes the reason left by an earlier refusal before the new attempt reports its own.
    if (engine::ui::Text* t = statusLabel.Get()) t->SetText("");
    const bool quiet = !quietForPurchase || quietForPurchase();
    if (!PurchasePrice::IsProcessingPurchases() && quiet) {
        PlayPackSound(PURCHASE_START_SOUND);
        return;
    }
    engine::Log::Warning(
        "{0}.HandleBuyButtonClicked({1}) - Can't make purchase while other purchases are active",
        gameObject().name, cachedItem_ ? cachedItem_->name : std::string("none"));
}

void PurchasePanelPack::HandleOnPurchaseSuccessful() {
    PlayPackSound(PURCHASE_DONE_SOUND);
    OnPurchasedPack.Invoke(*this);
}

void PurchasePanelPack::HandleOnPurchaseFailed() {
    PlayPackSound(PURCHASE_FAILED_SOUND);
    engine::ui::Text* status = statusLabel.Get();
    // Checked after the sound, so a refusal is still heard on a pack with no status label or item.
    if (!status || !cachedItem_) return;
    // The advert case comes first, so an item paid for by watching an advert reports a missing
    // advert and never a lack of currency. An item the player can afford falls through to the
    // general failure text.
    if (cachedItem_->GetPurchasePrice().IsRewardedAdvertisement()) {
        status->SetText(Localisation::GetString("UI_Shop_AdvertUnavailable"));
    } else if (!cachedItem_->CanAfford(ScenePurchases::AdvertsOf(*this))) {
        // The message names the amount still missing, not the price. The currency's name completes
        // the text key, so a currency named Gold would need an entry UI_Currency_Gold.
        const CurrencyAmount short_ = cachedItem_->GetVirtualCurrencyAmountRemaining();
        status->SetText(Localisation::Format(
            "UI_Shop_CantAfford", {FormatArg(short_.value), FormatArg(Localisation::GetString(
                                                                "UI_Currency_" + short_.currency.name()))}));
    } else {
        status->SetText(Localisation::GetString("UI_Shop_PurchaseFailed"));
    }
}

void PurchasePanelPack::BlockPurchaseButton() {
    if (SimplePurchaseButton* b = simplePurchaseButton.Get()) b->setBlockPurchase(true);
}

void PurchasePanelPack::UnblockPurchaseButton() {
    if (SimplePurchaseButton* b = simplePurchaseButton.Get()) b->setBlockPurchase(false);
}

engine::Color PurchasePanelPack::GetBackgroundColour() const {
    const engine::ui::Image* image = backgroundImage.Get();
    // Without an image the answer is opaque white, so callers need no check of their own.
    return image ? image->color() : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void PurchasePanelPack::ClickButton() {
    // Goes through the button's own click handler, so a purchase started from code takes the same
    // path as a click.
    if (SimplePurchaseButton* b = simplePurchaseButton.Get()) b->HandleClick();
}

}  // namespace sy::economy
