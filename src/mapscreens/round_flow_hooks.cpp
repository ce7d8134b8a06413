// How rounds are joined to the world map: the boot's first-start check reads the save and launches
// cities' rounds through RoundLauncher; the Game scene builds its round once it has loaded; each finished
// round returns to the World scene, and what a round leaves for the next world map (the tiles received
// during it, which the map shows arriving in the drawer, and its city to focus) goes through the run's
// round-to-map hand-over, which the game's assembly hands the round parts here. A round asked for on the
// command line (--level) is the headless runner's and is left to it. The game's assembly installs the flow at
// start-up.
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/return_to_map_after_score.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/round_tiles_for_map.h"
#include "mapscreens/save_first_start_state.h"
#include "round/assembly/round_assembly.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "tiles/received/track_tile_notification.h"
#include "tiles/round_to_map_handover.h"

namespace sy {
namespace {

bool RoundFromCommandLine() {
    return !engine::Application::commandLine().level.empty();
}

}  // namespace

void RoundLauncher::InstallRoundFlow(RoundTutorials* tutorials) {
    LoadToGameplayIfWanted::SetFirstStartState(std::make_shared<SaveFirstStartState>(tutorials));
    LoadToGameplayIfWanted::SetRoundLaunch(std::make_shared<RoundLauncher>());
    // Lives as long as the process: the flow is installed once, at start-up.
    static engine::Subscription gameLoaded;
    gameLoaded = LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([](Scenes scene) {
        if (scene != Scenes::Game || RoundFromCommandLine()) return;
        if (GameStateManager::instance() || !LevelController::HasStaticLaunchConfiguration()) return;
        RoundAssembly::Build();
    });
}

void RegisterReturnToMapPart(RoundToMapHandover& handover) {
    RoundAssembly::RegisterPart("ReturnToMapAfterScore", RoundAssembly::NEXT_ROUND_AFTER_SCORE,
                                [&handover](engine::GameObject& round) {
                                    if (!RoundFromCommandLine())
                                        round.AddComponent<ReturnToMapAfterScore>().SetRoundToMap(&handover);
                                });
}

void RegisterTilesForMapPart(RoundToMapHandover& handover) {
    RoundAssembly::RegisterPart("TilesForMap", RoundAssembly::NEXT_ROUND_AFTER_SCORE + 1,
                                [&handover](engine::GameObject& round) {
                                    // A received-tiles window in the round's scene hands its tiles over too.
                                    if (auto* window = engine::FindObjectOfType<TrackTileNotification>(true))
                                        window->SetRoundToMap(&handover);
                                    if (!RoundFromCommandLine())
                                        round.AddComponent<RoundTilesForMap>().SetRoundToMap(&handover);
                                });
}

}  // namespace sy
