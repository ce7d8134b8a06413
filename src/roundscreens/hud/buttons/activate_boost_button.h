#pragma once
// ActivateBoostButton: the HUD button that starts a boost for in-game currency. It shows while its boost
// runs, or while the player can pay and the round's uses are not used up; it can be pressed while the boost
// can start. ActivateTimedBoostButton also shows how much of a timed boost is left as a radial fill, and
// the balance of the currency that pays for it on a badge.
#include <memory>
#include <vector>

#include "economy/currency/currency.h"
#include "economy/currency/currency_amount.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace sy {

class Boost_AddComponentToAllTrains;
class IngameBoost;
class NotificationCircle;
class TwoToneButton;

class ActivateBoostButton : public engine::Behaviour {
  public:
    std::shared_ptr<IngameBoost> boostToActivate;
    economy::CurrencyAmount requiredToActivate;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> fillImage;

    bool ShouldBeVisible() const;
    void UpdateBoostButton();
    virtual bool CheckCanActivate();
    void HandleClick();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnGameEnter();
    void OnGameExit();

    engine::SubscriptionSet subscriptions_;
    engine::Subscription clicked_;
    bool inGame_ = false;
};

class ActivateTimedBoostButton : public ActivateBoostButton {
  public:
    bool beforeUseRadialDisplayIsFull = true;
    bool reverseFill = false;
    bool useGradient = false;
    /// Colours at even steps over the share of the boost left, 0 to 1.
    std::vector<engine::Color> fillGradient;
    engine::Ref<TwoToneButton> twoToneButtonGradient;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    bool applyScaleCurve = false;
    engine::Ref<NotificationCircle> noteificationCircle;
    economy::Currency rocketCurrenncy = economy::Currency(economy::Currency::ROCKET_BOOSTERS);

    /// The share of the boost left as last drawn.
    float shownShare() const { return share_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowBalance();

    Boost_AddComponentToAllTrains* timedBoost() const;
    engine::Vector3 originalScale_{1.0f};
    float share_ = 1.0f;
    engine::Subscription currency_;
};

}  // namespace sy
