#pragma once
// RoundCountUpScreen: the cargo count-up screen of the round, while one exists. With a screen registered
// the CargoCountScreen state waits for it to hand on; without one (headless runs, tests) the state finishes
// the round's tally by itself and moves on (StateCountCargo::FinishWithoutScreen).
#include "round/assembly/round_link.h"

namespace sy {

class RoundCountUpScreen : public RoundLink<RoundCountUpScreen> {
  public:
    /// The screen counts the round's cargo and pushes the next post-game state when it is done.
    virtual bool DrivesCargoCount() const = 0;
};

}  // namespace sy
