/*
 * Turns the round's input and the static playing flag on when Game gains focus and off when it
 * loses it. Both changes come through focus events subscribed in Start, and the save activity
 * reads the flag by reference.
 */
#include "round/states/state_game.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/states/game_state_manager.h"
#include "round/states/round_save_play_activity.h"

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
    // The flag is static and outlives this object. Left true by a round destroyed while in focus,
    // it would go on reporting a game in play.
    IsGameCurrentlyPlaying = false;
}

RoundInput* StateGame::Input() const {
    const RoundContext* round = RoundContext::Beside(*this);
    return round ? round->input() : nullptr;
}

void StateGame::OnGainedFocus() {
    if (RoundInput* input = Input()) input->SetInputEnabled(true);
    IsGameCurrentlyPlaying = true;
    // Installing does nothing before the progression is initialised, so repeating it at each focus
    // gain reaches one that came up later.
    RoundSavePlayActivity::Install();
}

void StateGame::OnLostFocus() {
    if (RoundInput* input = Input()) {
        // Input under way is cancelled before input is switched off.
        input->CancelInput();
        input->SetInputEnabled(false);
    }
    IsGameCurrentlyPlaying = false;
}

}  // namespace sy
