#include "game/auto_play_running_link.h"

#include "autoplay/auto_play_controller.h"
#include "game/platform/rate_the_app_controller.h"
#include "services/ads_helper.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

namespace {

bool AutoPlayIsRunning() {
    return AutoPlayController::IsRunning;
}

}  // namespace

void AutoPlayRunningLink::Install() {
    AdsHelper::isAutomatedPlayerRunning = AutoPlayIsRunning;
    RateTheAppController::isAutomatedPlayerRunning = AutoPlayIsRunning;
    UIPlatformHooks::Get().autoPlayRunning = AutoPlayIsRunning;
}

void AutoPlayRunningLink::Uninstall() {
    AdsHelper::isAutomatedPlayerRunning = nullptr;
    RateTheAppController::isAutomatedPlayerRunning = nullptr;
    UIPlatformHooks::Get().autoPlayRunning = nullptr;
}

}  // namespace sy
