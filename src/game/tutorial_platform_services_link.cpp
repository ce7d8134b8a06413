/*
 * Fills three callbacks of the tutorials' shared events: asking for notification permission,
 * telling whether such a request may be made, and asking for a rating. The controller instances
 * are looked up at each call, so Install can run before they exist.
 */
#include "game/tutorial_platform_services_link.h"

#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "game/platform/rate_the_app_controller.h"
#include "services/alert_result.h"
#include "services/ios_notifications.h"
#include "services/notification_controller.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

void TutorialPlatformServicesLink::Install(TutorialRunnerEvents& events) {
    events.requestNotifications = [](int noteType) {
        NotificationController* notes = NotificationController::instance();
        // The type only picks the word for the log, 1 for objectives and any other value for
        // ports; the request itself is the same.
        engine::Log::Info("Tutorial asks for notification permission ({0})",
                          noteType == 1 ? "objectives" : "ports");
        if (!notes) {
            engine::Log::Warning("No notification controller: the permission request is dropped");
            return;
        }
        if (NotificationController::UserRejectedNotificationRequest()) {
            engine::Log::Info("The player refused notifications before: not asked again");
            return;
        }
        notes->AllowNotifications(AlertResult::Success);
        engine::Log::Info("Notification permission granted");
    };
    events.notificationsMayBeRequested = [](std::int64_t seconds) {
        // Either registration is enough to answer no, however long ago the last request was.
        if (NotificationController::HasRegisteredForNotifications() ||
            iOSNotifications::IsRegisteredForNotifications())
            return false;
        const TimeSpan since = ZintuTime::UtcNow() - NotificationController::TimeLastRequestedNotifications();
        // The wait must be exceeded, not just reached: with seconds at 3600, a request made
        // exactly one hour ago still gives false.
        return since > std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
    };
    events.askForRating = [] {
        RateTheAppController* rating = RateTheAppController::instance();
        engine::Log::Info("Tutorial asks for a rating");
        if (rating) rating->AskForRating();
    };
}
}  // namespace sy
