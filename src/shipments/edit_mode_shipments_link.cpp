#include "shipments/edit_mode_shipments_link.h"

#include <vector>

#include "engine/app/application.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "tiles/editmode/map_tile_edit_mode.h"

namespace sy {

void EditModeShipmentsLink::Install() {
    MapTileEditMode::anyShipmentPathBroken = [] {
        const WorldMapShipmentVisualization* trains = WorldMapShipmentVisualization::instance();
        return trains && trains->AreAnyShipmentTrainsBroken();
    };
    MapTileEditMode::cellsUnderRunningShipments = [] {
        std::vector<MapCoord> cells;
        if (const WorldMapShipmentVisualization* trains = WorldMapShipmentVisualization::instance())
            for (const WorldMapShipmentTrain* train : trains->GetActiveTrains())
                if (const auto& journey = train->GetShipmentData())
                    for (const MapCoord cell : journey->GetLockedTiles())
                        cells.push_back(cell);
        return cells;
    };
}

void EditModeShipmentsLink::Uninstall() {
    MapTileEditMode::anyShipmentPathBroken = nullptr;
    MapTileEditMode::cellsUnderRunningShipments = nullptr;
}

namespace {

[[maybe_unused]] const bool kRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { EditModeShipmentsLink::Install(); });

}  // namespace
}  // namespace sy
