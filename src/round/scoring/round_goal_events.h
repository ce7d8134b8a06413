#pragma once
// RoundGoalEvents: what a goal round's tracker and goal raise, one set per round on the round's context, so
// the HUD and the objectives hear the round's goal whenever they start listening.
#include "engine/event/event.h"

namespace sy {

class GameGoal;

struct RoundGoalEvents {
    /// The goal was set up (once a round).
    engine::Event<> OnSetupGoal;
    /// The goal's progress changed.
    engine::Event<GameGoal&> OnProgressChanged;
};

}  // namespace sy
