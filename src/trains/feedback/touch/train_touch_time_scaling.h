#pragma once
// TrainTouchTimeScaling: slows the whole game down while any train is held and speeds it up again after
// the last release. Its time scalar stays registered the whole time: while held (priority 100) each
// frame's scale is at most the last frame's, after release (priority 99) at least, so the game only slows
// while held and only speeds up once let go. The curves run over real time since the first touch (held)
// or the last release (let go), normalised by `slowDownTime` and `speedUpTime`.
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TimeScaleController;
class Train;

class TrainTouchTimeScaling : public engine::Behaviour {
  public:
    TrainTouchTimeScaling() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    TrainTouchTimeScaling(const TrainTouchTimeScaling& other);
    TrainTouchTimeScaling& operator=(const TrainTouchTimeScaling&) = delete;

    static constexpr const char* SLOW_DOWN_ID = "TrainTouchTimeScale";
    static constexpr int SLOW_DOWN_PRIORITY = 100;
    static constexpr int SPEED_UP_PRIORITY = 99;

    engine::AnimationCurve slowDownCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.4f);
    float slowDownTime = 0.3f;
    engine::AnimationCurve speedUpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.4f, 1.0f, 1.0f);
    float speedUpTime = 0.1f;
    int trainsTouching = 0;
    float touchTiming = 0.0f;
    engine::Ref<TimeScaleController> timeScaleController;

    /// Authored: "slowDownCurve", "slowDownTime", "speedUpCurve", "speedUpTime".
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void HandleOnTouchBeganOnTrain(float realTime);
    void HandleOnTouchOnTrainEnded(float realTime);
    /// The scale for real time `now` when the engine's time scale is `current`, and its priority.
    float ScaleAt(float now, float current, int& priority) const;

  private:
    engine::SubscriptionSet touches_;
};

}  // namespace sy
