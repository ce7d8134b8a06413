/*
 * Fills a NotificationSchedule from its authored data and registers the type as a data asset. Read
 * walks the two optional sections and passes each single notification to ReadNotification, so they
 * all follow the same field rules. Numbers that select an enumeration value and times of day are
 * checked here, and a bad one stops the load with an asset error.
 */
#include "services/notification_schedule.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(NotificationSchedule);

namespace {

// The count is one more than the highest accepted number: with 2, the values 0 and 1 pass and 2
// throws. A missing key reads as 0, the first value. An enumeration that grows needs a higher
// count at its call below.
template <typename E>
E ReadScheduleEnum(const engine::FieldReader& r, std::string_view key, int count) {
    const int value = r.Get<int>(key, 0);
    if (value < 0 || value >= count)
        throw engine::AssetError(r.file(), r.FieldPath(key), std::to_string(value) + " is out of range");
    return static_cast<E>(value);
}

}  // namespace

NotificationSettings NotificationSchedule::ReadNotification(const engine::FieldReader& r) {
    NotificationSettings s;
    r.Read("minimimMinutesInFuture", s.minimimMinutesInFuture);
    s.minTimePolicy = ReadScheduleEnum<BeforeMinTimePolicy>(r, "minTimePolicy", 2);
    r.Read("iOS_noteAction", s.iOS_noteAction);
    r.Read("iOS_noteBody", s.iOS_noteBody);
    r.Read("android_noteAction", s.android_noteAction);
    r.Read("android_noteBody", s.android_noteBody);
    s.actionWhenReceived = ReadScheduleEnum<NotificationAction>(r, "actionWhenReceived", 4);
    r.Read("notificationSoundFileName", s.notificationSoundFileName);
    return s;
}

void NotificationSchedule::Read(const engine::FieldReader& r) {
    // Without the section the pointer keeps its earlier value, null on a new schedule.
    if (r.Has("objectives")) {
        const engine::FieldReader o = r.Child("objectives");
        // Made before its optional parts are read, so a partial section still gives an object. A
        // notification left out keeps empty text keys, and NotificationSettings refuses to send
        // those.
        objectives = std::make_shared<ObjectiveSystemNotifications>();
        if (o.Has("objectiveNotifications"))
            objectives->objectiveNotifications = ReadNotification(o.Child("objectiveNotifications"));
        if (o.Has("customObjectiveNotifications"))
            objectives->customObjectiveNotifications =
                ReadNotification(o.Child("customObjectiveNotifications"));
    }
    if (r.Has("shipments")) {
        const engine::FieldReader s = r.Child("shipments");
        shipments = std::make_shared<ShipmentNotifications>();
        s.Read("notifyWhenPartiallyFull", shipments->notifyWhenPartiallyFull);
        s.Read("onlyFireFirstIfTimeGapIsMoreThanMinutes", shipments->onlyFireFirstIfTimeGapIsMoreThanMinutes);
        if (s.Has("firstFactoryFullNotification"))
            shipments->firstFactoryFullNotification =
                ReadNotification(s.Child("firstFactoryFullNotification"));
        if (s.Has("lastFactoryFullNotification"))
            shipments->lastFactoryFullNotification = ReadNotification(s.Child("lastFactoryFullNotification"));
        // Entries keep the file's order. The list starts empty on each read because the shipments
        // object was just created.
        for (const engine::FieldReader& note : s.Array("longTermNotes")) {
            ShipmentNotifications::LongTermNotification entry;
            entry.dayXNotification = ReadNotification(note.Child("dayXNotification"));
            note.Read("dayXDaysLater", entry.dayXDaysLater);
            const engine::FieldReader time = note.Child("dayXnoteTime");
            // A missing hour or minute counts as 0, so an empty time means midnight.
            const int hour = time.Get<int>("hour", 0), minute = time.Get<int>("minute", 0);
            // Checked before LocalTime is built: 23:59 passes, 24:00 throws.
            if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
                throw engine::AssetError(
                    time.file(), time.FieldPath("hour"),
                    std::to_string(hour) + ":" + std::to_string(minute) + " is no time of day");
            entry.dayXnoteTime = LocalTime(hour, minute, 0);
            shipments->longTermNotes.push_back(std::move(entry));
        }
    }
}

}  // namespace sy
