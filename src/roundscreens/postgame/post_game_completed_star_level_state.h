#pragma once
// PostGameCompletedStarLevelState: the runner of PostGameCompletedStarLevel. The state shows only after a
// round of a leaderboard level in which every star was collected (it answers the state stack's question
// for that state); entering it starts the stars screen, which ends it through FinishState. It answers for
// PostGameClaimObjectives as well, by asking the round's objective panel.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "round/assembly/round_services.h"

namespace sy {

class GameStateManager;
class LevelStats;

class PostGameCompletedStarLevelState : public engine::Behaviour, public RoundPostGameScreens {
  public:
    PostGameCompletedStarLevelState() = default;
    PostGameCompletedStarLevelState(const PostGameCompletedStarLevelState&) = delete;

    /// The stars screen starts on it.
    engine::Event<PostGameCompletedStarLevelState&> enteredCollectStarsState;

    void Bind(engine::Ref<LevelStats> stats, engine::Ref<GameStateManager> states) {
        stats_ = stats;
        states_ = states;
    }
    bool ShouldShowStartState() const;
    /// Hands on to the next post-game state.
    void FinishState();

    /// The round's objective panel's answer (the round screens hand it in); unset: nothing to finish.
    std::function<bool()> finishedObjectiveToShow;
    bool WillShowFinishedObjective() const override {
        return finishedObjectiveToShow && finishedObjectiveToShow();
    }
    bool ShouldShowCompletedStarLevel() const override { return ShouldShowStartState(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnEnter();
    engine::Routine FinishNextFrame();

    engine::Ref<LevelStats> stats_;
    engine::Ref<GameStateManager> states_;
};

}  // namespace sy
