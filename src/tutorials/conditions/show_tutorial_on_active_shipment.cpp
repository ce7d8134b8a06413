#include "tutorials/conditions/show_tutorial_on_active_shipment.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/map_state_events.h"
#include "shipments/controller/shipment_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnActiveShipment);

void ShowTutorialOnActiveShipment::Awake() {
    // Listens from creation, so the focus the map state raises as it starts is not missed.
    focus_ = MapStateEvents::OnMapStateGainedFocus.Subscribe([this] { HandleMapStateGainedFocus(); });
}

void ShowTutorialOnActiveShipment::HandleMapStateGainedFocus() {
    const ShipmentController* shipments = ShipmentController::instance();
    if (shipments && !shipments->ActiveShipments().empty()) AttemptShowTutorial();
}

}  // namespace sy
