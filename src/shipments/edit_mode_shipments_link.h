#pragma once
// Tells the map's edit mode about the shipments on the map: a layout is not valid while some shipment
// train has lost its path, and the tiles under the running shipments may not be moved. The game's map
// assembly joins the World scene's shipment trains to its map context.
#include "engine/object/ref.h"

namespace sy {

class MapContext;
class WorldMapShipmentVisualization;

struct EditModeShipmentsLink {
    /// Fills the shipment hooks of the context's edit mode from `trains` (answering "none" once it is gone).
    static void Install(MapContext& context, engine::Ref<WorldMapShipmentVisualization> trains);
};

}  // namespace sy
