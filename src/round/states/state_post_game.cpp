/*
 * Carries the round through the start of its post-game states. PostGame waits for the end of its
 * frame and then asks the state stack for the next state. StateCountCargo does the same from
 * CargoCountScreen, but when FinishWithoutScreen is called, and tallies the level's stats first.
 */
#include "round/states/state_post_game.h"

#include "core/utils/action_utils.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "round/states/round_count_up_screen.h"

namespace sy {

SY_REGISTER_COMPONENT(StatePostGame);
SY_REGISTER_COMPONENT(StateCountCargo);
SY_REGISTER_COMPONENT(StateCompleteObjectives);
SY_REGISTER_COMPONENT(StateReward);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void StatePostGame::Start() {
    GameStateManager::SubscribeToEvent(GameState::PostGame, EventToSubscribe::EventEnter, this,
                                       &StatePostGame::OnEnter);
}

void StatePostGame::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::PostGame, EventToSubscribe::EventEnter, this,
                                           &StatePostGame::OnEnter);
}

// The routine waits for the end of the frame before it pushes, so listeners of OnPostGameEntered
// run while PostGame is still the current step, although the routine is started first.
void StatePostGame::OnEnter() {
    engine::StartRoutine(*this, MoveOnAtEndOfFrame());
    ActionUtils::CallSafe(OnPostGameEntered);
}

// The manager is fetched after the wait and tested, since it may have gone by the end of the
// frame.
engine::Routine StatePostGame::MoveOnAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (GameStateManager* m = GameStateManager::instance()) m->PushNextPostGameState(GameState::PostGame);
}

// Results are tallied before the next state is pushed, so that state finds them finished. Stats
// already marked `hasFinished` are not tallied again, yet the state still moves on. While a change
// is pending the push is left out, though the tally has been made.
void StateCountCargo::FinishWithoutScreen() {
    const RoundContext* round = RoundContext::Beside(*this);
    if (!round) return;
    // A count-up screen tallies the round and hands on itself.
    if (const RoundCountUpScreen* screen = round->countUpScreen(); screen && screen->DrivesCargoCount())
        return;
    if (LevelStats* stats = round->levelStats(); stats && !stats->hasFinished)
        stats->TallyEarningsAndFinishLevel();
    // The state stack beside this state on the round's root.
    if (GameStateManager* gsm = gameObject().GetComponent<GameStateManager>())
        if (!gsm->IsChangingState()) gsm->PushNextPostGameState(GameState::CargoCountScreen);
}

// OnEnter is empty, so entering CargoCountScreen does not finish the count by itself: either the
// screen or a call to FinishWithoutScreen has to.
void StateCountCargo::Start() {
    GameStateManager::SubscribeToEvent(GameState::CargoCountScreen, EventToSubscribe::EventEnter, this,
                                       &StateCountCargo::OnEnter);
}

void StateCountCargo::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::CargoCountScreen, EventToSubscribe::EventEnter, this,
                                           &StateCountCargo::OnEnter);
}

}  // namespace sy
