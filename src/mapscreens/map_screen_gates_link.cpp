#include "mapscreens/map_screen_gates_link.h"

#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/trader/map_screen_gates.h"
#include "worldmap/map_city_data.h"

namespace sy {

void MapScreenGatesLink::Install() {
    MapScreenGates::mapTutorialRunning = [] { return State_MapTutorial::IsTutorialRunning(); };
    MapScreenGates::allBridgesCommitted = [] {
        const TileBridgeController* bridges = TileBridgeController::instance();
        return !bridges || bridges->AreAllBridgesCommitted();
    };
    MapScreenGates::layoutValidForTrade = [] { return MapTileEditMode::IsCurrentLayoutValidForTrade(); };
    // The same phase in which the map start lays the starting layout again: fewer than two locations
    // recorded as connected.
    MapScreenGates::startingTilesNeeded = [] {
        const auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
        return cities && cities->CountAllConnectedLocations() < 2;
    };
}

void MapScreenGatesLink::Uninstall() {
    MapScreenGates::Reset();
}

namespace {

[[maybe_unused]] const bool kMapScreenGatesLinkRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { MapScreenGatesLink::Install(); });

}  // namespace
}  // namespace sy
