/*
 * Places local notifications through the platform service and keeps two records of them: the full
 * list in memory for this run, and their queue ids in the settings for the next.
 * ScheduleNotification adds to both, and ClearNotifications empties both. Because saving
 * overwrites the stored ids with this run's list, a new run has to clear before it schedules, or
 * the earlier run's ids are lost.
 */
#include "services/android_notifications.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/time/zintu_time.h"
#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"

namespace sy {
namespace {

struct RunState {
    int alarmId = 0;
    std::vector<AndroidNotifications::LocalNotification> scheduled;
};

RunState& run() {
    static RunState state;  // queue ids restart with every run
    return state;
}

void SaveQueueIds() {
    std::vector<int> ids;
    for (const auto& n : run().scheduled) {
        // A notification object scheduled twice keeps its queue id, so the id is stored once.
        if (std::find(ids.begin(), ids.end(), n.queueID) == ids.end()) ids.push_back(n.queueID);
    }
    engine::Settings::Main().SetString(AndroidNotifications::SAVED_NOTIFS_KEY, nlohmann::json(ids).dump());
    // Saved at once, so the ids are handed to the settings store even if the run ends abruptly
    // afterwards.
    engine::Settings::Main().Save();
}

}  // namespace

DateTime AndroidNotifications::DeviceNow() {
    return ZintuTime::Clock().DeviceUtcNow().ToLocalTime();
}

// Each construction from an id uses up a queue id, even if the notification is never scheduled;
// copies share the original's.
AndroidNotifications::LocalNotification::LocalNotification(int notificationId)
    : queueID(GetNextAlarmQueueID()), id(notificationId) {}

bool AndroidNotifications::LocalNotification::IsScheduledAheadOfNow() const {
    return fireDate > DeviceNow();
}

std::int64_t AndroidNotifications::LocalNotification::GetFireDelay() const {
    // The cast drops the fraction before scaling: 90.7 seconds ahead gives 90000, and less than
    // one second ahead gives 0.
    return std::chrono::duration_cast<std::chrono::seconds>(fireDate - DeviceNow()).count() * 1000;
}

std::int64_t AndroidNotifications::LocalNotification::GetRepeatDelay() const {
    return repeat ? std::chrono::duration_cast<std::chrono::seconds>(repeatTime).count() * 1000 : 0;
}

std::int32_t AndroidNotifications::LocalNotification::GetColor() const {
    // Packs the channels as 0xRRGGBB; the default white gives 255 × 65536 + 255 × 256 + 255 =
    // 16777215.
    return alertBackingColor.r * 65536 + alertBackingColor.g * 256 + alertBackingColor.b;
}

std::string AndroidNotifications::LocalNotification::ToString() const {
    return fmt::format("[AndroidNotification [{3}] action:{0} body:{1} time: {2}]", alertAction, alertBody,
                       fireDate.ToString(), id);
}

int AndroidNotifications::GetNextAlarmQueueID() {
    return ++run().alarmId;
}

const std::vector<AndroidNotifications::LocalNotification>& AndroidNotifications::scheduledNotifications() {
    return run().scheduled;
}

void AndroidNotifications::ResetRun() {
    run() = RunState{};
}

void AndroidNotifications::ScheduleNotification(const LocalNotification& n) {
    // A fire date equal to now is refused too. The check comes before anything is recorded, so a
    // skipped notification leaves no id behind.
    if (!n.IsScheduledAheadOfNow()) {
        engine::Log::Warning(
            "ScheduleNotification({0}) skipped because it's in scheduled the past: {1} vs now: {2}",
            n.ToString(), n.fireDate.ToString(), DeviceNow().ToString());
        return;
    }
    run().scheduled.push_back(n);
    engine::PlacedNotification placed;
    placed.queueId = n.queueID;
    placed.id = n.id;
    placed.delay = std::chrono::milliseconds(n.GetFireDelay());
    placed.title = n.alertAction;
    placed.body = n.alertBody;
    placed.icon = n.alertIcon;
    placed.sound = n.alertSound;
    placed.colour = static_cast<std::uint32_t>(n.GetColor());
    placed.repeating = n.IsRepeating();
    placed.repeatEvery = std::chrono::milliseconds(n.GetRepeatDelay());
    engine::PlatformServices::Notifications().Place(placed);
    SaveQueueIds();
}

void AndroidNotifications::ClearNotifications() {
    const std::string stored = engine::Settings::Main().GetString(SAVED_NOTIFS_KEY, "");
    if (!stored.empty()) {
        // Bad text must not throw here: nesting is checked before parsing, and with exceptions off
        // a failed parse yields a discarded value, which is not an array and so ends in the
        // warning below.
        const auto ids = engine::JsonTextCheck::NestingError(stored)
                             ? nlohmann::json()
                             : nlohmann::json::parse(stored, nullptr, false);
        // All or nothing: one entry that is not an integer stops every cancel by id. An empty list
        // passes and cancels nothing.
        bool allInts = ids.is_array();
        if (allInts) {
            for (const auto& v : ids)
                allInts = allInts && v.is_number_integer();
        }
        if (allInts) {
            for (const auto& v : ids)
                engine::PlatformServices::Notifications().Cancel(v.get<int>());
        } else {
            engine::Log::Warning("Stored setting {0} is not a list of ids: '{1}'; nothing cancelled by id",
                                 SAVED_NOTIFS_KEY, stored);
        }
    }
    engine::Log::Info("NotificationPlugin.{0}()", "CancelAll");
    // Runs whether or not the stored ids could be read.
    engine::PlatformServices::Notifications().CancelAll();
    run().scheduled.clear();
    // The list is empty by now, so this stores "[]" and replaces any unreadable text.
    SaveQueueIds();
}

}  // namespace sy
