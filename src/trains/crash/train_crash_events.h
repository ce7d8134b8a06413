#pragma once
// TrainCrashEvents: what the round's collisions and crash handling raise. One set per round, on the
// round's TrainsRound.
#include "engine/event/event.h"

namespace sy {

struct TrainCrashEvents {};

}  // namespace sy
