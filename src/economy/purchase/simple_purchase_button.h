#pragma once
// SimplePurchaseButton: the buy button of a shop item. It shows the item's price, is pressable only while
// the purchase could go ahead (the item in stock and affordable, no other purchase running, nothing holding
// purchases back, the panel not blocking it, the shared rate limiter not holding), shows a spinner while
// the purchase runs and reports the result once. A press that cannot go ahead changes nothing.
#include <functional>
#include <memory>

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

class SimplePurchaseButton : public engine::Behaviour {
  public:
    engine::Ref<TwoToneButton> button;
    std::shared_ptr<TabbedShopItemData> itemToBuy;
    UILocalisedLabel priceLabel;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> hideWhileSpinning;
    bool disableObjectIfCantAfford = false;
    bool disableAfterPurchase = false;
    bool disableDuringTutorial = false;
    /// Shared by every button of a screen: one purchase per span, so a double click buys once.
    engine::Ref<PurchaseRateLimiter> rateLimiter;
    /// What the screen's builder hands in: true while a map tutorial is queued or running.
    std::function<bool()> tutorialRunning;
    /// True while the shop bar buys a container by itself (purchases wait for it).
    std::function<bool()> barBusy;
    /// The row beside the XP bar a container bought here joins (the screen's builder hands it in); unset or
    /// null: it goes straight into the save's queue.
    std::function<RewardContainerRow*()> containerRow;
    /// Set by an A/B variant: a press runs this instead of the purchase.
    std::function<void()> RedirectButtonClick;

    engine::Event<> OnPurchaseStarted;
    engine::Event<bool> OnPurchaseFinished;

    virtual bool CanAfford() const;
    virtual bool IsAvailable() const;
    bool blockPurchase() const { return blockPurchase_; }
    void setBlockPurchase(bool block);
    virtual void UpdateAvailability();
    /// The press: the A/B redirection when one is set; else every check, then the item's purchase.
    void HandleClick();
    bool purchasing() const { return purchasing_; }

  protected:
    void Start() override;
    /// Listens, while enabled, to what changes the button's availability; refreshes.
    void OnEnable() override;
    void OnDisable() override { whileEnabled_.Clear(); }
    /// Notices the rate limiter or the shop bar letting go.
    void Update() override;
    void OnDestroy() override {
        subscriptions_.Clear();
        whileEnabled_.Clear();
    }
    virtual void OnPurchaseResult(bool success);

  private:
    void SetSpinnerVisible(bool show);
    bool LimitedByRate() const;

    bool blockPurchase_ = false;
    bool purchasing_ = false;
    bool started_ = false;
    bool wasLimited_ = false;
    bool wasBarBusy_ = false;
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet whileEnabled_;
};

}  // namespace sy::economy
