/*
 * Picks the first and last events worth announcing from the factory forecast, then places each
 * long-term reminder. An unset forecastEvents counts as no events, and the reminders are placed
 * regardless.
 */
#include "services/shipment_notifications.h"

#include <chrono>

namespace sy {

void ShipmentNotifications::ScheduleShipmentNotifications() const {
    DoShipmentNotifications(forecastEvents ? forecastEvents() : std::vector<FactoryEventForecast>{});
    for (const LongTermNotification& note : longTermNotes) {
        DoDaysLayerNotification(note.dayXDaysLater, note.dayXnoteTime, note.dayXNotification);
    }
}

void ShipmentNotifications::DoShipmentNotifications(const std::vector<FactoryEventForecast>& events) const {
    using Type = FactoryEventForecast::Type;
    // Both point into events. With notifyWhenPartiallyFull set, earliest may be a first-slot
    // event, but latestFull is always a full location; on equal times the one listed first stays.
    const FactoryEventForecast* earliest = nullptr;
    const FactoryEventForecast* latestFull = nullptr;
    for (const FactoryEventForecast& e : events) {
        if (e.type == Type::LocationFull) {
            if (!earliest || e.utcTime < earliest->utcTime) earliest = &e;
            if (!latestFull || e.utcTime > latestFull->utcTime) latestFull = &e;
        } else if (e.type == Type::FactoryFirstSlotFull && notifyWhenPartiallyFull) {
            if (!earliest || e.utcTime < earliest->utcTime) earliest = &e;
        }
    }
    // Partial events alone send nothing. With the default 300 minutes, 08:00 and 13:00 give both
    // notifications, while 08:00 and 12:59 give only the last. A lone full event has a gap of 0,
    // so it is not announced twice.
    if (latestFull && earliest) {
        const auto gap =
            std::chrono::duration<double, std::ratio<60>>(latestFull->utcTime - earliest->utcTime);
        if (gap.count() >= onlyFireFirstIfTimeGapIsMoreThanMinutes) {
            firstFactoryFullNotification.SendNotificationAtUTC(earliest->utcTime,
                                                               {earliest->locationDisplayName});
        }
    }
    if (latestFull) {
        lastFactoryFullNotification.SendNotificationAtUTC(latestFull->utcTime,
                                                          {latestFull->locationDisplayName});
    }
}

void ShipmentNotifications::DoDaysLayerNotification(int daysLater, const LocalTime& timeOfDay,
                                                    const NotificationSettings& note) const {
    DateTime at = timeOfDay.GetNextTimeInUTC();
    // Whole days are added to the next occurrence of that time; zero or a negative count leaves it
    // unchanged.
    if (daysLater > 0) at = at + std::chrono::days(daysLater);
    note.SendNotificationAtUTC(at);
}

}  // namespace sy
