/*
 * Hooks into two game states: the cargo count is finished from its own update, and entering the
 * score screen starts a routine that waits, works out the round after the one just played and
 * loads it. The finished city and level come from LevelController's static launch configuration.
 */
#include "mapscreens/next_round_after_score.h"

#include "engine/log/log.h"
#include "mapscreens/round_launcher.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_post_game.h"
#include "worldmap/city_location.h"

namespace sy {
namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void NextRoundAfterScore::Start() {
    GameStateManager::SubscribeToEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                       &NextRoundAfterScore::OnCargoCountUpdate);
    GameStateManager::SubscribeToEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter, this,
                                       &NextRoundAfterScore::OnScoreScreenEnter);
}

void NextRoundAfterScore::OnDestroy() {
    // Each call must match one in Start, state, event and method alike, or the manager keeps a
    // handler of a destroyed component.
    GameStateManager::UnsubscribeFromEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                           &NextRoundAfterScore::OnCargoCountUpdate);
    GameStateManager::UnsubscribeFromEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter, this,
                                           &NextRoundAfterScore::OnScoreScreenEnter);
}

void NextRoundAfterScore::OnCargoCountUpdate() {
    StateCountCargo::FinishWithoutScreen();
}

void NextRoundAfterScore::OnScoreScreenEnter() {
    // Never reset, so one component starts at most one next round, even if the score screen is
    // entered again.
    if (leaving_) return;
    leaving_ = true;
    engine::StartRoutine(*this, StartNextRound());
}

engine::Routine NextRoundAfterScore::StartNextRound() {
    engine::WaitRealSeconds wait{SECONDS_ON_SCORE_SCREEN};
    co_await wait;
    const LevelLaunchConfig& played = LevelController::StaticLaunchConfiguration();
    const auto* city = dynamic_cast<const CityLocation*>(played.CityLocation().get());
    const LevelData* level = played.GetLevelData().get();
    if (!city || !level) {
        engine::Log::Warning("The finished round was not a city's round: no next round");
        co_return;
    }
    // LoadGame runs only after Prepare has succeeded. With no next round, or a failed Prepare, the
    // routine ends and the score screen stays.
    if (const std::optional<RoundLauncher::Round> next = RoundLauncher::RoundAfter(*city, *level);
        next && RoundLauncher::Prepare(*next))
        RoundLauncher::LoadGame();
}

}  // namespace sy
