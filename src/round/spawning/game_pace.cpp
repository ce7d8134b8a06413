/*
 * Keeps one pace factor, recomputed whenever a multiplier or the stopper count changes, so reading
 * it costs nothing per frame.
 */
#include "round/spawning/game_pace.h"

#include "engine/time/time.h"

namespace sy {

GamePace& GamePace::instance() {
    static GamePace pace;  // the process's one pace
    return pace;
}

float GamePace::deltaTime() {
    return engine::Time::deltaTime() * instance()._timeScale;
}

float GamePace::GetDeltaTime(TimeScaleType type) {
    switch (type) {
        case TimeScaleType::GamePace:
            return deltaTime();
        case TimeScaleType::ScaledTime:
            return engine::Time::deltaTime();
        case TimeScaleType::RealTime:
            break;
    }
    const float scale = engine::Time::timeScale();
    // At an engine scale of 0.5, a scaled frame of 0.01 s gives 0.02 s; a scale of 0 cannot be
    // divided by.
    return scale > 0.0f ? engine::Time::deltaTime() / scale : engine::Time::maximumDeltaTime();
}

void GamePace::ScaleTime(const std::string& key, float amount) {
    _timeScalers[key] = amount;
    Recompute();
}

void GamePace::UnscaleTime(const std::string& key) {
    _timeScalers.erase(key);
    Recompute();
}

void GamePace::StopTime() {
    ++_numberOfTimeStoppers;
    Recompute();
}

void GamePace::UnstopTime() {
    --_numberOfTimeStoppers;
    Recompute();
}

void GamePace::Recompute() {
    // Multipliers set while stopped stay in the map and count once the last stopper is released.
    if (_numberOfTimeStoppers > 0) {
        _timeScale = 0.0f;
        return;
    }
    // Starting from 1 makes an empty map normal pace; 0.5 and 1.5 together give 0.75.
    float product = 1.0f;
    for (const auto& [key, amount] : _timeScalers)
        product *= amount;
    _timeScale = product;
}

engine::Routine GamePace::WaitForSeconds(float seconds) {
    GamePace& pace = instance();
    double remaining = seconds;
    double last = engine::Time::realtimeSinceStartup();
    while (remaining > 0.0) {
        co_await engine::NextFrame{};
        const double now = engine::Time::realtimeSinceStartup();
        // The pace read on waking applies to the whole step: 0.5 s at pace 0.5 takes off 0.25.
        remaining -= (now - last) * pace._timeScale;
        last = now;
    }
}

engine::RoutineHandle GamePaceUtils::WaitForGameSeconds(engine::Behaviour& component, float seconds) {
    return engine::StartRoutine(component, GamePace::WaitForSeconds(seconds));
}

}  // namespace sy
