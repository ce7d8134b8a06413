#pragma once
// NotificationSettings: the authored description of one local notification, and the rules that turn a
// moment of the game clock into a placed notification (texts present, not in the past, not too soon).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/time/date_utils_date_time.h"
#include "services/notification_action.h"

namespace sy {

enum class BeforeMinTimePolicy : std::int32_t { DELAY_BY_MINUTES = 0, SKIP_NOTIFICATION = 1 };

struct NotificationSettings {
    int minimimMinutesInFuture = 0;
    BeforeMinTimePolicy minTimePolicy = BeforeMinTimePolicy::DELAY_BY_MINUTES;
    std::string iOS_noteAction;
    std::string iOS_noteBody;
    std::string android_noteAction;
    std::string android_noteBody;
    NotificationAction actionWhenReceived = NotificationAction::NONE;
    std::string notificationSoundFileName;

    /// The text of a text key, or nothing when the key is unknown. Until the game's text tables exist
    /// every non-empty key stands for itself.
    static inline std::function<std::optional<std::string>(const std::string& key)> textOf;

    /// The title key of the running platform (the desktop uses the Android pair).
    const std::string& notificationAction() const { return android_noteAction; }
    const std::string& notificationBody() const { return android_noteBody; }

    /// A moment of the game clock in UTC, placed at its local time.
    void SendNotificationAtUTC(const DateTime& utc, const std::vector<std::string>& args = {}) const;
    void SendNotificationAtLocalTime(const DateTime& local, const std::vector<std::string>& args = {}) const;

    /// The key's text formatted with the arguments ("{0}", "{1}", …) and without rich-text tags.
    static std::optional<std::string> Text(const std::string& key, const std::vector<std::string>& args);
};

void from_json(const nlohmann::json& j, NotificationSettings& s);

}  // namespace sy
