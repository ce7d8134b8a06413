#pragma once
// PurchaseButton: a plain buy button whose two sliders show how far the player's balance goes towards the
// item's price: one at once (the balance, up to full), one easing towards what has landed (the balance less
// the coins still flying). A press buys the item whenever it can be bought at all; the purchase itself
// refuses a price the player cannot pay. Other buttons (the in-round booster offer) build on it.
#include <functional>
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace sy {
class RewardContainerRow;
}

namespace sy::economy {

class TabbedShopItemData;

class PurchaseButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<TabbedShopItemData> itemToBuy;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::ui::Slider> realValueSlider;
    engine::Ref<engine::ui::Slider> tempValueSlider;
    float targetValue = 0.0f;
    float fillSpeed = 2.0f;
    /// A press, raised before any check.
    engine::Event<> OnButtonClicked;
    /// The row beside the XP bar a container bought here joins (the screen's builder hands it in); unset or
    /// null: it goes straight into the save's queue.
    std::function<RewardContainerRow*()> containerRow;

    /// The item can be bought now and its price paid.
    bool CanAfford() const;
    /// The balance less what still flies, over the price: the sliders' targets.
    void RefreshFill();
    void HandleClick();
    bool purchasing() const { return purchasing_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnPurchaseResult(bool success);
    virtual void SetSpinnerVisible(bool show);

  private:
    bool purchasing_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
