#pragma once
// iOSNotifications: the notification registration the game reads, and sharing of files and texts. On the
// desktop notifications go through AndroidNotifications; sharing a file opens its folder.
#include <string>

#include "core/time/date_utils_date_time.h"
#include "services/notification_action.h"

namespace sy {

class iOSNotifications {
  public:
    static constexpr const char* REGISTERED_KEY = "RegisteredForNotifications";

    static void RegisterNotificationService() {}
    static bool IsRegisteredForNotifications();
    static void SendNotificationsLocalTime(const DateTime& localTime, const std::string& action,
                                           const std::string& body, const std::string& sound,
                                           NotificationAction noteAction);
    static NotificationAction GetNotificationAction() { return NotificationAction::NONE; }
    static void ClearNotifications() {}
    /// Opens the folder holding the file with the desktop's file manager (no shell); the link is unused.
    static void ShareFile(const std::string& filePath, const std::string& subject, const std::string& message,
                          const std::string& link);
    /// Nothing on the desktop: it has no share dialog.
    static void ShareMessage(const std::string&) {}
};

}  // namespace sy
