/*
 * Reads the stored registration flag, logs notification requests without placing them, and opens a
 * shared file's folder. Registration affects only which message SendNotificationsLocalTime logs.
 */
#include "services/ios_notifications.h"

#include <filesystem>

#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"

namespace sy {

bool iOSNotifications::IsRegisteredForNotifications() {
    // A missing key reads as 0, which counts as not registered.
    const bool registered = engine::Settings::Main().GetInt(REGISTERED_KEY, 0) > 0;
    engine::Log::Info("IsRegisteredForNotifications ? : {0}", registered);
    return registered;
}

void iOSNotifications::SendNotificationsLocalTime(const DateTime& localTime, const std::string& action,
                                                  const std::string& body, const std::string& sound,
                                                  NotificationAction) {
    if (IsRegisteredForNotifications()) {
        engine::Log::Info("Notification({0},{1},{2},{3}) - Notifications NOT supported on the platform.",
                          body, action, localTime.ToString(), sound);
    } else {
        engine::Log::Info("NOT REGISTERED FOR NOTES - Notification({0},{1},{2},{3}).", body, action,
                          localTime.ToString(), sound);
    }
}

void iOSNotifications::ShareFile(const std::string& filePath, const std::string&, const std::string&,
                                 const std::string&) {
    const auto slash = filePath.rfind('/');
    // Only '/' separates folders here. "notes.txt" gives ".", "/saves/a.txt" gives "/saves", and
    // "/a.txt" gives an empty string, which the next line turns into the root "/".
    const std::string folder = slash == std::string::npos ? std::string(".") : filePath.substr(0, slash);
    engine::PlatformServices::Shell().OpenUrl(engine::FileUrl(folder.empty() ? "/" : folder));
}

}  // namespace sy
