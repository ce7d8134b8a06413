/*
 * Answers time queries from one TimeState behind a global pointer, which Install redirects. During
 * a fixed step the scaled delta and time switch to their fixed counterparts, so the same update
 * code works in both loops; the unscaled and realtime values do not switch.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {
namespace {
TimeState g_fallback;  // used when no engine runs (plain unit tests)
TimeState* g_state = &g_fallback;
}  // namespace

TimeState& Time::State() {
    return *g_state;
}
// The state is not owned: it must outlive its installation. Passing null returns to the fallback,
// so the pointer stays valid for the getters.
void Time::Install(TimeState* state) {
    g_state = state ? state : &g_fallback;
}

float Time::deltaTime() {
    return g_state->inFixedTimeStep ? g_state->fixedDeltaTime : g_state->deltaTime;
}
float Time::unscaledDeltaTime() {
    return g_state->unscaledDeltaTime;
}
float Time::time() {
    // A float loses precision as time grows: past 131072 seconds its steps are 1/64 s, where
    // timeAsDouble stays fine.
    return static_cast<float>(g_state->inFixedTimeStep ? g_state->fixedTime : g_state->time);
}
double Time::timeAsDouble() {
    return g_state->inFixedTimeStep ? g_state->fixedTime : g_state->time;
}
float Time::unscaledTime() {
    return static_cast<float>(g_state->unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return g_state->unscaledTime;
}
double Time::realtimeSinceStartup() {
    return g_state->realtimeSinceStartup;
}
float Time::timeScale() {
    return g_state->timeScale;
}
void Time::SetTimeScale(float scale) {
    if (scale < 0.0f) {
        Log::Warning("Time scale {0} refused: it must not be negative", scale);
        // A negative scale is replaced by 0; the previous scale is not kept.
        scale = 0.0f;
    }
    g_state->timeScale = scale;
}
float Time::fixedDeltaTime() {
    return g_state->fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // A zero step would spin the fixed loop forever.
    g_state->fixedDeltaTime = std::max(step, 0.0001f);
}
double Time::fixedTime() {
    return g_state->fixedTime;
}
float Time::maximumDeltaTime() {
    return g_state->maximumDeltaTime;
}
std::int64_t Time::frameCount() {
    return g_state->frameCount;
}
bool Time::inFixedTimeStep() {
    return g_state->inFixedTimeStep;
}

}  // namespace engine
