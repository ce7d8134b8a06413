/*
 * Passes a click on the train's model to its HurryTap, if the train still exists.
 */
#include "shipments/maptrains/world_map_auto_shipment_train_hurry_tap.h"

#include "shipments/maptrains/world_map_auto_shipment_train.h"

namespace sy {

void WorldMapAutoShipmentTrainHurryTap::OnPointerClick(engine::ui::PointerEventData&) {
    if (WorldMapAutoShipmentTrain* t = train.Get()) t->HurryTap();
}

}  // namespace sy
