/*
 * Reads both save clocks from the engine's Time, giving real time as float.
 */
#include "playerdata/save/save_clock.h"

#include "engine/time/time.h"

namespace sy {

float EngineSaveClock::GameTime() const {
    return engine::Time::time();
}
float EngineSaveClock::RealTime() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

}  // namespace sy
