/*
 * Keeps a list of touched trains with the game time at which each touch began, and turns it into
 * engine speed multipliers on each Update. While the component is enabled, the round's touch
 * events fill the list; a release, a cancel or, if so authored, a drag takes the train out again
 * and lifts its multiplier. The start times and the time given to Brake are subtracted from each
 * other, so both must come from the same clock.
 */
#include "trains/feedback/touch/train_touch_speed_scaling.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/time/time.h"
#include "track/track.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainTouchSpeedScaling);

TrainTouchSpeedScaling::TrainTouchSpeedScaling(const TrainTouchSpeedScaling& other)
    : engine::Behaviour(other),
      brakingCurve(other.brakingCurve),
      brakingTime(other.brakingTime),
      onlyBrakeDuringTap(other.onlyBrakeDuringTap) {}

void TrainTouchSpeedScaling::Read(const engine::FieldReader& r) {
    r.Read("brakingCurve", brakingCurve);
    r.Read("brakingTime", brakingTime);
    r.Read("onlyBrakeDuringTap", onlyBrakeDuringTap);
}

void TrainTouchSpeedScaling::OnEnable() {
    touches_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train& t, int, const engine::Vector3&) {
            HandleOnTouchBeganOnTrain(t, engine::Time::time());
        });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainMoved.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { HandleOnTouchOnTrainMoved(t); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { HandleOnTouchOnTrainEnded(t); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train& t) { HandleOnTouchOnTrainEnded(t); });
}

void TrainTouchSpeedScaling::OnDisable() {
    touches_.Clear();
}

bool TrainTouchSpeedScaling::IsRecorded(const Train& train) const {
    return std::any_of(touchTimings.begin(), touchTimings.end(),
                       [&](const TouchTiming& t) { return t.train.id() == train.id(); });
}

void TrainTouchSpeedScaling::HandleOnTouchBeganOnTrain(Train& train, float gameTime) {
    // An earlier entry for this train goes first, which keeps the list at one entry per train; a
    // second touch on a held train restarts its curve from the beginning.
    std::erase_if(touchTimings, [&](const TouchTiming& t) { return t.train.id() == train.id(); });
    touchTimings.push_back({engine::Ref<Train>(train), gameTime});
}

void TrainTouchSpeedScaling::Brake(float now) {
    // Trains destroyed while held are dropped before the loop, because the loop dereferences
    // t.train.Get() without a check.
    std::erase_if(touchTimings, [](const TouchTiming& t) { return !t.train.IsAlive(); });
    for (const TouchTiming& t : touchTimings) {
        TrainEngine* engine = t.train.Get()->engine();
        if (!engine) continue;
        // With the default settings, a train held for 0.3 s reads the curve at 0.3 / 0.3 = 1 and
        // gets the multiplier 0.5. The lower bound keeps a brakingTime of 0 from dividing by zero.
        engine->AddOrUpdateSpeedMultiplier(
            SLOW_DOWN_ID, brakingCurve.Evaluate((now - t.startTime) / std::max(brakingTime, 1e-4f)));
    }
}

void TrainTouchSpeedScaling::Update() {
    Brake(engine::Time::time());
}

void TrainTouchSpeedScaling::Forget(Train& train) {
    // The release that follows a drag finds the train already forgotten and changes nothing.
    if (!IsRecorded(train)) return;
    // Once the entry is gone Brake no longer touches this train, so a multiplier left here would
    // keep it slow.
    if (TrainEngine* engine = train.engine()) engine->RemoveSpeedMultiplier(SLOW_DOWN_ID);
    std::erase_if(touchTimings, [&](const TouchTiming& t) { return t.train.id() == train.id(); });
}

void TrainTouchSpeedScaling::HandleOnTouchOnTrainMoved(Train& train) {
    if (!onlyBrakeDuringTap) return;
    const auto* controller = train.GetTrainComponent<TrainController>();
    if (controller && controller->hasTouchMovedBeyondTap()) Forget(train);
}

void TrainTouchSpeedScaling::HandleOnTouchOnTrainEnded(Train& train) {
    Forget(train);
}

}  // namespace sy
