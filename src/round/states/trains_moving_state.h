#pragma once
// TrainsMovingState: the round states in which trains move (Game, Game_Tutorial, WaitForCrash) and the
// relay of those states' update and late update to the round's trains' events (TrainsRound::moving). Only the
// top state gets update events, so every train updates once per frame while one of these is on top and not at
// all under a pause, a paused tutorial or a post-game state. It also tells listeners when the round
// enters or leaves the moving states; a change between two moving states tells nothing.
//
// The held tutorial state's update is relayed too, for the trains that must keep checking their path while
// a tutorial holds the round.
//
// The relays live between Connect and Disconnect (the level controller holds them while it lives, for its
// round's trains); trains join and leave the relay's events on their own, so a relay with no train
// listening raises nothing.
#include <array>

#include "engine/event/event.h"
#include "round/states/game_state_manager.h"

namespace sy {

class TrainsRound;
struct TrainsMovingEvents;

class TrainsMovingState {
  public:
    using GameState = GameStateManager::GameState;

    static constexpr std::array<GameState, 3> states{GameState::Game, GameState::Game_Tutorial,
                                                     GameState::WaitForCrash};

    static bool IsMovingState(GameState state);

    /// Subscribes the relays of `trains` to the state stack's events, and tells the trains when
    /// `stack`, the round's state stack (null: none), enters or leaves the moving states. False (nothing
    /// held) without a state manager; a second call while connected changes nothing.
    static bool Connect(TrainsRound& trains, GameStateManager* stack);
    static void Disconnect();
    static bool IsConnected();

    /// Raises the entered/exited events of `moving` for a change of the top state from `previous` to `next`.
    static void HandleOnGameStateChanged(TrainsMovingEvents& moving, GameState previous, GameState next);
};

}  // namespace sy
