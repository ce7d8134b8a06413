#pragma once
// StatePostGame: PostGame passes straight on to the next post-game state that has something to show, at
// the end of the frame in which it was entered (so the change that entered it has finished first).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class StatePostGame : public engine::Behaviour {
  public:
    engine::Event<> OnPostGameEntered;

    void Start() override;
    void OnDestroy() override;

    void OnEnter();

  private:
    engine::Routine MoveOnAtEndOfFrame();
};

/// The runner of CargoCountScreen; the cargo count screen drives the state.
class StateCountCargo : public engine::Behaviour {
  public:
    /// What the count-up screen does when it is done, for rounds that run without it: tallies the round's
    /// earnings and writes its results once, then moves on to the next post-game state. Nothing while the
    /// round's context holds a count-up screen (RoundCountUpScreen) that drives the count.
    void FinishWithoutScreen();

    void Start() override;
    void OnDestroy() override;
    void OnEnter() {}
};

/// The runners of the completed-objectives and reward states; their screens drive them.
class StateCompleteObjectives : public engine::Behaviour {};
class StateReward : public engine::Behaviour {};

}  // namespace sy
