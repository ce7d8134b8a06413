#include "round/states/trains_moving_state.h"

#include <algorithm>
#include <optional>

#include "round/states/state_action.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using EventToSubscribe = GameStateManager::EventToSubscribe;

bool connected = false;
std::optional<engine::Subscription> stateChanged;

}  // namespace

bool TrainsMovingState::IsMovingState(GameState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

bool TrainsMovingState::Connect() {
    if (connected) return true;
    for (GameState s : states) {
        if (!GameStateManager::SubscribeToEvent(s, EventToSubscribe::EventUpdate,
                                                StateAction(&TrainsMovingState::RelayUpdate))) {
            Disconnect();
            return false;
        }
        GameStateManager::SubscribeToEvent(s, EventToSubscribe::EventLateUpdate,
                                           StateAction(&TrainsMovingState::RelayLateUpdate));
    }
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                       StateAction(&TrainsMovingState::RelayTutorialPausedUpdate));
    stateChanged.emplace(GameStateManager::OnGameStateChanged.Subscribe(
        [](GameState previous, GameState next) { HandleOnGameStateChanged(previous, next); }));
    connected = true;
    return true;
}

void TrainsMovingState::Disconnect() {
    for (GameState s : states) {
        GameStateManager::UnsubscribeFromEvent(s, EventToSubscribe::EventUpdate,
                                               StateAction(&TrainsMovingState::RelayUpdate));
        GameStateManager::UnsubscribeFromEvent(s, EventToSubscribe::EventLateUpdate,
                                               StateAction(&TrainsMovingState::RelayLateUpdate));
    }
    GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                           StateAction(&TrainsMovingState::RelayTutorialPausedUpdate));
    stateChanged.reset();
    connected = false;
}

bool TrainsMovingState::IsConnected() {
    return connected;
}

void TrainsMovingState::HandleOnGameStateChanged(GameState previous, GameState next) {
    const bool was = IsMovingState(previous);
    const bool is = IsMovingState(next);
    if (!was && is) TrainsMovingEvents::OnEnteredTrainsMovingState.Invoke();
    if (was && !is) TrainsMovingEvents::OnExitedTrainsMovingState.Invoke();
}

void TrainsMovingState::RelayUpdate() {
    TrainsMovingEvents::OnTrainsUpdate.Invoke();
}

void TrainsMovingState::RelayLateUpdate() {
    TrainsMovingEvents::OnTrainsLateUpdate.Invoke();
}

void TrainsMovingState::RelayTutorialPausedUpdate() {
    // The relay is process-wide while its state events are: it raises on the trains of the round in play.
    TrainsRound::InPlayedScene().parts.OnTutorialPausedUpdate.Invoke();
}

}  // namespace sy
