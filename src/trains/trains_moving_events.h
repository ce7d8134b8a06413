#pragma once
// TrainsMovingEvents: the round's relay to its trains. The round states in which trains move raise
// OnTrainsUpdate and OnTrainsLateUpdate each frame (and the entered/left pair as they gain and lose the
// top of the stack); the crash wait and the salvage window raise theirs. Every live train joins them when
// it starts and leaves them when it goes, so nothing in the trains moves on its own frame callbacks.
#include "engine/event/event.h"

namespace sy {

/// How the salvage window after a crash ended.
enum class CargoSalvageResult { DO_END_GAME = 0, CONTINUE_ROUND = 1 };

struct TrainsMovingEvents {
    static inline engine::Event<> OnTrainsUpdate;
    static inline engine::Event<> OnTrainsLateUpdate;
    static inline engine::Event<> OnEnteredTrainsMovingState;
    static inline engine::Event<> OnExitedTrainsMovingState;
    /// The round entered its wait-for-crash state.
    static inline engine::Event<> OnWaitForCrashEntered;
    static inline engine::Event<CargoSalvageResult> OnCargoSalvageFinished;
};

}  // namespace sy
