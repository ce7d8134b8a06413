/*
 * Forwards the state stack's update events to the events of one round's trains. Connect subscribes
 * a relay for each moving state, one for the paused tutorial and, if given a stack, a listener for
 * changes of state; Disconnect takes them all away. The connection is kept in file-wide variables,
 * so there is one for the whole program. The relays hold a Ref to the trains and look it up at
 * each event.
 */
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
// Who the relays' actions belong to on the state stack's events (one set of relays at a time).
constexpr char RELAY_OWNER = 0;

/// Raises `pick`'s event of the round's relay while the round's trains are there.
template <typename Pick>
StateAction RelayTo(const engine::Ref<TrainsRound>& round, Pick pick) {
    // `round` is captured by value, so the relay does not depend on Connect's locals. If the
    // trains have gone by the time the event comes, nothing is raised.
    return StateAction(&RELAY_OWNER, [round, pick] {
        if (TrainsRound* r = round.Get()) pick(r->moving).Invoke();
    });
}

}  // namespace

bool TrainsMovingState::IsMovingState(GameState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// While connected, a call returns true without looking at its arguments: the relays keep serving
// the first trains. To serve another round, call Disconnect first.
bool TrainsMovingState::Connect(TrainsRound& trains, GameStateManager* stack) {
    if (connected) return true;
    const engine::Ref<TrainsRound> round(trains);
    for (GameState s : states) {
        if (!GameStateManager::SubscribeToEvent(
                s, EventToSubscribe::EventUpdate,
                RelayTo(round, [](TrainsMovingEvents& m) -> engine::Event<>& { return m.OnTrainsUpdate; }))) {
            // Undoes the subscriptions made for earlier states in this loop, so a failure leaves
            // no relay behind and `connected` stays false.
            Disconnect();
            return false;
        }
        GameStateManager::SubscribeToEvent(
            s, EventToSubscribe::EventLateUpdate,
            RelayTo(round, [](TrainsMovingEvents& m) -> engine::Event<>& { return m.OnTrainsLateUpdate; }));
    }
    // Under a paused tutorial only the trains' own tutorial pause update runs.
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                       StateAction(&RELAY_OWNER, [round] {
                                           if (TrainsRound* r = round.Get())
                                               r->parts.OnTutorialPausedUpdate.Invoke();
                                       }));
    // The round's own stack, which the relays have just joined.
    if (stack)
        stateChanged.emplace(stack->OnGameStateChanged.Subscribe([round](GameState previous, GameState next) {
            if (TrainsRound* r = round.Get()) HandleOnGameStateChanged(r->moving, previous, next);
        }));
    // Set last, after all relays are in place.
    connected = true;
    return true;
}

// The actions passed here are empty, so RELAY_OWNER is what ties them to the relays made in
// Connect. A relay added there under another state or event needs its own line here.
void TrainsMovingState::Disconnect() {
    for (GameState s : states) {
        GameStateManager::UnsubscribeFromEvent(s, EventToSubscribe::EventUpdate,
                                               StateAction(&RELAY_OWNER, {}));
        GameStateManager::UnsubscribeFromEvent(s, EventToSubscribe::EventLateUpdate,
                                               StateAction(&RELAY_OWNER, {}));
    }
    GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                           StateAction(&RELAY_OWNER, {}));
    // Dropping the subscription ends the listening to the stack's changes.
    stateChanged.reset();
    connected = false;
}

bool TrainsMovingState::IsConnected() {
    return connected;
}

// Game to Pause raises the exited event and Pause to Game the entered one. Game to WaitForCrash
// raises neither, as both are moving states, and neither does Pause to PostGame, as both are not.
void TrainsMovingState::HandleOnGameStateChanged(TrainsMovingEvents& moving, GameState previous,
                                                 GameState next) {
    const bool was = IsMovingState(previous);
    const bool is = IsMovingState(next);
    if (!was && is) moving.OnEnteredTrainsMovingState.Invoke();
    if (was && !is) moving.OnExitedTrainsMovingState.Invoke();
}

}  // namespace sy
