/*
 * Sees a finished round out through game state events and the scene loader. Each update of the
 * cargo count state ends the count at once; entering the score screen either leaves the exit to
 * the player or starts a timed return. The pre-load event does the leaving work, so the city and
 * the save are handled in one place whichever way the load was started.
 */
#include "mapscreens/return_to_map_after_score.h"

#include "core/boot/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_post_game.h"
#include "tiles/round_to_map_handover.h"
#include "worldmap/city_location.h"

namespace sy {
namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void ReturnToMapAfterScore::Start() {
    GameStateManager::SubscribeToEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                       &ReturnToMapAfterScore::OnCargoCountUpdate);
    GameStateManager::SubscribeToEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter, this,
                                       &ReturnToMapAfterScore::OnScoreScreenEnter);
    preLoad_ = LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes scene) { OnLeavingRound(scene); });
}

void ReturnToMapAfterScore::OnDestroy() {
    preLoad_ = {};
    // These repeat the state, event and method given in Start; an entry left behind would still
    // hold a pointer to this destroyed component.
    GameStateManager::UnsubscribeFromEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                           &ReturnToMapAfterScore::OnCargoCountUpdate);
    GameStateManager::UnsubscribeFromEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter, this,
                                           &ReturnToMapAfterScore::OnScoreScreenEnter);
}

void ReturnToMapAfterScore::OnCargoCountUpdate() {
    // It sits on the round's root, beside the round's states.
    if (auto* count = gameObject().GetComponent<StateCountCargo>()) count->FinishWithoutScreen();
}

void ReturnToMapAfterScore::OnScoreScreenEnter() {
    // A second entry into the score screen must not start a second timed return.
    if (leaving_) return;
    // The score screen's own buttons take the player on; a run without a window has nobody to press them
    // (unless the automated player does first), so the round still leaves by itself there.
    if (const engine::World* world = engine::World::Current();
        world && world->Find("ScoreScreen") && !engine::Application::isHeadless())
        return;
    leaving_ = true;
    engine::StartRoutine(*this, ReturnToMap());
}

void ReturnToMapAfterScore::OnLeavingRound(Scenes scene) {
    const GameStateManager* states = GameStateManager::instance();
    // Scene loads are announced in other states too; a load that starts outside the score screen
    // neither sets a focus nor saves here.
    if (!states || !states->IsInState(GameState::ScoreScreen)) return;
    if (scene == Scenes::World && handover_) {
        const LevelLaunchConfig& played = LevelController::StaticLaunchConfiguration();
        // A launch location that is null or not a CityLocation makes the cast null, and the map is
        // then given no city to focus.
        if (const auto* city = dynamic_cast<const CityLocation*>(played.CityLocation().get()))
            handover_->FocusWhenMapOpens(city->coordinate);
    }
    // The save is written whatever scene comes next, while the focus above is set only for World.
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->Save();
}

engine::Routine ReturnToMapAfterScore::ReturnToMap() {
    engine::WaitRealSeconds wait{SECONDS_ON_SCORE_SCREEN};
    co_await wait;
    if (LoadingBarDisplay::IsChangingScene()) co_return;  // a button on the score screen was quicker
    LoadingBarDisplay::LoadScene(Scenes::World);
}

}  // namespace sy
