/*
 * Speeds up the running trains whose stops are not yet all full and keeps them in a list that
 * serves as the step's progress. Two event handlers slow a train as its route fills and add cargo
 * at factory stops, while IsFinished checks the list again by polling. The list holds raw
 * pointers, so it is pruned against the controller's active routes before any entry is used.
 */
#include "tutorials/mapsteps/tutorial_step_component_fast_forward_shipments.h"

#include <algorithm>

#include "core/time/zintu_time.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentFastForwardShipments);

void TutorialStepComponentFastForwardShipments::Read(const engine::FieldReader& r) {
    r.Read("trainSpeedMultiplier", trainSpeedMultiplier);
    r.Read("bonusCargoPerStop", bonusCargoPerStop);
    if (trainSpeedMultiplier <= 0.0f) r.Fail("trainSpeedMultiplier", "must be above 0");
    // A bonus of 0 is accepted and turns the extra cargo off, as the delivery handler returns
    // early for it.
    if (bonusCargoPerStop < 0) r.Fail("bonusCargoPerStop", "must be 0 or more");
}

void TutorialStepComponentFastForwardShipments::ForgetGoneTrains() const {
    const ShipmentController* controller = ShipmentController::instance();
    // Compares addresses without following them, so an entry whose train is already destroyed can
    // be tested here. With no controller the whole list goes.
    std::erase_if(hurriedTrains, [controller](const ShipmentTransitHelper* t) {
        if (!controller) return true;
        const auto& routes = controller->ActiveShipmentRoutes();
        return std::none_of(routes.begin(), routes.end(), [t](const auto& d) { return d.get() == t; });
    });
}

void TutorialStepComponentFastForwardShipments::SlowDown(ShipmentTransitHelper& train) const {
    train.SetTrainSpeedMultiplier(1.0f);
    std::erase(hurriedTrains, &train);
}

void TutorialStepComponentFastForwardShipments::StepStarted(const TutorialStepContext& /*context*/) {
    // Starting again replaces the old handlers. Otherwise each delivery would be rewarded twice.
    events_.Clear();
    events_ += ShipmentTransitHelper::OnRouteStopsAreFull().Subscribe([this](ShipmentTransitHelper& train) {
        ForgetGoneTrains();
        if (std::find(hurriedTrains.begin(), hurriedTrains.end(), &train) != hurriedTrains.end())
            SlowDown(train);
    });
    events_ += ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe(
        [this](AutoShipmentRoute& route, MapCoord stop) {
            const WorldMapLocations* registry = WorldMapLocations::instance();
            auto* factory =
                registry ? dynamic_cast<MapLocationFactory*>(registry->GetLocationAtCoord(stop)) : nullptr;
            // Stops that are not factories add nothing. With the default of 3, four factory stops
            // add 12 units of the first stop's cargo.
            if (!factory || !factory->factoryData || route.stops.empty() || bonusCargoPerStop <= 0) return;
            factory->factoryData->DeliverCargo(route.stops.front().cargo, bonusCargoPerStop);
        });
    ShipmentController* controller = ShipmentController::instance();
    if (!controller) return;
    ForgetGoneTrains();
    const DateTime now = ZintuTime::UtcNow();
    for (const auto& driver : controller->ActiveShipmentRoutes()) {
        if (!driver || driver->shipmentRoute().AreAllStopsFull()) continue;
        engine::Log::Info("Speed up train!");
        // The speed change and the position's timestamp share one `now`, so both refer to the same
        // moment.
        driver->SetTrainSpeedMultiplier(trainSpeedMultiplier, now);
        if (driver->shipmentRoute().positionData) driver->shipmentRoute().positionData->utc = now;
        // The list outlives a step, so a train may already be in it; a second entry is avoided.
        if (std::find(hurriedTrains.begin(), hurriedTrains.end(), driver.get()) == hurriedTrains.end())
            hurriedTrains.push_back(driver.get());
    }
}

bool TutorialStepComponentFastForwardShipments::IsFinished() const {
    if (!hurriedTrains.empty()) {
        ForgetGoneTrains();
        // Loops over a copy, because SlowDown erases from hurriedTrains and would invalidate the
        // loop's iterators.
        for (ShipmentTransitHelper* train : std::vector<ShipmentTransitHelper*>(hurriedTrains))
            if (train->shipmentRoute().AreAllStopsFull()) SlowDown(*train);
    }
    // If no train was hurried at the start, the step is finished on the first check.
    return hurriedTrains.empty();
}

void TutorialStepComponentFastForwardShipments::StepEnded(const TutorialStepContext& /*context*/) {
    events_.Clear();
    ForgetGoneTrains();
    // The list stays: a later step of the same asset goes on from it.
    for (ShipmentTransitHelper* train : hurriedTrains)
        train->SetTrainSpeedMultiplier(1.0f);
}

}  // namespace sy
