/*
 * Moves the round in and out of Pause on the shared state stack and silences its sound effects
 * meanwhile. PauseGame and ResumeGame are static and do the stack change and the sounds; the
 * component hears Pause's enter, exit and update events from Start until OnDestroy. OnGamePaused
 * and OnGameResumed are raised from those events, so they follow the stack and not the caller.
 */
#include "round/states/state_pause.h"

#include "core/utils/action_utils.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(StatePause);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// Each guard returns before anything has changed, so a refused pause leaves both the stack and the
// sounds alone. Because Game must be on top, a second call while Pause covers it does nothing. A
// null `round` skips the tutorial and crash checks and the sounds, but the state is still pushed.
void StatePause::PauseGame(const RoundContext* round) {
    if (!GameStateManager::IsReady()) return;
    GameStateManager* m = GameStateManager::instance();
    if (!m->IsTopState(GameState::Game) || m->IsChangingState()) return;
    if (const RoundTutorials* tutorials = RoundContext::TutorialsOf(round);
        tutorials && tutorials->IsTutorialQueued())
        return;
    if (const RoundCrashLives* lives = round ? round->crashLives() : nullptr;
        lives && lives->HasExceededAllowedCrashes())
        return;
    m->PushState(GameState::Pause);
    if (RoundSounds* sounds = round ? round->sounds() : nullptr) sounds->PauseAllSoundEffects();
}

void StatePause::ResumeGame(const RoundContext* round) {
    if (!GameStateManager::IsReady()) return;
    GameStateManager* m = GameStateManager::instance();
    if (!m->IsInState(GameState::Pause)) return;
    m->PopState();
    if (RoundSounds* sounds = round ? round->sounds() : nullptr) sounds->ResumeAllSoundEffects();
}

void StatePause::Start() {
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                       &StatePause::OnEnter);
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                       &StatePause::OnExit);
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventUpdate, this,
                                       &StatePause::OnUpdate);
}

// State, event, owner and method here repeat those in Start; a handler added there needs its
// counterpart here.
void StatePause::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                           &StatePause::OnEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                           &StatePause::OnExit);
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventUpdate, this,
                                           &StatePause::OnUpdate);
}

// Coming back to the foreground (`paused` false) does not resume: the round stays paused until
// ResumeGame. The block is a counter, so after two DisallowPausing calls one AllowPausing leaves
// it at 1 and still blocks.
void StatePause::OnApplicationPause(bool paused) {
    if (!paused || allowPauseStack > 0 || !GameStateManager::IsReady()) return;
    if (GameStateManager::instance()->IsTopState(GameState::Game)) PauseGame(RoundContext::Beside(*this));
}

void StatePause::OnEnter() {
    if (RoundContext* round = RoundContext::Beside(*this))
        ActionUtils::CallSafe(round->stateEvents().OnGamePaused);
}

void StatePause::OnExit() {
    if (RoundContext* round = RoundContext::Beside(*this))
        ActionUtils::CallSafe(round->stateEvents().OnGameResumed);
}

// The context is looked up when the delay has passed, not when the key goes down. ResumeGame
// checks the stack again at that moment, so it does nothing if Pause has already gone.
void StatePause::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::Key::Escape))
        GameObjectUtils::ExecuteAfterDelay(*this, BACK_KEY_RESUME_DELAY,
                                           [this] { ResumeGame(RoundContext::Beside(*this)); });
}

}  // namespace sy
