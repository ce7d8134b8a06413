/*
 * Runs the round's wind as two wanderers, one for the angle and one for the strength, and offers
 * the result to readers through IWindSource. Awake loads the settings, picks one wander setup,
 * seeds both wanderers and subscribes GameUpdate to the Game state, which then drives Step.
 * OnDestroy takes back the subscription and the two pieces of global state, the time override and
 * the current source.
 */
#include "presentation/wind/wind_gameplay_manager.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "presentation/weather/weather_manager.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(WindGameplayManager);

void WindGameplayManager::Read(const engine::FieldReader& r) {
    r.Read("overrideTimeOfDay", overrideTimeOfDay);
    r.Read("settings", settingsPath_);
}

engine::Vector3 WindGameplayManager::WindDirection() const {
    // Angle 0 points along +x and 90 along +z; the result is level and has length 1, which the
    // effects rely on when they scale it by a distance.
    const float a = glm::radians(windAngle());
    return {std::cos(a), 0.0f, std::sin(a)};
}

float WindGameplayManager::RandomDirection() const {
    return engine::Random::Range(0.0f, 360.0f);
}

float WindGameplayManager::RandomStrength() const {
    // With no strengths listed there is nothing to draw from, so the wind is still.
    if (windWanderSettings.possibleWindStrengths.list().empty()) return 0.0f;
    return windWanderSettings.possibleWindStrengths.SelectAt(
        engine::Random::Range(0.0f, windWanderSettings.possibleWindStrengths.totalWeight()));
}

float WindGameplayManager::TrainSpeedMultiplier(float x) const {
    return settings ? settings->trainSpeedMultiplier.Evaluate(x) : 0.0f;
}

void WindGameplayManager::Awake() {
    if (!settingsPath_.empty()) {
        settings = engine::Resources::Load<WindSettings>(settingsPath_);
        if (!settings)
            engine::Log::Error(this, "WindGameplayManager: no wind settings at '{0}' (field 'settings')",
                               settingsPath_);
    }
    // Load falls back to default settings rather than null, so settings can be dereferenced from
    // here on.
    if (!settings) settings = WindSettings::Load();
    // Picked once and kept; it has to precede the wanderers and RandomStrength, which both read
    // it.
    windWanderSettings = settings->GetRandomWindWanderSettings();
    // The callbacks hold this object's address, so a wanderer must not be carried over to a copy
    // of the manager.
    strength_.emplace(false, windWanderSettings.strengthParameters, [this] { return RandomStrength(); });
    direction_.emplace(true, windWanderSettings.directionParameters, [this] { return RandomDirection(); });
    direction_->value = RandomDirection();
    strength_->value = RandomStrength();
    strength_->Enter(WindWander::WindWanderState::Staying);
    direction_->Enter(WindWander::WindWanderState::Staying);
    subscribed_ = GameStateManager::SubscribeToEvent(GameStateManager::GameState::Game,
                                                     GameStateManager::EventToSubscribe::EventUpdate, this,
                                                     &WindGameplayManager::GameUpdate);
    WeatherManager::OverrideTimeOfDay = overrideTimeOfDay;
    IWindSource::SetCurrent(this);
}

void WindGameplayManager::OnDestroy() {
    // The override is static and would outlast this object if it were not reset.
    WeatherManager::OverrideTimeOfDay = -1.0f;
    if (subscribed_) {
        GameStateManager::UnsubscribeFromEvent(GameStateManager::GameState::Game,
                                               GameStateManager::EventToSubscribe::EventUpdate, this,
                                               &WindGameplayManager::GameUpdate);
    }
    // Clears the source only if it is still this one, so a manager that registered later stays
    // current.
    if (IWindSource::Current() == this) IWindSource::SetCurrent(nullptr);
}

WindGameplayManager::~WindGameplayManager() {
    // Covers destruction without OnDestroy, which would leave Current() pointing at a dead object.
    if (IWindSource::Current() == this) IWindSource::SetCurrent(nullptr);
}

void WindGameplayManager::GameUpdate() {
    Step(engine::Time::deltaTime());
}

void WindGameplayManager::Step(float dt) {
    if (!strength_ || !direction_) return;
    strength_->Update(dt);
    direction_->Update(dt);
    // Brings the angle back into 0 to 360, with 360 itself becoming 0: 365 gives 5 and -10 gives
    // 350. Adding 360 once is enough as long as a step does not end below -360.
    direction_->value = std::fmod(direction_->value + 360.0f, 360.0f);
}

}  // namespace sy
