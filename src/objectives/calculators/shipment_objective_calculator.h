#pragma once
// ShipmentObjectiveCalculator: shipments that arrive (a journey completed): to home (100), to home from C
// (101), from home to C (200, once); and shipments dispatched: from home (110 and 111, whatever their
// destination), from home to C (201, once), to C from anywhere (202, once). Each counted shipment adds one
// whatever it carries; a shipment whose cargo the row does not accept is not looked at.
#include "objectives/calculators/objective_calculator.h"

namespace sy {
class ShipmentInTransit;
}

namespace sy::objectives {

class ShipmentObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;
    void HandleArrived(const ShipmentInTransit& shipment);
    void HandleDispatched(const ShipmentInTransit& shipment);

  protected:
    bool IsCompleted() override { return xProgress() >= row().X; }
    void ObjectiveOpened() override;
};

}  // namespace sy::objectives
