#pragma once
// TrainPartEvents: what the carriages, driving components and feedback of a round's trains raise. One set
// per round, on the round's TrainsRound.
#include "engine/event/event.h"

namespace sy {

struct TrainPartEvents {};

}  // namespace sy
