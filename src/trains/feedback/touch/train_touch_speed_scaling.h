#pragma once
// TrainTouchSpeedScaling: brakes a held train along `brakingCurve` over its hold time (normalised by
// `brakingTime`), through the engine speed multiplier "TrainTouchSlowDown". The braking ends at the
// release, or, with `onlyBrakeDuringTap`, as soon as the touch becomes a drag.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Train;

class TrainTouchSpeedScaling : public engine::Behaviour {
  public:
    TrainTouchSpeedScaling() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    TrainTouchSpeedScaling(const TrainTouchSpeedScaling& other);
    TrainTouchSpeedScaling& operator=(const TrainTouchSpeedScaling&) = delete;

    static constexpr const char* SLOW_DOWN_ID = "TrainTouchSlowDown";

    struct TouchTiming {
        engine::Ref<Train> train;
        float startTime = 0.0f;
    };

    engine::AnimationCurve brakingCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.5f);
    float brakingTime = 0.3f;
    bool onlyBrakeDuringTap = false;
    std::vector<TouchTiming> touchTimings;

    /// Authored: "brakingCurve", "brakingTime", "onlyBrakeDuringTap".
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleOnTouchBeganOnTrain(Train& train, float gameTime);
    void HandleOnTouchOnTrainMoved(Train& train);
    void HandleOnTouchOnTrainEnded(Train& train);
    /// Sets every held train's multiplier for game time `now`.
    void Brake(float now);
    bool IsRecorded(const Train& train) const;

  private:
    void Forget(Train& train);

    engine::SubscriptionSet touches_;
};

}  // namespace sy
