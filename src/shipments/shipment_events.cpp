/*
 * Turns the forecasts of a factory's routes into dated events. The latest route time becomes the
 * event for the whole factory and the earliest the one for its first stack. Factories with no
 * forecast, and null entries, add nothing.
 */
#include "shipments/shipment_events.h"

#include "shipments/auto_shipment_route.h"
#include "shipments/factory_location.h"
#include "shipments/shipment_locations.h"

namespace sy {

bool ShipmentEvents::GetFirstAndLastStackFillTimeForFactory(const FactoryLocation& factory,
                                                            DateTime& firstFull, DateTime& lastFull) {
    bool any = false;
    for (const auto& route : factory.ShipmentRoutes()) {
        if (!route->IsValid() || !(route->lastCalculatedTotalJourneySeconds > 0.0f)) continue;
        const std::optional<DateTime> t = route->GetTimeAllStopsAreFull();
        if (!t) continue;
        // The flag makes the first forecast set both ends, so the caller's initial values do not
        // count; on false they stay untouched.
        if (!any || *t < firstFull) firstFull = *t;
        if (!any || *t > lastFull) lastFull = *t;
        any = true;
    }
    return any;
}

std::vector<ShipmentEvents::ShipmentEvent> ShipmentEvents::GetShipmentEventsForFactory(
    const std::vector<FactoryLocation*>& factories) {
    std::vector<ShipmentEvent> events;
    for (const FactoryLocation* f : factories) {
        DateTime first, last;
        if (!f || !GetFirstAndLastStackFillTimeForFactory(*f, first, last)) continue;
        events.push_back(ShipmentEvent::FactoryFull(f, last));
        // With one forecast both ends are equal, and a single event is enough.
        if (!(first == last)) events.push_back(ShipmentEvent::FactoryFirstSlotFull(f, first));
    }
    return events;
}

std::vector<ShipmentEvents::ShipmentEvent> ShipmentEvents::GetShipmentEventsForFactory() {
    return GetShipmentEventsForFactory(ShipmentLocations::AllFactories());
}

}  // namespace sy
