/*
 * Connects three game events and two platform queries to the RateTheAppController. Each handler
 * looks the controller up when its event fires, so one made after Install is still reached, and an
 * event without one is ignored.
 */
#include "game/rate_the_app_triggers_link.h"

#include "game/platform/rate_the_app_controller.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/map_state_events.h"
#include "tiles/player_tile_bank.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

void RateTheAppTriggersLink::Install() {
    // Live as long as the process.
    static engine::SubscriptionSet triggers;
    // A filled set marks that Install has run. Without this test a second call would pass each
    // event to the controller twice.
    if (!triggers.Empty()) return;
    RateTheAppController::isOnline = [] { return UIPlatformHooks::NetworkReachable(); };
    RateTheAppController::isAutomatedPlayerRunning = [] { return UIPlatformHooks::AutoPlayRunning(); };
    triggers += MapProgressEvents::OnEndLevelUpAnimation.Subscribe([] {
        if (RateTheAppController* rate = RateTheAppController::instance()) rate->OnEndLevelUpAnimation();
    });
    triggers += MapStateEvents::OnMapStateGainedFocus.Subscribe([] {
        if (RateTheAppController* rate = RateTheAppController::instance()) rate->OnMapStateGainedFocus();
    });
    triggers += PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe([](const auto&) {
        if (RateTheAppController* rate = RateTheAppController::instance()) rate->OnPlayerReceivedNewTiles();
    });
}
}  // namespace sy
