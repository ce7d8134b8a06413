#pragma once
// ShipmentEvents: when each factory's stacks will first and last be full, forecast from its routes' saved
// timings, for local notifications and the factory label's countdown. It reads and changes nothing.
#include <vector>

#include "core/time/date_utils_date_time.h"

namespace sy {

class FactoryLocation;

struct ShipmentEvents {
    enum class EventType {
        LocationFull = 0,
        FactoryFirstSlotFull = 1,
        TrainBroken = 2,
        EventTrainArrived = 3
    };

    struct ShipmentEvent {
        ShipmentEvent(EventType type, DateTime time, const FactoryLocation* where)
            : eventTime(time), eventType(type), location(where) {}
        static ShipmentEvent FactoryFull(const FactoryLocation* l, DateTime t) {
            return {EventType::LocationFull, t, l};
        }
        static ShipmentEvent FactoryFirstSlotFull(const FactoryLocation* l, DateTime t) {
            return {EventType::FactoryFirstSlotFull, t, l};
        }
        static ShipmentEvent EventTrainArrived(const FactoryLocation* l, DateTime t) {
            return {EventType::EventTrainArrived, t, l};
        }
        DateTime eventTime;
        EventType eventType;
        const FactoryLocation* location;
    };

    /// True when at least one valid route with a loop time forecasts a time.
    static bool GetFirstAndLastStackFillTimeForFactory(const FactoryLocation& factory, DateTime& firstFull,
                                                       DateTime& lastFull);
    /// For every factory in order: its full time, then its first-stack time when that differs.
    static std::vector<ShipmentEvent> GetShipmentEventsForFactory(
        const std::vector<FactoryLocation*>& factories);
    /// The same for the factories of the World scene.
    static std::vector<ShipmentEvent> GetShipmentEventsForFactory();
};

}  // namespace sy
