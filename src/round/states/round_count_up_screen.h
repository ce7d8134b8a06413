#pragma once
// RoundCountUpScreen: the cargo count-up screen of the round, as the round's context holds it. With a screen
// there the CargoCountScreen state waits for it to hand on; without one (headless runs, tests) the state
// finishes the round's tally by itself and moves on (StateCountCargo::FinishWithoutScreen).
namespace sy {

class RoundCountUpScreen {
  public:
    /// The screen counts the round's cargo and pushes the next post-game state when it is done.
    virtual bool DrivesCargoCount() const = 0;

  protected:
    RoundCountUpScreen() = default;
    RoundCountUpScreen(const RoundCountUpScreen&) = default;
    RoundCountUpScreen& operator=(const RoundCountUpScreen&) = default;
    virtual ~RoundCountUpScreen() = default;
};

}  // namespace sy
