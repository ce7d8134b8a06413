/*
 * Turns an authored notification and a moment of the game clock into a call to
 * NotificationController. The UTC entry point converts and forwards to the local-time one, which
 * shifts the moment to the device clock, resolves both texts and applies the time rules. Any
 * failed check ends the send without an exception, so one unusable notification doesn't stop the
 * caller from placing others.
 */
#include "services/notification_settings.h"

#include <chrono>

#include <fmt/args.h>
#include <nlohmann/json.hpp>

#include "core/time/zintu_time.h"
#include "core/utils/string_utils.h"
#include "engine/log/log.h"
#include "services/android_notifications.h"
#include "services/notification_controller.h"

namespace sy {
namespace {

// The game clock's moment as the device clock shows it (the platform fires by the device clock).
DateTime ToDeviceTime(const DateTime& corrected) {
    // With an offset of 90 seconds, 12:00:00 on the game clock becomes 12:01:30 here.
    const double offset = ZintuTime::Clock().OffsetSeconds();
    return corrected + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(offset));
}

// Without arguments the text is returned untouched, so braces in it stay literal. A text that
// doesn't fit its arguments, such as "{1}" with one argument, comes back unformatted instead of
// throwing.
std::string Format(const std::string& text, const std::vector<std::string>& args) {
    if (args.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& a : args)
        store.push_back(a);
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

// An empty key never reaches textOf and gives nothing. Tags are stripped after formatting, so
// those brought in by arguments go too.
std::optional<std::string> NotificationSettings::Text(const std::string& key,
                                                      const std::vector<std::string>& args) {
    if (key.empty()) return std::nullopt;
    const std::optional<std::string> text = textOf ? textOf(key) : std::optional<std::string>(key);
    if (!text) return std::nullopt;
    return StringUtils::StripRichTextTags(Format(*text, args));
}

void NotificationSettings::SendNotificationAtUTC(const DateTime& utc,
                                                 const std::vector<std::string>& args) const {
    SendNotificationAtLocalTime(utc.ToLocalTime(), args);
}

void NotificationSettings::SendNotificationAtLocalTime(const DateTime& local,
                                                       const std::vector<std::string>& args) const {
    // Shifted first, because both comparisons below are against the device's own time.
    DateTime moment = ToDeviceTime(local.ToLocalTime());
    const auto title = Text(notificationAction(), args);
    const auto body = Text(notificationBody(), args);
    if (!title || !body) {
        engine::Log::Warning("Notification ignored - invalid strings action:{0} body:{1}",
                             notificationAction(), notificationBody());
        return;
    }
    const DateTime now = AndroidNotifications::DeviceNow();
    // Tested before the minimum delay, so a past moment is dropped even under DELAY_BY_MINUTES. A
    // moment equal to now passes.
    if (moment < now) {
        engine::Log::Warning("Not showing note because it is scheduled in the past ({0}): {1} --- {2}",
                             moment.ToString(), notificationAction(), notificationBody());
        return;
    }
    // With a minimum of 10 minutes at 12:00, a moment of 12:04 is dropped under SKIP_NOTIFICATION
    // and otherwise moved to 12:10; 12:10 itself stays as it is.
    const DateTime earliest = now + std::chrono::minutes(minimimMinutesInFuture);
    if (moment < earliest) {
        if (minTimePolicy == BeforeMinTimePolicy::SKIP_NOTIFICATION) return;
        moment = earliest;
    }
    NotificationController::SendNotificationsLocalTime(moment, *title, *body, notificationSoundFileName,
                                                       actionWhenReceived);
}

// Missing keys give 0 or an empty text; a value of an unconvertible type, or a j that isn't an
// object, makes value() throw.
void from_json(const nlohmann::json& j, NotificationSettings& s) {
    s.minimimMinutesInFuture = j.value("minimimMinutesInFuture", 0);
    s.minTimePolicy = static_cast<BeforeMinTimePolicy>(j.value("minTimePolicy", 0));
    s.iOS_noteAction = j.value("iOS_noteAction", "");
    s.iOS_noteBody = j.value("iOS_noteBody", "");
    s.android_noteAction = j.value("android_noteAction", "");
    s.android_noteBody = j.value("android_noteBody", "");
    s.actionWhenReceived = static_cast<NotificationAction>(j.value("actionWhenReceived", 0));
    s.notificationSoundFileName = j.value("notificationSoundFileName", "");
}

}  // namespace sy
