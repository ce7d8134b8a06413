#include "core/time/round_clock.h"

namespace sy {
namespace {
RoundClock* g_roundClock = nullptr;  // the round timer of the running round
}

RoundClock* RoundClock::Current() {
    return g_roundClock;
}
void RoundClock::SetCurrent(RoundClock* clock) {
    g_roundClock = clock;
}
float RoundClock::LevelTime() {
    return g_roundClock ? g_roundClock->levelTime() : 0.0f;
}

}  // namespace sy
