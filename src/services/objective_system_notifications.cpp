/*
 * Schedules the objective notifications from a snapshot supplied by the objectiveState callback.
 * Full slots or an absent snapshot mean nothing is placed, event objectives included.
 */
#include "services/objective_system_notifications.h"

#include "services/android_notifications.h"

namespace sy {
namespace {

// An unset callback would throw when called, so it counts as no state.
std::optional<ObjectiveNotificationState> State() {
    return ObjectiveSystemNotifications::objectiveState ? ObjectiveSystemNotifications::objectiveState()
                                                        : std::nullopt;
}

}  // namespace

bool ObjectiveSystemNotifications::ShowNotificationsForObjectives() const {
    const auto state = State();
    return state && !state->objectivesFull;
}

void ObjectiveSystemNotifications::ScheduleObjectiveNotifications() const {
    const auto state = State();
    if (!state || state->objectivesFull) return;
    const DateTime deviceUtcNow = AndroidNotifications::DeviceNow().ToUniversalTime();
    // A refill time already past skips only this notification; the custom one below is still
    // considered.
    if (!(state->utcTimeObjectivesWillBeFull < deviceUtcNow)) {
        objectiveNotifications.SendNotificationAtUTC(state->utcTimeObjectivesWillBeFull);
    }
    ScheduleCustomObjectiveNotifications(*state);
}

void ObjectiveSystemNotifications::ScheduleCustomObjectiveNotifications(
    const ObjectiveNotificationState& state) const {
    const ObjectiveNotificationState::CustomDistributor* first = nullptr;
    for (const auto& d : state.customDistributors) {
        if (!d.scheduleNotifications || !d.earliestObjectiveTime) continue;
        // The strict comparison keeps the distributor listed first when two times are equal.
        if (!first || *d.earliestObjectiveTime < *first->earliestObjectiveTime) first = &d;
    }
    if (!first) return;
    const DateTime deviceUtcNow = AndroidNotifications::DeviceNow().ToUniversalTime();
    if (*first->earliestObjectiveTime < deviceUtcNow) return;
    // The distributor's translated texts travel as arguments {0} and {1}, so the authored texts
    // must contain those placeholders for them to show.
    customObjectiveNotifications.SendNotificationAtLocalTime(
        first->earliestObjectiveTime->ToLocalTime(), {first->notificationAction, first->notificationBody});
}

}  // namespace sy
