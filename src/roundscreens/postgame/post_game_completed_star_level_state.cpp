/*
 * Decides on entry whether the all-stars state is shown or passed over. Start subscribes OnEnter,
 * which either hands this object to the listeners of enteredCollectStarsState, who must call
 * FinishState later, or finishes by itself. Bind has to supply the statistics and the state
 * manager first: without them no stars are reported and FinishState does nothing.
 */
#include "roundscreens/postgame/post_game_completed_star_level_state.h"

#include "engine/assets/type_registry.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameCompletedStarLevelState);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void PostGameCompletedStarLevelState::Start() {
    GameStateManager::SubscribeToEvent(GameState::PostGameCompletedStarLevel, EventToSubscribe::EventEnter,
                                       this, &PostGameCompletedStarLevelState::OnEnter);
}

void PostGameCompletedStarLevelState::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::PostGameCompletedStarLevel,
                                           EventToSubscribe::EventEnter, this,
                                           &PostGameCompletedStarLevelState::OnEnter);
}

bool PostGameCompletedStarLevelState::ShouldShowStartState() const {
    const LevelStats* stats = stats_.Get();
    return stats && stats->DidAchieveAllStars(true);
}

void PostGameCompletedStarLevelState::OnEnter() {
    // With no listener nobody would call FinishState and the state would stay on top, so it is
    // then passed over even when all stars were collected.
    if (ShouldShowStartState() && enteredCollectStarsState.HasSubscribers()) {
        enteredCollectStarsState.Invoke(*this);
        return;
    }
    engine::StartRoutine(*this, FinishNextFrame());
}

engine::Routine PostGameCompletedStarLevelState::FinishNextFrame() {
    co_await engine::NextFrame{};
    FinishState();
}

void PostGameCompletedStarLevelState::FinishState() {
    GameStateManager* gsm = states_.Get();
    // A call made while another state is on top is ignored, so a late one cannot push a state out
    // of turn.
    if (gsm && gsm->IsTopState(GameState::PostGameCompletedStarLevel))
        gsm->PushNextPostGameState(GameState::PostGameCompletedStarLevel);
}

}  // namespace sy
