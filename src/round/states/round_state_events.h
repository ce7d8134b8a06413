#pragma once
// RoundStateEvents: what the round's states announce as the round moves through them, one set per round on
// the round's context, so a listener made before the state it hears (or without it) subscribes all the same.
#include "engine/event/event.h"

namespace sy {

struct RoundStateEvents {
    /// The round entered PreGame (it is about to begin).
    engine::Event<> OnPreGameEnter;
    /// The round was paused, and resumed from the pause.
    engine::Event<> OnGamePaused;
    engine::Event<> OnGameResumed;
    /// The crash that ended the round has been watched.
    engine::Event<> OnFinishedWatchingCrash;
    /// Every live train has been taken over by the last-train mover.
    engine::Event<> OnLastTrainsSpeedBoost;
};

}  // namespace sy
