#pragma once
// RoundObjectivePanel: the round's city's current objective over the round: its description, its
// progress and its reward. It shows for a few seconds as the round starts and whenever the round is in one
// of `statesToShow` (paused); an objective completed during play shows, turns to "completed" and hides
// again. After the round, in the post-game state PostGameClaimObjectives, it claims a completed objective
// or removes a failed single-attempt one, each by a timed sequence, and then moves the round on.
//
// Built in code by the round screens; it is handed how to find the objective and the round's state stack.
#include <functional>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "round/states/game_state_manager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

namespace objectives {
class CityObjective;
}

class RoundObjectivePanel : public engine::Behaviour {
  public:
    using GameState = GameStateManager::GameState;
    using FindObjective = std::function<objectives::CityObjective*()>;
    /// What the panel shows now.
    enum class Look { Hidden, InProgress, Completed, Failed };

    float ingameDisplayTime = 3.0f;
    float delayBeforeShowingCompletion = 0.5f;
    float delayBeforeCompleting = 1.0f;
    float delayBeforeClaimingReward = 1.0f;
    float delayBeforeHidingFailedObjective = 1.0f;
    float delayBeforeReturningToWorldMap = 1.0f;
    std::vector<GameState> statesToShow{GameState::Pause};

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> objectiveLabel;
    engine::Ref<engine::ui::Text> statusLabel;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::GameObject> singleAttemptObjectiveParent;
    /// Where the reward is given from (its effects start there).
    engine::Ref<engine::Transform> rewardTransform;

    /// The panel under `parent`, top right, hidden; `objective` finds the round city's objective.
    static RoundObjectivePanel& Create(engine::Transform& parent, FindObjective objective,
                                       GameStateManager* states);

    /// How the panel finds the round's objective from now on.
    void SetObjectiveFinder(FindObjective objective) { objective_ = std::move(objective); }
    /// The round's city's opened objective, when it is there.
    objectives::CityObjective* currentObjective() const;
    /// The post-game has an objective to finish: completed, or a single-attempt one due to close.
    bool WillShowFinishObjectiveAfterGameRound() const;
    void Show();
    void Hide();
    bool isShowing() const { return isShowing_; }
    Look look() const { return look_; }
    /// A post-game sequence is claiming or removing the objective.
    bool isFinishing() const { return finishing_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh(const objectives::CityObjective& objective);
    void SetLook(Look look);
    bool ShouldBeShowingInGame() const;
    void OnEnterGame();
    void OnEnterClaimObjectives();
    void EndGameState();
    engine::Routine OpeningDisplay();
    engine::Routine CompleteDuringRound();
    engine::Routine ClaimAfterRound();
    engine::Routine RemoveAfterRound();
    engine::Routine EndNextFrame();

    FindObjective objective_;
    engine::Ref<GameStateManager> states_;
    bool isShowing_ = false;
    bool openingShown_ = false;
    /// A timed display holds the panel on show whatever the round's state.
    int held_ = 0;
    bool finishing_ = false;
    Look look_ = Look::Hidden;
    engine::Subscription stateChanged_;
};

}  // namespace sy
