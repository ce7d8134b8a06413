#pragma once
// AndroidNotifications: the notification bridge. It places and cancels the game's local notifications
// through the engine's notification service (the desktop's while the game runs) and remembers, under a
// stored settings key, the queue ids it placed so that a later run can cancel them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "engine/math/types.h"

namespace sy {

class AndroidNotifications {
  public:
    static constexpr const char* NOTIF_ICON = "app_icon";
    static constexpr const char* SAVED_NOTIFS_KEY = "SCHEDULED_NOTIFICATIONS";

    enum class NotificationExecuteMode : std::int32_t { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

    struct LocalNotification {
        /// A notification with the defaults and the next queue id.
        explicit LocalNotification(int notificationId);

        int queueID = 0;
        int id = 0;
        DateTime fireDate;  // device-clock local time
        bool repeat = false;
        TimeSpan repeatTime{0};
        std::string alertAction;
        std::string alertBody;
        std::string alertIcon;
        std::string alertSound;
        engine::Color32 alertBackingColor{255, 255, 255, 255};
        bool useVibration = false;
        bool useLights = true;
        NotificationExecuteMode executionMode = NotificationExecuteMode::Inexact;

        /// Strictly later than the device's local time now.
        bool IsScheduledAheadOfNow() const;
        /// Milliseconds from now to the fire date, whole seconds only.
        std::int64_t GetFireDelay() const;
        std::int64_t GetRepeatDelay() const;
        /// red × 65536 + green × 256 + blue (alpha dropped).
        std::int32_t GetColor() const;
        bool IsRepeating() const { return repeat; }
        std::string ToString() const;
    };

    static void ScheduleNotification(const LocalNotification& notification);
    /// Cancels the stored queue ids (also those of an earlier run), then everything, and forgets them.
    static void ClearNotifications();
    static int GetNextAlarmQueueID();

    static const std::vector<LocalNotification>& scheduledNotifications();
    /// A fresh run: queue ids from 1, nothing remembered in memory (tests).
    static void ResetRun();

    /// The device clock's local time now (not the corrected game clock).
    static DateTime DeviceNow();
};

}  // namespace sy
