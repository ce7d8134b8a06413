#include "objectives/calculators/shipment_objective_calculator.h"

#include "shipments/controller/shipment_controller.h"
#include "shipments/shipment_in_transit.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

using T = ObjectiveType;

void ShipmentObjectiveCalculator::ObjectiveOpened() {
    subscriptions_ +=
        ShipmentInTransit::OnCompletedJourney().Subscribe([this](ShipmentInTransit& s) { HandleArrived(s); });
    subscriptions_ += ShipmentController::OnDeliveryOpened().Subscribe(
        [this](ShipmentInTransit& s) { HandleDispatched(s); });
}

void ShipmentObjectiveCalculator::HandleDispatched(const ShipmentInTransit& shipment) {
    if (!shipment.shipmentData) return;
    const ShipmentData& data = *shipment.shipmentData;
    if (row().cargoType.IsValid() && (!data.cargo || !row().DoesCargoMatch(*data.cargo))) return;
    const auto at = [](const std::shared_ptr<const CityLocation>& city, MapCoord coord) {
        return city && city->coordinate == coord;
    };
    if (row().objective == T::GBL_DISPATCH_TO_C_) {
        if (at(row().targetLocation, data.destination)) xProgress() = 1;
    } else if (at(row().fromLocation, shipment.origin)) {
        switch (row().objective) {
            case T::DISPATCH_X_TOTAL_FREIGHT:
            case T::DISPATCH_X_TOTAL_FREIGHT_TO_C_:
                ++xProgress();
                break;
            case T::GBL_DISPATCH_FROM_C1_TO_C2:
                if (at(row().targetLocation, data.destination)) xProgress() = 1;
                break;
            default:
                break;
        }
    }
    CheckIfComplete();
}

void ShipmentObjectiveCalculator::HandleArrived(const ShipmentInTransit& shipment) {
    if (!shipment.shipmentData) return;
    const ShipmentData& data = *shipment.shipmentData;
    if (row().cargoType.IsValid() && (!data.cargo || !row().DoesCargoMatch(*data.cargo))) return;
    const auto at = [](const std::shared_ptr<const CityLocation>& city, MapCoord coord) {
        return city && city->coordinate == coord;
    };
    const bool toHome = at(row().fromLocation, data.destination);
    switch (row().objective) {
        case T::GBL_SHIP_FROM_C1_TO_C2:
            if (at(row().fromLocation, shipment.origin) && at(row().targetLocation, data.destination))
                xProgress() = 1;
            break;
        case T::RECEIVE_X_TOTAL_FREIGHT_FROM_C_:
            if (toHome && at(row().targetLocation, shipment.origin)) ++xProgress();
            break;
        case T::RECEIVE_X_TOTAL_FREIGHT:
            if (toHome) ++xProgress();
            break;
        default:
            break;
    }
    CheckIfComplete();
}

}  // namespace sy::objectives
