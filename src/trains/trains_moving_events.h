#pragma once
// TrainsMovingEvents: the round's relay to its trains, one set per round on the round's TrainsRound. The
// round states in which trains move raise OnTrainsUpdate and OnTrainsLateUpdate each frame (and the
// entered/left pair as they gain and lose the top of the stack); the crash wait and the salvage window
// raise theirs. Every train joins them when it wakes and leaves them when it goes, so nothing in the
// trains moves on its own frame callbacks.
#include "engine/event/event.h"

namespace sy {

/// How the salvage window after a crash ended.
enum class CargoSalvageResult { DO_END_GAME = 0, CONTINUE_ROUND = 1 };

struct TrainsMovingEvents {
    engine::Event<> OnTrainsUpdate;
    engine::Event<> OnTrainsLateUpdate;
    engine::Event<> OnEnteredTrainsMovingState;
    engine::Event<> OnExitedTrainsMovingState;
    /// The round entered its wait-for-crash state.
    engine::Event<> OnWaitForCrashEntered;
    engine::Event<CargoSalvageResult> OnCargoSalvageFinished;
};

}  // namespace sy
