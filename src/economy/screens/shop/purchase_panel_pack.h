#pragma once
// PurchasePanelPack: the content of one tile-shop panel: the item's name and what one purchase gives, its
// buy button and, while the purchase runs and after it, the sounds of the start, success and refusal. A
// refused purchase leaves the reason on the pack.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy::economy {

class SimplePurchaseButton;
class TabbedShopItemData;

class PurchasePanelPack : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> titleLabel;
    engine::Ref<engine::ui::Text> contentsLabel;
    engine::Ref<engine::ui::Text> statusLabel;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<SimplePurchaseButton> simplePurchaseButton;
    /// Whether the pack may start a purchase sound now (no bought tiles on show, no boxes queued).
    std::function<bool()> quietForPurchase;

    /// A pack of this panel was bought (the shop returns to it).
    engine::Event<PurchasePanelPack&> OnPurchasedPack;

    TabbedShopItemData* ItemData() const { return cachedItem_.get(); }
    virtual void Initialise();
    virtual void Repopulate() { Initialise(); }
    void BlockPurchaseButton();
    void UnblockPurchaseButton();
    engine::Color GetBackgroundColour() const;
    void ClickButton();

  protected:
    void OnEnable() override;
    void OnDisable() override { buttonSubscriptions_.Clear(); }
    virtual void HandleOnPurchaseSuccessful();
    virtual void HandleOnPurchaseFailed();

  private:
    void HandleBuyButtonClicked();
    std::shared_ptr<TabbedShopItemData> cachedItem_;
    engine::SubscriptionSet buttonSubscriptions_;
};

}  // namespace sy::economy
