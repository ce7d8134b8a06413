// How rounds are joined to the world map: the boot's first-start check reads the save and launches
// cities' rounds through RoundLauncher; the Game scene builds its round once it has loaded; each finished
// round returns to the World scene, and the tiles received during a round are shown arriving in the
// drawer by the next world map. A round asked for on the command line (--level) is the headless runner's
// and is left to it. The game's assembly installs the flow at start-up.
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/return_to_map_after_score.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/round_tiles_for_map.h"
#include "mapscreens/save_first_start_state.h"
#include "mapscreens/states/state_tiles_from_game.h"
#include "round/assembly/round_assembly.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "tiles/received/track_tile_notification.h"

namespace sy {
namespace {

bool RoundFromCommandLine() {
    return !engine::Application::commandLine().level.empty();
}

}  // namespace

void RoundLauncher::InstallRoundFlow(RoundTutorials* tutorials) {
    LoadToGameplayIfWanted::SetFirstStartState(std::make_shared<SaveFirstStartState>(tutorials));
    LoadToGameplayIfWanted::SetRoundLaunch(std::make_shared<RoundLauncher>());
    TrackTileNotification::queueTilesForMap = State_TilesFromGame::QueueTilesForMap;
    // Lives as long as the process: the flow is installed once, at start-up.
    static engine::Subscription gameLoaded;
    gameLoaded = LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([](Scenes scene) {
        if (scene != Scenes::Game || RoundFromCommandLine()) return;
        if (GameStateManager::instance() || !LevelController::HasStaticLaunchConfiguration()) return;
        RoundAssembly::Build();
    });
}

void RegisterReturnToMapPart() {
    RoundAssembly::RegisterPart("ReturnToMapAfterScore", RoundAssembly::NEXT_ROUND_AFTER_SCORE,
                                [](engine::GameObject& round) {
                                    if (!RoundFromCommandLine()) round.AddComponent<ReturnToMapAfterScore>();
                                });
}

void RegisterTilesForMapPart() {
    RoundAssembly::RegisterPart("TilesForMap", RoundAssembly::NEXT_ROUND_AFTER_SCORE + 1,
                                [](engine::GameObject& round) {
                                    if (!RoundFromCommandLine()) round.AddComponent<RoundTilesForMap>();
                                });
}

}  // namespace sy
