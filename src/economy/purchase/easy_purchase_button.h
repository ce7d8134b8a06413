#pragma once
// EasyPurchaseButton: a buy button inside a small offer panel that opens and closes (the objective's skip
// offer). It is pressable while its item can be bought and paid for, its rate limiter (when it has one)
// lets it and no other purchase runs; it says when a purchase really begins and how it ended.
// MultiPurchaseButton groups such buttons around one chosen offer and stands for them to its panel.
//
// EasyPurchaseButtonBase is what panels hold: either kind.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "ui/localisation/text/ui_localised_label.h"

namespace sy {
class RewardContainerRow;
class TwoToneButton;
}  // namespace sy

namespace sy::economy {

class PurchaseRateLimiter;
class TabbedShopItemData;

class EasyPurchaseButtonBase : public engine::Behaviour {
  public:
    engine::Event<> OnBeganPurchase;
    engine::Event<bool> OnCompletedPurchase;

    virtual bool CanAfford() const = 0;
    virtual std::shared_ptr<TabbedShopItemData> ItemToBuy() const = 0;
    virtual bool IsPressed() const = 0;
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    virtual void ForceHidePanel() = 0;
    virtual bool IsPanelShowing() const = 0;
    void SetShowing(bool show) {
        if (show)
            ShowPanel();
        else
            HidePanel();
    }
};

class EasyPurchaseButton : public EasyPurchaseButtonBase {
  public:
    engine::Ref<TwoToneButton> button;
    std::shared_ptr<TabbedShopItemData> itemToBuy;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> hiddenBySpinner;
    bool disableObjectIfCantAfford = false;
    bool disableAfterPurchase = false;
    /// {0} the formatted price, {1} the units each purchase gives.
    UILocalisedLabel priceLabel;
    /// The offer panel that opens and closes; the button's own object when unset.
    engine::Ref<engine::GameObject> panel;
    /// A limiter on the button: while it holds, the offer counts as not affordable.
    engine::Ref<PurchaseRateLimiter> rateLimiter;
    /// The row beside the XP bar a container bought here joins (the screen's builder hands it in); unset or
    /// null: it goes straight into the save's queue.
    std::function<RewardContainerRow*()> containerRow;

    engine::Event<bool> OnButtonAvailabilityChanged;

    bool CanAfford() const override;
    std::shared_ptr<TabbedShopItemData> ItemToBuy() const override { return itemToBuy; }
    bool IsPressed() const override;
    bool IsAvailable() const;
    void ShowPanel() override { SetPanelActive(true); }
    void HidePanel() override { SetPanelActive(false); }
    void ForceHidePanel() override { SetPanelActive(false); }
    bool IsPanelShowing() const override;
    void UpdateAvailability();
    /// The press: the checks, then the item's purchase; false when it did not begin.
    bool HandleClick();
    bool purchasing() const { return purchasing_; }

  protected:
    void Start() override;
    /// Listens, while enabled, to what changes the button's availability; refreshes.
    void OnEnable() override;
    void OnDisable() override { whileEnabled_.Clear(); }
    void OnDestroy() override {
        subscriptions_.Clear();
        whileEnabled_.Clear();
    }

  private:
    void SetPanelActive(bool show);
    void SetSpinnerVisible(bool show);
    void OnPurchaseResult(bool success);

    bool purchasing_ = false;
    bool started_ = false;
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet whileEnabled_;
};

class MultiPurchaseButton : public EasyPurchaseButtonBase {
  public:
    std::vector<engine::Ref<EasyPurchaseButtonBase>> children;
    /// The offer the group stands for while it can be afforded.
    engine::Ref<EasyPurchaseButtonBase> adPurchase;

    /// Takes the children's events as its own; call once the children are set.
    void Bind();
    EasyPurchaseButtonBase* ActiveChild() const;
    bool CanAfford() const override;
    std::shared_ptr<TabbedShopItemData> ItemToBuy() const override;
    bool IsPressed() const override;
    void ShowPanel() override;
    void HidePanel() override;
    void ForceHidePanel() override;
    bool IsPanelShowing() const override;

  protected:
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
