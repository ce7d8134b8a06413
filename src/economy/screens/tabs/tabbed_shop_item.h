#pragma once
// TabbedShopItem: one row of the tabbed shop: the item's picture, name, bonus and price, and a buy button
// that is pressable while the item can be bought. A press runs the item's purchase once; a second press
// while any purchase runs, or while the screen's rate limiter holds, is refused and changes nothing. The
// row reports what happened through its own events, which its panel hands on to the shop.
#include <functional>
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace sy {
class RewardContainerRow;
class TwoToneButton;
}  // namespace sy

namespace sy::economy {

class PurchaseRateLimiter;
class TabbedShopItemData;

class TabbedShopItem : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> nameGraphic;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> receivingCurrencyImage;
    engine::Ref<engine::ui::Image> spendingCurrencyImage;
    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<TwoToneButton> purchaseButton;
    engine::Ref<PurchaseRateLimiter> rateLimiter;
    /// The row beside the XP bar a container bought here joins (the screen's builder hands it in); unset or
    /// null: it goes straight into the save's queue.
    std::function<RewardContainerRow*()> containerRow;

    engine::Event<TabbedShopItemData&> OnAttemptedPurchase;
    engine::Event<TabbedShopItemData&> OnPurchasedItem;
    engine::Event<TabbedShopItemData&> OnPurchaseFailed;

    void SetData(std::shared_ptr<TabbedShopItemData> item);
    TabbedShopItemData* GetData() const { return itemData_.get(); }
    /// Shows the item's name, price and bonus and makes the button pressable when it can be bought.
    void UpdateItem();
    void SetBonusLabelColor(engine::Color c);
    void SetItemNameColor(engine::Color c);
    void SetBackgroundColor(engine::Color c);
    void SetButtonColor(engine::Color c);
    void PurchaseButtonPressed();
    void DoOnPurchased(bool success);
    bool purchasing() const { return purchasing_; }

  protected:
    void OnDestroy() override { click_.Reset(); }

  private:
    std::shared_ptr<TabbedShopItemData> itemData_;
    engine::Subscription click_;
    bool purchasing_ = false;
};

}  // namespace sy::economy
