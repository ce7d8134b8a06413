/*
 * Installs two callbacks that the edit mode can call later. Each one looks the train view up
 * afresh through its captured Ref, so the answers follow the trains on the map at that moment and
 * nothing is cached.
 */
#include "shipments/edit_mode_shipments_link.h"

#include <vector>

#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "tiles/map_context.h"

namespace sy {

void EditModeShipmentsLink::Install(MapContext& context, engine::Ref<WorldMapShipmentVisualization> trains) {
    MapEditModeHooks& hooks = context.editModeHooks;
    hooks.anyShipmentPathBroken = [trains] {
        const WorldMapShipmentVisualization* shown = trains.Get();
        return shown && shown->AreAnyShipmentTrainsBroken();
    };
    hooks.cellsUnderRunningShipments = [trains] {
        // A train without shipment data adds nothing, and a cell locked by two journeys is listed
        // twice.
        std::vector<MapCoord> cells;
        if (const WorldMapShipmentVisualization* shown = trains.Get())
            for (const WorldMapShipmentTrain* train : shown->GetActiveTrains())
                if (const auto& journey = train->GetShipmentData())
                    for (const MapCoord cell : journey->GetLockedTiles())
                        cells.push_back(cell);
        return cells;
    };
}

}  // namespace sy
