#pragma once
// GamePace: the global pace of the round's movement. Tutorials, boosts and warnings set named multipliers,
// which multiply together; while any time stopper is held the pace is 0. Trains, spawning and effects
// scale their frame time by it (GamePace::deltaTime). One object for the whole process: multipliers and
// stoppers outlive scenes, so each user removes what it added.
#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class GamePace {
  public:
    enum class TimeScaleType { GamePace = 0, ScaledTime = 1, RealTime = 2 };

    static GamePace& instance();

    static float TimeScale() { return instance()._timeScale; }
    /// The engine's frame time at the current pace.
    static float deltaTime();
    /// GamePace: deltaTime; ScaledTime: the engine's frame time; RealTime: the frame time without the
    /// engine's time scale (the largest allowed frame time while that scale is 0).
    static float GetDeltaTime(TimeScaleType type);

    /// Sets the multiplier under `key`, replacing an earlier one.
    void ScaleTime(const std::string& key, float amount);
    static void Scale(const std::string& key, float amount) { instance().ScaleTime(key, amount); }
    /// Removes the multiplier under `key` (nothing when absent).
    void UnscaleTime(const std::string& key);
    static void Unscale(const std::string& key) { instance().UnscaleTime(key); }
    void StopTime();
    /// Without a matching StopTime the count goes below 0, and the pace follows the multipliers again.
    void UnstopTime();

    /// Waits `seconds` of paced real time (the engine's time scale does not count; a pace of 0 holds it).
    static engine::Routine WaitForSeconds(float seconds);

    float timeScale() const { return _timeScale; }
    const std::map<std::string, float>& timeScalers() const { return _timeScalers; }
    int numberOfTimeStoppers() const { return _numberOfTimeStoppers; }

  private:
    GamePace() { Recompute(); }
    void Recompute();

    float _timeScale = 1.0f;
    std::map<std::string, float> _timeScalers;
    int _numberOfTimeStoppers = 0;
};

class GamePaceUtils {
  public:
    /// Starts GamePace::WaitForSeconds on `component`; it ends with the component.
    static engine::RoutineHandle WaitForGameSeconds(engine::Behaviour& component, float seconds);
};

}  // namespace sy
