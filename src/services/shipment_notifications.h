#pragma once
// ShipmentNotifications: which factory notifications to place (the first and the last factory full) and
// the long-term reminders some days later at a time of day.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "core/time/local_time.h"
#include "services/notification_settings.h"

namespace sy {

/// One predicted factory event, as the shipments subsystem foresees it.
struct FactoryEventForecast {
    enum class Type : std::int32_t { Other = 0, LocationFull = 1, FactoryFirstSlotFull = 2 };
    Type type = Type::Other;
    DateTime utcTime;
    std::string locationDisplayName;
};

struct ShipmentNotifications {
    struct LongTermNotification {
        NotificationSettings dayXNotification;
        int dayXDaysLater = 0;
        LocalTime dayXnoteTime;
    };

    bool notifyWhenPartiallyFull = false;
    NotificationSettings firstFactoryFullNotification;
    NotificationSettings lastFactoryFullNotification;
    float onlyFireFirstIfTimeGapIsMoreThanMinutes = 300;
    std::vector<LongTermNotification> longTermNotes;

    /// The predicted factory events (the shipments subsystem sets it; empty: none).
    static inline std::function<std::vector<FactoryEventForecast>()> forecastEvents;

    bool ShowNotificationsForShipments() const { return true; }
    void ScheduleShipmentNotifications() const;
    void DoShipmentNotifications(const std::vector<FactoryEventForecast>& events) const;
    void DoDaysLayerNotification(int daysLater, const LocalTime& timeOfDay,
                                 const NotificationSettings& note) const;
};

}  // namespace sy
