/*
 * Turns the round's tutorial events into game states, input and pace. Each step picks the playing
 * or the paused tutorial state and says whether input is allowed; the state's focus event then
 * applies that choice through UpdateFocus. The first step normally pushes a tutorial state, later
 * steps change it, and the end of the tutorial pops it. The static flag follows the current step,
 * for the save activity to read.
 */
#include "round/states/state_game_tutorial.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/spawning/game_pace.h"
#include "round/states/game_state_manager.h"
#include "round/states/round_save_play_activity.h"

namespace sy {

SY_REGISTER_COMPONENT(StateGameTutorial);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

bool StateGameTutorial::IsTutorialRunning() {
    const GameStateManager* m = GameStateManager::instance();
    return m && (m->IsInState(GameState::Game_Tutorial) || m->IsInState(GameState::Game_Tutorial_Paused));
}

void StateGameTutorial::Start() {
    // Both tutorial states share one handler, since input depends on the step and not on which
    // state has focus. A step with allowGameToPlay false and allowGameInput true runs in
    // Game_Tutorial_Paused with input on.
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial, EventToSubscribe::EventGainedFocus, this,
                                       &StateGameTutorial::UpdateFocus);
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventGainedFocus,
                                       this, &StateGameTutorial::UpdateFocus);
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(RoundContext::Beside(*this))) {
        tutorialEvents_ += tutorials->OnTutorialStarted.Subscribe(
            [this](const std::string& t) { HandleTutorialStarted(t); });
        tutorialEvents_ += tutorials->OnStepStarted.Subscribe(
            [this](const std::string& t, const TutorialStep& s) { HandleStepStarted(t, s); });
        tutorialEvents_ += tutorials->OnStepFinished.Subscribe(
            [this](const std::string& t, const TutorialStep& s) { HandleStepFinished(t, s); });
        tutorialEvents_ += tutorials->OnTutorialFinished.Subscribe(
            [this](const std::string& t) { HandleTutorialFinished(t); });
    }
}

void StateGameTutorial::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial, EventToSubscribe::EventGainedFocus, this,
                                           &StateGameTutorial::UpdateFocus);
    GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial_Paused,
                                           EventToSubscribe::EventGainedFocus, this,
                                           &StateGameTutorial::UpdateFocus);
    tutorialEvents_.Clear();
    // The tutorial name and the flag are cleared here as well, for a round that goes before its
    // tutorial has finished.
    TutorialInProgress.clear();
    IsCurrentlyPlaying = false;
}

void StateGameTutorial::UpdateFocus() {
    const RoundContext* round = RoundContext::Beside(*this);
    RoundInput* input = round ? round->input() : nullptr;
    if (!input) return;
    if (enableInputOnFocused) {
        input->SetInputEnabled(true);
    } else {
        input->CancelInput();
        input->SetInputEnabled(false);
    }
}

void StateGameTutorial::HandleTutorialStarted(const std::string& tutorial) {
    TutorialInProgress = tutorial;
}

void StateGameTutorial::HandleStepStarted(const std::string& tutorial, const TutorialStep& step) {
    // Must be set before the state changes below, because gaining focus runs UpdateFocus, which
    // reads it.
    enableInputOnFocused = step.allowGameInput;
    const GameState wanted =
        step.allowGameToPlay ? GameState::Game_Tutorial : GameState::Game_Tutorial_Paused;
    IsCurrentlyPlaying = step.allowGameToPlay;
    RoundSavePlayActivity::Install();

    if (GameStateManager* m = GameStateManager::instance(); m && GameStateManager::IsReady()) {
        if (IsTutorialRunning()) {
            if (m->IsInState(wanted)) {
                // The state stays as it is, so this step's input setting is applied directly
                // instead of through a focus event.
                UpdateFocus();
            } else {
                m->ChangeState(wanted);
            }
        } else if (m->IsChangingState()) {
            // With a transition already under way, the wanted state is handed to OverridePushState
            // in place of an ordinary push.
            m->OverridePushState(wanted);
        } else {
            m->PushState(wanted);
        }
    }

    if (step.clearActiveBoosts) {
        const RoundContext* round = RoundContext::Beside(*this);
        if (RoundBoosts* boosts = round ? round->boosts() : nullptr) boosts->ForceEndAllBoosts();
    }
    // The scale is keyed by the tutorial's name, which HandleStepFinished uses to take it off
    // again. A pace of 0 or less leaves the game's pace alone, and both handlers make the same
    // test so that scaling and unscaling stay paired.
    if (step.gamepace > 0.0f) GamePace::Scale(tutorial, step.gamepace);
    if (step.overrideSpawning) step.overrideSpawning();
}

void StateGameTutorial::HandleStepFinished(const std::string& tutorial, const TutorialStep& step) {
    if (step.gamepace > 0.0f) GamePace::Unscale(tutorial);
}

void StateGameTutorial::HandleTutorialFinished(const std::string& /*tutorial*/) {
    // One pop is enough however many steps ran, as steps after the first change the state instead
    // of pushing another. When no step brought up a tutorial state, nothing is popped and the
    // round's own state is left in place.
    if (IsTutorialRunning()) {
        if (GameStateManager* m = GameStateManager::instance()) m->PopState();
    }
    TutorialInProgress.clear();
    IsCurrentlyPlaying = false;
}

}  // namespace sy
