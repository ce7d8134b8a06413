/*
 * Ties the round's input and the IsGameCurrentlyPlaying flag to the focus of the Game state: both
 * go on when it gains the focus and off when it loses it. Start subscribes the two handlers and
 * OnDestroy removes them.
 */
#include "round/state_game.h"

#include "engine/assets/type_registry.h"
#include "round/game_state_manager.h"
#include "round/round_services.h"

namespace sy {

SY_REGISTER_COMPONENT(StateGame);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void StateGame::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventGainedFocus, this,
                                       &StateGame::OnGainedFocus);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventLostFocus, this,
                                       &StateGame::OnLostFocus);
}

void StateGame::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventGainedFocus, this,
                                           &StateGame::OnGainedFocus);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventLostFocus, this,
                                           &StateGame::OnLostFocus);
    // Cleared by hand because OnLostFocus, just unsubscribed, can no longer do it if the object
    // goes while Game has the focus.
    IsGameCurrentlyPlaying = false;
}

void StateGame::OnGainedFocus() {
    if (RoundInput* input = RoundInput::Current()) input->SetInputEnabled(true);
    IsGameCurrentlyPlaying = true;
}

void StateGame::OnLostFocus() {
    if (RoundInput* input = RoundInput::Current()) {
        // Input in progress is cancelled while input is still enabled, then new input is shut off.
        input->CancelInput();
        input->SetInputEnabled(false);
    }
    IsGameCurrentlyPlaying = false;
}

}  // namespace sy
