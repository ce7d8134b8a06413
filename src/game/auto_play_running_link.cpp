#include "game/auto_play_running_link.h"

#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_player_runner.h"
#include "autoplay/debug_button_start_auto_player.h"
#include "engine/app/application.h"
#include "game/platform/rate_the_app_controller.h"
#include "services/ads_helper.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

namespace {

// Only the command line or a testers' build may start the automated player: while it runs, adverts count
// as watched, so a player's build must never let it start.
bool AutoPlayMayRun() {
    return engine::Application::commandLine().autoplay || DebugButtonStartAutoPlayer::IsIncludedInBuild();
}

bool AutoPlayIsRunning() {
    return AutoPlayController::IsRunning;
}

}  // namespace

void AutoPlayRunningLink::Install() {
    AutoPlayerRunner::mayStart = AutoPlayMayRun;
    AdsHelper::isAutomatedPlayerRunning = AutoPlayIsRunning;
    RateTheAppController::isAutomatedPlayerRunning = AutoPlayIsRunning;
    UIPlatformHooks::Get().autoPlayRunning = AutoPlayIsRunning;
}

void AutoPlayRunningLink::Uninstall() {
    AutoPlayerRunner::mayStart = nullptr;
    AdsHelper::isAutomatedPlayerRunning = nullptr;
    RateTheAppController::isAutomatedPlayerRunning = nullptr;
    UIPlatformHooks::Get().autoPlayRunning = nullptr;
}

}  // namespace sy
