#pragma once
// MultiplierStarPanel: the HUD's star-power bar: a circle that fills with the stars collected towards the
// next step-up of the multiplier, the round's star count, and a star that pulses when a star is won or
// lost. Stars knocked off crashed trains count as lost until they are collected again.
#include <stack>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class MultiplierStarPanel : public SingletonBehaviour<MultiplierStarPanel> {
  public:
    static constexpr const char* kResourceName = "MultiplierStarPanel";

    struct StarAnimationData {
        float duration = 0.3f;
        float delay = 0.0f;
        engine::AnimationCurve sizeCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    };

    MultiplierStarPanel() = default;
    /// A copy has the settings; its state starts afresh.
    MultiplierStarPanel(const MultiplierStarPanel& o)
        : SingletonBehaviour(o),
          circleFill(o.circleFill),
          starTransform(o.starTransform),
          collectedStar(o.collectedStar),
          lostStar(o.lostStar),
          holdFullStarBarFor(o.holdFullStarBarFor),
          numStarsText(o.numStarsText) {}

    engine::Ref<engine::ui::Image> circleFill;
    engine::Ref<engine::Transform> starTransform;
    StarAnimationData collectedStar;
    StarAnimationData lostStar;
    float holdFullStarBarFor = 0.0f;
    engine::Ref<engine::ui::Text> numStarsText;

    void LoseStar(int amount);
    void RegainStar();
    void UpdateStars();
    /// Draws the bar and the count now.
    void ShowStars();

    bool updateQueued() const { return updateQueued_; }
    bool scalingStar() const { return scalingStar_; }
    int pulses() const { return pulses_; }
    int shownStars() const { return shownStars_; }

  protected:
    void Start() override { ShowStars(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RedrawUnlessPending();
    void ScaleStar(const StarAnimationData& a);
    engine::Routine DelayedRedraw(float delay);
    engine::Routine FullBar();
    engine::Routine Pulse(StarAnimationData a);

    engine::Vector3 initialStarSize_{1.0f};
    std::stack<int> lostStarsStack_;
    bool updateQueued_ = false;
    bool scalingStar_ = false;
    int pulses_ = 0;
    int shownStars_ = 0;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
