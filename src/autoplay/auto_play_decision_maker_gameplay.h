#pragma once
// AutoPlayDecisionMakerGameplay: the automated player's decision maker for rounds (and for world-map
// states named in its table). It maps the world map's top UI state, or else the round's active state, to
// one of its actions and calls it. In a round it keeps one playstyle, chosen at random, until the scene
// changes: random swiping, random steering, or playing well (steering trains onto their exits, stopping
// trains about to crash and restarting them later, firing boosts). On the score screen it goes back to the
// map when the round opened a higher level.
//
// Fields (Preloader scene): "moveTrainClickSpeed", "moveTrainDragSpeed", "moveTrainAfterClickDelay",
// "moveTrainTargetDistance" {"from", "to"}, "randomDraggingMaxSimulatenous", "randomDraggingSpeed",
// "trainStoppedTimeRange", "invincibilityComponent" (train component data path, optional),
// "crashDistanceCheck", "crashLookAheadTime", "crashLookAheadStep", "gameplayActions": [{"action",
// "states": [state names]}], "gameplayManagerActions": [{"action", "states": [round state names]}],
// "defaultAction". An action names one of the methods listed in ActionMethodTable.
#include <memory>
#include <string>
#include <vector>

#include "autoplay/action_property.h"
#include "autoplay/auto_player_decision_maker.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"
#include "ui/windows/state_manager.h"

namespace sy {

class Train;
class TrackGate;
class TrainComponentData;

class AutoPlayDecisionMakerGameplay : public AutoPlayerDecisionMaker {
  public:
    static constexpr const char* kTypeName = "AutoPlayDecisionMakerGameplay";
    static constexpr int RANDOM_MOVED_TRAINS_HISTORY = 5;
    static constexpr float RANDOM_MOVED_TRAIN_FORGET_CHANCE = 0.2f;

    struct GameplayStateActions {
        ActionProperty action;
        std::vector<SimpleStateRef> states;
    };
    struct GameplayManagerStateActions {
        ActionProperty action;
        std::vector<GameStateManager::GameState> states;
    };
    struct StoppedTrain {
        engine::Ref<Train> train;
        float time = 0.0f;
    };

    AutoPlayDecisionMakerGameplay() = default;
    AutoPlayDecisionMakerGameplay(const AutoPlayDecisionMakerGameplay& other);
    AutoPlayDecisionMakerGameplay& operator=(const AutoPlayDecisionMakerGameplay&) = delete;

    void Read(const engine::FieldReader& r);
    static const ActionMethods<AutoPlayDecisionMakerGameplay>& ActionMethodTable();

    float moveTrainClickSpeed = 0.2f;
    float moveTrainDragSpeed = 0.5f;
    float moveTrainAfterClickDelay = 0.1f;
    FloatRange moveTrainTargetDistance{0.25f, 0.75f};
    int randomDraggingMaxSimulatenous = 4;
    FloatRange randomDraggingSpeed{0.2f, 0.8f};
    FloatRange trainStoppedTimeRange{1.5f, 3.5f};
    std::shared_ptr<TrainComponentData> invincibilityComponent;
    float crashDistanceCheck = 20.0f;
    float crashLookAheadTime = 1.0f;
    float crashLookAheadStep = 0.5f;
    std::vector<GameplayStateActions> gameplayActions;
    std::vector<GameplayManagerStateActions> gameplayManagerActions;
    ActionProperty defaultAction;

    void OnInit() override {}
    void OnChangeScene() override { playstyle_ = nullptr; }
    void PerformDecision() override;
    void OnControllerStopped() override {}

    /// The action for the state the game is in now.
    const ActionProperty& ChooseAction() const;

    // The actions an ActionProperty may name.
    void PerformIngameDecisionMaking();
    void Ingame_RandomSwiping();
    void Ingame_RandomPlaying();
    void Ingame_GoodPlaying();
    void PlayAwesomely();
    void MoveTrainToRandomTrack();
    void MoveTrainToTargetTrack();
    void ActivateRandomBoost();
    void PerformRandomClickingAndDragging();
    void ClickRandomButton();
    /// On the score screen: back to the map once the round opened a level above the one played (the next
    /// level is chosen there), else any button.
    void ClickRoundEndButton();
    void RandomClick();
    void RandomDrag();
    void WaitDecision() {}

    /// The train predicted to cause a crash within crashLookAheadTime, or null.
    Train* GetTrainCausingCrash() const;
    void ClickTrain(Train& train);
    void MoveTrainToExitGate(Train& train, TrackGate& gate);

    const std::vector<StoppedTrain>& stoppedTrains() const { return stoppedTrains_; }
    const std::vector<engine::Ref<Train>>& randomlyMovedTrains() const { return randomlyMovedTrains_; }

  private:
    using Method = void (AutoPlayDecisionMakerGameplay::*)();
    void Choose(const std::vector<std::pair<Method, float>>& weighted);
    engine::Vector2 RandomCanvasPosition();

    Method playstyle_ = nullptr;
    std::vector<StoppedTrain> stoppedTrains_;
    std::vector<engine::Ref<Train>> randomlyMovedTrains_;
};

}  // namespace sy
