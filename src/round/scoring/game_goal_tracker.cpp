/*
 * Holds a round's goal back until its tutorials are done, then checks it in the Game updates and
 * closes the round once it is met. Set-up can be reached from the Game entry or from a finished
 * tutorial, and a flag lets only the first call through. After the goal is met, the updates hurry
 * the final train and wait for the track to empty before they end the round.
 */
#include "round/scoring/game_goal_tracker.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/game_timer.h"
#include "round/level/round_level.h"
#include "round/scoring/game_goal.h"
#include "round/states/end_game_reason.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game_tutorial.h"

namespace sy {

GameGoal* GameGoalTracker::goal() const {
    return _goal.Get();
}

SY_REGISTER_COMPONENT(GameGoalTracker);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

}  // namespace

void GameGoalTracker::SetRound(RoundContext& round) {
    round_ = &round;
    // Only the tracker that is the singleton instance becomes the round's spawn goal; another one
    // keeps the round but does not steer its spawning.
    if (instance() == this) round.SetSpawnGoal(this);
}

// Without a round or tutorials the answer is false, so nothing holds the goal back.
bool GameGoalTracker::IsTutorialQueued() const {
    const RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get());
    return tutorials && tutorials->IsTutorialQueued();
}

void GameGoalTracker::Awake() {
    SingletonBehaviour::Awake();
}

void GameGoalTracker::Start() {
    // A tracker a level brings in its own template has nobody to hand it the round: it takes its scene's.
    if (!round_.Get())
        if (RoundContext* round = RoundContext::Of(*this)) SetRound(*round);
    const bool enter = GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                                          &GameGoalTracker::OnGameEnter);
    const bool update = GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate,
                                                           this, &GameGoalTracker::OnGameUpdate);
    subscribed_ = enter && update;
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get()))
        tutorialFinished_ = tutorials->OnTutorialFinished.Subscribe(
            [this](const std::string& tutorial) { HandleOnTutorialFinished(tutorial); });
}

void GameGoalTracker::OnDestroy() {
    if (subscribed_) {
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                               &GameGoalTracker::OnGameEnter);
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                               &GameGoalTracker::OnGameUpdate);
        subscribed_ = false;
    }
    tutorialFinished_.Reset();
    SingletonBehaviour::OnDestroy();
}

void GameGoalTracker::OnGameEnter() {
    // While a tutorial runs or waits, the set-up is left to HandleOnTutorialFinished.
    if (!StateGameTutorial::IsTutorialRunning() && !IsTutorialQueued()) SetupGoal();
}

void GameGoalTracker::HandleOnTutorialFinished(const std::string&) {
    if (!IsTutorialQueued()) SetupGoal();
}

void GameGoalTracker::SetupGoal() {
    // A second pass would clear _isGoalMet and run the goal's own set-up again.
    if (_hasSetupGoal) return;
    _isGoalMet = false;
    _hasSetupGoal = true;
    if (GameTimer* timer = GameTimer::instance()) timer->SetAsEndlessRound();
    // Null when the object holds no goal; OnGameUpdate then returns early and the goal is never
    // met.
    _goal = GetComponent<GameGoal>();
    if (GameGoal* g = _goal.Get()) g->SetupGoal();
    // Announced once, after set-up, to the round's listeners.
    if (RoundContext* round = RoundContext::Of(*this); round && round->goals().OnSetupGoal.HasSubscribers())
        round->goals().OnSetupGoal.Invoke();
}

void GameGoalTracker::OnGameUpdate() {
    // Once met, the goal is not asked again, so OnGoalMet is raised a single time. The update that
    // meets it goes straight on to the ending below.
    if (!_isGoalMet) {
        GameGoal* g = _goal.Get();
        if (!g) return;
        _isGoalMet = g->CheckIfGoalIsMet();
        if (!_isGoalMet) return;
        if (OnGoalMet.HasSubscribers()) OnGoalMet.Invoke();
    }
    const RoundContext* round = round_.Get();
    RoundLevelController* level = round ? round->level() : nullptr;
    if (!level) return;
    level->BoostFinalTrainIfPossible();
    if (level->CheckIfAllTrainsExited()) level->EndGameRound(EndGameReason::FINISHED_GOAL);
}

}  // namespace sy
