/*
 * Decides by polling whether the focused factory has gained a key or a connection. Each check
 * compares a fresh snapshot with the one the connections window kept, so the component holds no
 * progress of its own.
 */
#include "tutorials/mapsteps/tutorial_step_component_port_slots_tut_step.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "mapscreens/factory/factory_connections_window.h"
#include "shipments/factory_snapshot.h"
#include "shipments/map_location_factory.h"
#include "tutorials/mapsteps/tutorial_map_step_reading.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponent_PortSlotsTutStep);

void TutorialStepComponent_PortSlotsTutStep::Read(const engine::FieldReader& r) {
    r.Read("HasAnyKeys", HasAnyKeys);
    r.Read("HasAnySlots", HasAnySlots);
}

bool TutorialStepComponent_PortSlotsTutStep::IsFinished() const {
    // The cast gives null both for no focused location and for one that is not a factory, and
    // either finishes the step.
    const auto* factory = dynamic_cast<const MapLocationFactory*>(tutorial_map_steps::FocusedLocation());
    if (!factory) return true;
    const FactoryConnectionsWindow* window = engine::FindObjectOfType<FactoryConnectionsWindow>(true);
    const FactorySnapshot* before = window ? window->GetOgSnapshot(*factory) : nullptr;
    if (!before) return false;  // the window has not opened for it: nothing gained yet
    const FactorySnapshot now = factory->GetSnapshot();
    // Only an increase counts: from 2 keys to 3 finishes, while 2 to 2 does not. With both
    // settings on, either gain is enough.
    if (HasAnyKeys && now.totalUnlockedKeys() > before->totalUnlockedKeys()) return true;
    if (HasAnySlots && now.currentConnections() > before->currentConnections()) return true;
    return false;
}

}  // namespace sy
