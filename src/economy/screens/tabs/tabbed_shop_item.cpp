/*
 * Fills one shop row from its item data and carries a press of its button through to the
 * purchase's answer. UpdateItem draws the texts and subscribes the click; the press checks the
 * network, running purchases and the rate limit in that order, then starts the item's purchase and
 * marks the row busy. The answer comes back through a callback to DoOnPurchased, which clears the
 * mark, raises the matching event and draws the row again.
 */
#include "economy/screens/tabs/tabbed_shop_item.h"

#include "economy/purchase/scene_purchases.h"
#include "ui/events/ui_platform_hooks.h"

#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"

namespace sy::economy {

void TabbedShopItem::SetData(std::shared_ptr<TabbedShopItemData> item) {
    itemData_ = std::move(item);
    UpdateItem();
}

// Can be called again and again: the old click subscription is dropped before a new one is made,
// so a press runs once however often the row was refreshed. While the item cannot be bought, or
// its purchase is running, the button has no subscription at all.
void TabbedShopItem::UpdateItem() {
    TabbedShopItemData* item = itemData_.get();
    if (!item) return;
    if (engine::ui::Text* t = nameGraphic.Get()) t->SetText(item->GetItemName());
    if (engine::ui::Text* t = priceText.Get()) t->SetText(item->GetFormattedPrice());
    if (engine::ui::Text* t = bonusText.Get()) {
        const std::string bonus = item->GetBonusLabel();
        t->SetText(bonus);
        t->gameObject().SetActive(!bonus.empty());
    }
    TwoToneButton* button = purchaseButton.Get();
    if (!button) return;
    click_.Reset();
    // Pressable whenever the item is in stock: a press the player cannot pay for is answered with why.
    const bool canPurchase = item->CanPurchase(ScenePurchases::AdvertsOf(*this)) && !purchasing_;
    button->SetInteractable(canPurchase);
    if (canPurchase) click_ = button->onClick.Subscribe([this] { PurchaseButtonPressed(); });
}

void TabbedShopItem::SetBonusLabelColor(engine::Color c) {
    if (engine::ui::Text* t = bonusText.Get()) t->SetColor(c);
}
void TabbedShopItem::SetItemNameColor(engine::Color c) {
    if (engine::ui::Text* t = nameGraphic.Get()) t->SetColor(c);
}
void TabbedShopItem::SetBackgroundColor(engine::Color c) {
    if (engine::ui::Image* i = background.Get()) i->SetColor(c);
}
void TabbedShopItem::SetButtonColor(engine::Color c) {
    if (TwoToneButton* b = purchaseButton.Get())
        if (auto* face = dynamic_cast<engine::ui::Image*>(b->targetGraphic.Get())) face->SetColor(c);
}

void TabbedShopItem::PurchaseButtonPressed() {
    TabbedShopItemData* item = itemData_.get();
    if (!item) return;
    // An advert needs the network: without it the player is told so, and nothing starts.
    if (item->GetPurchasePrice().RequiresInternet() && !UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return;
    }
    // The static check covers purchases started elsewhere, the flag this row's own.
    if (PurchasePrice::IsProcessingPurchases() || purchasing_) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, item->name);
        return;
    }
    // A second click of a double click lands here after the first purchase: the limiter refuses it.
    if (PurchaseRateLimiter* limiter = rateLimiter.Get(); limiter && limiter->IsLimited()) return;
    OnAttemptedPurchase.Invoke(*item);
    purchasing_ = true;
    if (TwoToneButton* b = purchaseButton.Get()) b->SetInteractable(false);
    // The answer may come after the row is destroyed, so the callback looks the row up through a
    // Ref instead of using this. The local keep holds the item alive during the call, even if
    // SetData replaces itemData_ meanwhile.
    engine::Ref<TabbedShopItem> self(this);
    std::shared_ptr<TabbedShopItemData> keep = itemData_;
    keep->AttemptPurchase(
        [self](bool success) {
            if (TabbedShopItem* me = self.Get()) me->DoOnPurchased(success);
        },
        &transform(), containerRow ? containerRow() : nullptr, ScenePurchases::AdvertsOf(*this));
}

// The flag must fall before UpdateItem runs, or the button would stay off. A success reaches the
// limiter before the events go out, so whatever their listeners start already meets the limit.
void TabbedShopItem::DoOnPurchased(bool success) {
    purchasing_ = false;
    TabbedShopItemData* item = itemData_.get();
    if (success)
        if (PurchaseRateLimiter* limiter = rateLimiter.Get()) limiter->RecordPurchase();
    if (item) {
        if (success)
            OnPurchasedItem.Invoke(*item);
        else
            OnPurchaseFailed.Invoke(*item);
    }
    UpdateItem();
}

}  // namespace sy::economy
