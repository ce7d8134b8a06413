/*
 * Counts the touches on trains and, from that count and the real time of its last change between
 * none and some, works out a time scale that Update hands to the time scale controller. The touch
 * events move the count and the stamp, ScaleAt picks the curve, and OnDisable withdraws the
 * scalar. Without a controller the counting goes on but no scale is set.
 */
#include "trains/feedback/touch/train_touch_time_scaling.h"

#include <algorithm>

#include "core/time/time_scale_controller.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/time/time.h"
#include "track/track.h"
#include "trains/control/train_controller.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainTouchTimeScaling);

TrainTouchTimeScaling::TrainTouchTimeScaling(const TrainTouchTimeScaling& other)
    : engine::Behaviour(other),
      slowDownCurve(other.slowDownCurve),
      slowDownTime(other.slowDownTime),
      speedUpCurve(other.speedUpCurve),
      speedUpTime(other.speedUpTime) {}

namespace {
// Real time is used because the game clock would itself be slowed by the scale set here, which
// would stretch the curves.
float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}
}  // namespace

void TrainTouchTimeScaling::Read(const engine::FieldReader& r) {
    r.Read("slowDownCurve", slowDownCurve);
    r.Read("slowDownTime", slowDownTime);
    r.Read("speedUpCurve", speedUpCurve);
    r.Read("speedUpTime", speedUpTime);
}

void TrainTouchTimeScaling::OnEnable() {
    touches_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train&, int, const engine::Vector3&) { HandleOnTouchBeganOnTrain(Now()); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train&, int, const engine::Vector3&) { HandleOnTouchOnTrainEnded(Now()); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train&) { HandleOnTouchOnTrainEnded(Now()); });
}

void TrainTouchTimeScaling::OnDisable() {
    touches_.Clear();
    // Update no longer runs once disabled, so a scalar left behind would hold the game at its last
    // scale.
    if (TimeScaleController* c = timeScaleController.Get()) c->RemoveTimeScalar(SLOW_DOWN_ID);
}

void TrainTouchTimeScaling::Start() {
    // A controller that was assigned beforehand is kept; the shared instance only fills an empty
    // or dead handle.
    if (!timeScaleController.IsAlive())
        if (TimeScaleController* c = TimeScaleController::instance()) timeScaleController = *c;
}

void TrainTouchTimeScaling::HandleOnTouchBeganOnTrain(float realTime) {
    // Only the step from 0 to 1 stamps the time, so holding a second train does not restart the
    // slow-down.
    if (trainsTouching == 0) touchTiming = realTime;
    ++trainsTouching;
}

void TrainTouchTimeScaling::HandleOnTouchOnTrainEnded(float realTime) {
    // A release without a matching touch (a cancel after the release, say) does not count below zero.
    if (trainsTouching <= 0) return;
    // Letting go of one of two held trains (2 to 1) leaves the slow-down and its stamp as they
    // are; the speed-up starts at 1 to 0.
    if (--trainsTouching == 0) touchTiming = realTime;
}

float TrainTouchTimeScaling::ScaleAt(float now, float current, int& priority) const {
    if (trainsTouching > 0) {
        priority = SLOW_DOWN_PRIORITY;
        // If a train is touched again while the game is at 0.7, the default curve starts at 1.0
        // and the minimum holds 0.7 until the curve falls below it, so there is no jump upwards.
        return std::min(slowDownCurve.Evaluate((now - touchTiming) / std::max(slowDownTime, 1e-4f)), current);
    }
    priority = SPEED_UP_PRIORITY;
    // The mirror case: let go at 0.7, the default curve starts at 0.4 and the maximum holds 0.7
    // until the curve has risen past it. The 1e-4 bound guards the division against a time of 0.
    return std::max(speedUpCurve.Evaluate((now - touchTiming) / std::max(speedUpTime, 1e-4f)), current);
}

void TrainTouchTimeScaling::Update() {
    TimeScaleController* c = timeScaleController.Get();
    if (!c) return;
    int priority = SPEED_UP_PRIORITY;
    const float scale = ScaleAt(Now(), engine::Time::timeScale(), priority);
    c->AddOrUpdateTimeScalar(SLOW_DOWN_ID, scale, priority);
}

}  // namespace sy
