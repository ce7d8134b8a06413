/*
 * Reacts to the round entering PreGame, through handlers held on the state stack from Start to
 * OnDestroy. The update handler is empty; the work is done once, on entry.
 */
#include "round/states/state_pre_game.h"

#include "core/utils/action_utils.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(StatePreGame);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void StatePreGame::Start() {
    GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventEnter, this,
                                       &StatePreGame::OnEnter);
    GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventUpdate, this,
                                       &StatePreGame::OnUpdate);
}

void StatePreGame::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventEnter, this,
                                           &StatePreGame::OnEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventUpdate, this,
                                           &StatePreGame::OnUpdate);
}

// Listeners of OnPreGameEnter run first, and only then are the objectives told to stop opening new
// ones. Without a context beside this component neither happens; with a context that has no
// objectives the event is still raised.
void StatePreGame::OnEnter() {
    RoundContext* round = RoundContext::Beside(*this);
    if (round) ActionUtils::CallSafe(round->stateEvents().OnPreGameEnter);
    if (RoundObjectives* objectives = round ? round->objectives() : nullptr)
        objectives->PreventOpeningNewObjectives();
}

}  // namespace sy
