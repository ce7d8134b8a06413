// How rounds follow one another while the world map is not there: the boot's first-start check reads the
// save and launches cities' rounds through RoundLauncher; the Game scene builds its round once it has
// loaded; each finished round starts the next. A round asked for on the command line (--level) is the
// headless runner's and is left to it.
#include "core/load_to_gameplay_if_wanted.h"
#include "core/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "mapscreens/next_round_after_score.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/save_first_start_state.h"
#include "round/assembly/round_assembly.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"

namespace sy {
namespace {

bool RoundFromCommandLine() {
    return !engine::Application::commandLine().level.empty();
}

}  // namespace

void RoundLauncher::InstallRoundFlow() {
    LoadToGameplayIfWanted::SetFirstStartState(std::make_shared<SaveFirstStartState>());
    LoadToGameplayIfWanted::SetRoundLaunch(std::make_shared<RoundLauncher>());
    // Lives as long as the process: the flow is installed once, at start-up.
    static engine::Subscription gameLoaded;
    gameLoaded = LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([](Scenes scene) {
        if (scene != Scenes::Game || RoundFromCommandLine()) return;
        if (GameStateManager::instance() || !LevelController::HasStaticLaunchConfiguration()) return;
        RoundAssembly::Build();
    });
}

namespace {

[[maybe_unused]] const bool kRegisteredSeams =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { RoundLauncher::InstallRoundFlow(); });

[[maybe_unused]] const bool kRegisteredNextRound = RoundAssembly::RegisterPart(
    "NextRoundAfterScore", RoundAssembly::ROUND_VIEW, [](engine::GameObject& round) {
        if (!RoundFromCommandLine()) round.AddComponent<NextRoundAfterScore>();
    });

}  // namespace
}  // namespace sy
