#pragma once
// TrainEvents: what every train of a round raises about its life (spawned, entering, exiting, crashed,
// scored) and about the player's touches on it. One set per round, on the round's TrainsRound.
#include "engine/event/event.h"

namespace sy {

struct TrainEvents {};

}  // namespace sy
