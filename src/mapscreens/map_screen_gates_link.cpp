#include "mapscreens/map_screen_gates_link.h"

#include "engine/assets/resources.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/map_city_data.h"

namespace sy {

void MapScreenGatesLink::Install(MapContext& context) {
    MapScreenGates& gates = context.screenGates;
    gates.mapTutorialRunning = [map = engine::Ref<MapContext>(&context)] {
        return MapContext::IsTutorialRunningOn(map.Get());
    };
    gates.allBridgesCommitted = [] {
        const TileBridgeController* bridges = TileBridgeController::instance();
        return !bridges || bridges->AreAllBridgesCommitted();
    };
    gates.layoutValidForTrade = [map = engine::Ref<MapContext>(&context)] {
        const MapContext* c = map.Get();
        return c && c->editSession.IsCurrentLayoutValidForTrade();
    };
    // The same phase in which the map start lays the starting layout again: fewer than two locations
    // recorded as connected.
    gates.startingTilesNeeded = [] {
        const auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
        return cities && cities->CountAllConnectedLocations() < 2;
    };
}

}  // namespace sy
