/*
 * Installs a test on the shipment controller that reports whether one of the listed states is
 * active. Update keeps looking until a controller exists, and OnDestroy takes the test off again.
 */
#include "mapscreens/shipments/shipment_update_blocker.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "shipments/controller/shipment_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(ShipmentUpdateBlocker);

void ShipmentUpdateBlocker::Read(const engine::FieldReader& r) {
    if (r.Has("blockUpdateDuringStates"))
        for (const std::string& name : r.Get<std::vector<std::string>>("blockUpdateDuringStates"))
            blockUpdateDuringStates.states.emplace_back(name);
}

void ShipmentUpdateBlocker::Update() {
    // The controller is made by the factories' set-up after the scene has started.
    ShipmentController* controller = ShipmentController::instance();
    // Does nothing more once installed, but a different controller instance gets the test as well.
    if (!controller || installedOn_.Get() == controller) return;
    installedOn_ = controller;
    // The test holds a Ref instead of a plain pointer, so it answers false once the blocker is
    // gone.
    controller->blockUpdate = [self = engine::Ref<ShipmentUpdateBlocker>(this)] {
        const ShipmentUpdateBlocker* b = self.Get();
        return b && b->blockUpdateDuringStates.IsActive();
    };
}

void ShipmentUpdateBlocker::OnDestroy() {
    if (ShipmentController* controller = installedOn_.Get()) controller->blockUpdate = nullptr;
}

}  // namespace sy
