#pragma once
// Frame time: scaled and unscaled deltas, the time scale, the fixed step and the frame count.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;  // scaled seconds since start
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

class Time {
  public:
    /// Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartup();
    static float timeScale();
    /// Negative scales are refused (kept at 0).
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static double fixedTime();
    static float maximumDeltaTime();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    /// The state the statics read; the engine installs its own while it runs.
    static TimeState& State();
    static void Install(TimeState* state);
};

}  // namespace engine
