#pragma once
// ObjectiveSystemNotifications: the notification for when every objective slot will be full again, and
// the one for the earliest custom (event) objective.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "services/notification_settings.h"

namespace sy {

/// What the objective system tells the notifications (its subsystem sets the source).
struct ObjectiveNotificationState {
    struct CustomDistributor {
        bool scheduleNotifications = false;
        std::optional<DateTime> earliestObjectiveTime;  // UTC
        std::string notificationAction;                 // texts, already translated
        std::string notificationBody;
    };
    bool objectivesFull = false;
    DateTime utcTimeObjectivesWillBeFull;
    std::vector<CustomDistributor> customDistributors;
};

struct ObjectiveSystemNotifications {
    NotificationSettings objectiveNotifications;
    NotificationSettings customObjectiveNotifications;

    /// The objective system's state; nothing while it does not exist.
    static inline std::function<std::optional<ObjectiveNotificationState>()> objectiveState;

    bool ShowNotificationsForObjectives() const;
    void ScheduleObjectiveNotifications() const;
    void ScheduleCustomObjectiveNotifications(const ObjectiveNotificationState& state) const;
};

}  // namespace sy
