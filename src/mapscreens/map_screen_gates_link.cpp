#include "mapscreens/map_screen_gates_link.h"

#include "engine/app/application.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/trader/map_screen_gates.h"

namespace sy {

void MapScreenGatesLink::Install() {
    MapScreenGates::mapTutorialRunning = [] { return State_MapTutorial::IsTutorialRunning(); };
    MapScreenGates::allBridgesCommitted = [] {
        const TileBridgeController* bridges = TileBridgeController::instance();
        return !bridges || bridges->AreAllBridgesCommitted();
    };
    MapScreenGates::layoutValidForTrade = [] { return MapTileEditMode::IsCurrentLayoutValidForTrade(); };
}

void MapScreenGatesLink::Uninstall() {
    MapScreenGates::Reset();
}

namespace {

[[maybe_unused]] const bool kMapScreenGatesLinkRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { MapScreenGatesLink::Install(); });

}  // namespace
}  // namespace sy
