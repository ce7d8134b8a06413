#pragma once
// ShipmentUpdateBlocker: holds the world map's shipments still while one of its states is active (the
// screens that take the whole map over). It hands the shipment controller of its scene the test once the
// controller exists; when the state ends the next frame catches the whole time up, as the trains run on
// calendar time.
//
// Fields (World scene): "blockUpdateDuringStates" (state names).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "mapscreens/states/multi_state_update_listener.h"

namespace engine {
class FieldReader;
}

namespace sy {

class ShipmentController;

class ShipmentUpdateBlocker : public engine::Behaviour {
  public:
    ShipmentUpdateBlocker() = default;
    ShipmentUpdateBlocker(const ShipmentUpdateBlocker& other)
        : Behaviour(other), blockUpdateDuringStates(other.blockUpdateDuringStates) {}

    MultiStateUpdateListener blockUpdateDuringStates;
    void Read(const engine::FieldReader& r);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Ref<ShipmentController> installedOn_;
};

}  // namespace sy
