/*
 * Turns engine state, multipliers, limits and wind into a speed, then moves the train's history by
 * it. The multipliers shape a cap that clamps the speed at once, while the limits only decide
 * between accelerating and braking. Starting and stopping flip engineOn and raise the engine's own
 * event first, then the round's. Attaching must come first, since it sets maxSpeed, from which
 * every cap is computed.
 */
#include "trains/components/driving/train_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/action_utils.h"
#include "engine/log/log.h"
#include "trains/component_base/train_component_types.h"
#include "trains/control/train_control.h"
#include "trains/data/component_engine_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/environment/wind_source.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainEngine);

void TrainEngine::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& d) {
    // A train that was stopped is started again when it begins to exit, unless StartEngine finds
    // the way ahead blocked.
    beganExitSubscription_ = t.OnBeganExit().Subscribe([this] {
        if (!engineOn) StartEngine();
    });
    t.SetTrainEngine(this);
    data = std::dynamic_pointer_cast<ComponentEngineData>(d);
    if (!data) {
        engine::Log::Error(
            "TrainEngine attached with data that is not ComponentEngineData ({0}); it has no speed",
            d ? d->name : std::string("none"));
    }
    // A new train enters at its full loaded speed; the layout has made the carriages already.
    maxSpeed = data ? data->CalculateLoadSpeed(t.GetMass()) : 0.0f;
    currentTrainSpeed = maxSpeed;
    StartEngine();
}

void TrainEngine::CleanUp() {
    beganExitSubscription_.Reset();
    // The train must not keep pointing at an engine that is gone.
    if (train() && train()->engine() == this) train()->SetTrainEngine(nullptr);
}

void TrainEngine::TrainUpdate() {
    UpdateSpeed();
    // The speed is updated first, so the distance moved already uses this update's speed.
    if (train()) train()->MoveTrackHistory(currentTrainSpeed * IGamePace::DeltaTime());
}

// Wind enters twice, through the cap in GetMaxSpeed and through the rate of change. For example,
// at speed 10 with wind 1.5, acceleration 2 and a step of 0.5, the speed becomes 11.5, or less if
// the cap is lower.
void TrainEngine::UpdateSpeed() {
    const float dt = IGamePace::DeltaTime();
    float cap = GetMaxSpeed() * GetSpeedMultiplier() * GetTrackSpeedModifier();
    if (ITrainControl* c = train() ? train()->controller() : nullptr)
        cap *= c->GetTrainSpeedSlowEffectForNoMoreConnection(cap);
    const float wind = GetWindSpeedMultiplier();
    const float limit = GetSpeedLimit();
    // A cap under 2 or a limit under 1 counts as no drive at all, so the engine brakes to a stop
    // instead of creeping along.
    const bool stalled = cap < 2.0f || limit < 1.0f;
    // With the round's time stopped nothing changes (and 0 × an unbounded braking rate stays 0).
    if (dt > 0.0f) {
        // The limit is tested before the step and does not clamp the result: a step may end
        // slightly above it, and the next update then brakes.
        if (engineOn && currentTrainSpeed < limit && !stalled) {
            currentTrainSpeed += wind * acceleration() * dt;
        } else {
            const float braking = collisionHasOccurred ? crashDeceleration() : deceleration();
            // Dividing by the wind makes a tailwind lengthen braking: braking 4 with wind 2 over
            // 0.5 takes off 1 rather than 2.
            currentTrainSpeed -= braking / wind * dt;
        }
    }
    if (std::isnan(currentTrainSpeed)) currentTrainSpeed = 0.0f;
    // Unlike a limit, a lowered cap takes effect within the same update, without braking. The
    // outer max keeps the speed from going below 0.
    currentTrainSpeed = std::max(0.0f, std::min(currentTrainSpeed, cap));
}

float TrainEngine::GetMaxSpeed() const {
    const float spawn = train() ? train()->SpawnSpeedMultiplier() : 1.0f;
    return maxSpeed * spawn * GetWindSpeedMultiplier();
}

// The speed multipliers scale acceleration as well as the cap, so a multiplier of 0.5 halves both.
float TrainEngine::acceleration() const {
    return (data ? data->acceleration() : 0.0f) * GetSpeedMultiplier();
}

// The base value times every named multiplier: 1 with entries 0.5 and 1.5 gives 0.75. With no
// entries the base stands alone.
float TrainEngine::GetSpeedMultiplier() const {
    float m = speedMultiplier;
    for (const auto& [key, value] : speedMultipliers)
        m *= value;
    return m;
}

// Uses the layout's weight at the time of the call, whereas maxSpeed is worked out once at attach.
float TrainEngine::deceleration() const {
    return data ? data->CalculateDeceleration(train() ? train()->LayoutTotalWeight() : 0.0f) : 0.0f;
}

float TrainEngine::crashDeceleration() const {
    return data ? data->CalculateCrashedDeceleration(train() ? train()->LayoutTotalWeight() : 0.0f) : 0.0f;
}

// Gives 1 without a wind source. A train standing still has no direction, so its wind component is
// 0.
float TrainEngine::GetWindSpeedMultiplier() const {
    const IWindSource* wind = IWindSource::Current();
    if (!wind) return 1.0f;
    engine::Vector3 direction{0.0f};
    if (train()) {
        const engine::Vector3 v = train()->LocomotiveVelocity();
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (length > 0.0f) direction = v / length;
    }
    const engine::Vector3 w = wind->direction();
    // The dot product is positive when moving with the wind and negative against it; with a unit
    // wind direction, strength 2 straight against the train gives −2.
    const float along = direction.x * w.x + direction.y * w.y + direction.z * w.z;
    const float m = wind->TrainSpeedMultiplier(wind->strength() * along) + 1.0f;
    // UpdateSpeed divides by this value, so it must stay above zero.
    return std::max(m, std::numeric_limits<float>::min());
}

float TrainEngine::GetTrackSpeedModifier() const {
    return train() ? train()->CurrentTrackSpeedModifier() : 1.0f;
}

// The strictest owner wins: limits of 20 and 12 give 12, and removing the 12 brings back 20.
float TrainEngine::GetSpeedLimit() const {
    float limit = GLOBAL_SPEED_LIMIT;
    for (const auto& [owner, value] : speedLimiters)
        limit = std::min(limit, value);
    return limit;
}

void TrainEngine::SetSpeedLimit(const std::string& owner, float limit) {
    // Each owner has one limit; setting it again replaces the earlier value.
    speedLimiters[owner] = limit;
}

void TrainEngine::RemoveSpeedLimit(const std::string& owner) {
    speedLimiters.erase(owner);
}

void TrainEngine::AddSpeedMultiplier(const std::string& key, float value) {
    // A key already present keeps its old value, so two users of one key cannot silently overwrite
    // each other here.
    if (speedMultipliers.count(key)) {
        engine::Log::Error("Trying to add a speed multiplier which already exists ({0})!", key);
        return;
    }
    speedMultipliers[key] = value;
}

void TrainEngine::UpdateSpeedMultiplier(const std::string& key, float value) {
    auto it = speedMultipliers.find(key);
    if (it == speedMultipliers.end()) {
        engine::Log::Error("Trying to update a speed multiplier which doesn't exist ({0})!", key);
        return;
    }
    it->second = value;
}

void TrainEngine::AddOrUpdateSpeedMultiplier(const std::string& key, float value) {
    speedMultipliers[key] = value;
}

void TrainEngine::RemoveSpeedMultiplier(const std::string& key) {
    if (speedMultipliers.erase(key) == 0) {
        engine::Log::Warning(
            "Attempting to remove a speed multiplier ({0}) which does not exist on engine {1}!", key,
            ToString());
    }
}

bool TrainEngine::ContainsSpeedMultiplier(const std::string& key) const {
    return speedMultipliers.count(key) > 0;
}

// A request, not a guarantee: with the way ahead blocked the engine stays off and no event is
// raised.
void TrainEngine::StartEngine() {
    if (engineOn) return;
    if (train() && train()->IsLookAheadBlocked()) return;
    engineOn = true;
    ActionUtils::CallSafe(OnTrainRestarted);
    if (TrainsRound* trains = train() ? TrainsRound::FindOf(train()->trainBehaviour()) : nullptr)
        ActionUtils::CallSafe(trains->parts.OnTrainRestarted, *this);
}

// Raises the stopped events without checking the state, so callers test engineOn first.
void TrainEngine::SwitchOff() {
    engineOn = false;
    ActionUtils::CallSafe(OnTrainStopped);
    if (TrainsRound* trains = train() ? TrainsRound::FindOf(train()->trainBehaviour()) : nullptr)
        ActionUtils::CallSafe(trains->parts.OnTrainStopped, *this);
}

void TrainEngine::StopEngine() {
    // A ban or an engine already off makes this a no-op. Otherwise the speed is kept, and
    // UpdateSpeed brakes it down over time.
    if (!engineOn || !allowStopping()) return;
    SwitchOff();
}

void TrainEngine::StopEngineImmediately() {
    if (engineOn) SwitchOff();
    // Cleared even when the engine was already off, since it may still be rolling to a halt.
    currentTrainSpeed = 0.0f;
}

void TrainEngine::StopEngineDueToCrash() {
    if (collisionHasOccurred || !engineOn) return;
    collisionHasOccurred = true;
    SwitchOff();
    currentTrainSpeed = 0.0f;
}

void TrainEngine::RestartEngineAfterCrash() {
    if (!collisionHasOccurred) return;
    // The crash flag is still set while the restart events go out.
    StartEngine();
    collisionHasOccurred = false;
}

std::string TrainEngine::ToString() const {
    return "TrainEngine";
}

}  // namespace sy
