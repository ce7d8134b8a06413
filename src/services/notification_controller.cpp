/*
 * Decides when the game's notifications are waiting and handles the player's permission for them.
 * Start and every pause change clear what is waiting; going into the background or quitting then
 * schedules afresh from the shipment and objective schedules loaded in Awake. Those schedules are
 * placed only when notifications are registered. Permission runs from ForceRequestNotifications
 * through a confirm alert to AllowNotifications, which stores the answer in the settings.
 */
#include "services/notification_controller.h"

#include <algorithm>
#include <cctype>

#include "core/utils/string_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "services/alert.h"
#include "services/android_notifications.h"
#include "services/notification_schedule.h"

namespace sy {

SY_REGISTER_COMPONENT(NotificationController);
namespace {

// Goes through the device clock rather than the game clock, so request times are stored and
// compared on the same clock.
DateTime DeviceUtcNow() {
    return AndroidNotifications::DeviceNow().ToUniversalTime();
}

// "Train.WAV" -> "train": the resource names carry no ".wav" and are lower case.
std::string SoundName(std::string sound) {
    for (std::size_t at; (at = sound.find(".wav")) != std::string::npos;)
        sound.erase(at, 4);
    std::transform(sound.begin(), sound.end(), sound.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sound;
}

}  // namespace

bool NotificationController::AndroidHasEnabledNotifications() {
    return engine::Settings::Main().GetInt(ENABLED_KEY, 0) > 0;
}

void NotificationController::SetAndroidHasEnabledNotifications(bool enabled) {
    engine::Settings::Main().SetInt(ENABLED_KEY, enabled ? 1 : 0);
    // Enabling withdraws an earlier rejection, so the two flags do not contradict each other.
    // Disabling leaves the rejection flag as it was.
    if (enabled) engine::Settings::Main().SetInt(REJECTED_KEY, 0);
}

bool NotificationController::UserRejectedNotificationRequest() {
    return engine::Settings::Main().GetInt(REJECTED_KEY, 0) > 0;
}

void NotificationController::SetUserRejectedNotificationRequest(bool rejected) {
    engine::Settings::Main().SetInt(REJECTED_KEY, rejected ? 1 : 0);
}

DateTime NotificationController::TimeLastRequestedNotifications() {
    // The fallback for a player never asked lies far in the past, so the seven-day test passes on
    // any device clock set later than 8 January 2000.
    return PlayerProgression::GetDateTime(LAST_REQUEST_KEY,
                                          DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

void NotificationController::SetTimeLastRequestedNotifications(const DateTime& utc) {
    PlayerProgression::SetDateTime(LAST_REQUEST_KEY, utc);
}

bool NotificationController::HasBeenSevenDaysSinceLastRequest() {
    // Fractions of a day count and the limit is exclusive: exactly 7.0 days is still too soon,
    // 7.01 is enough.
    return TotalDays(DeviceUtcNow() - TimeLastRequestedNotifications()) > 7.0;
}

std::string NotificationController::GetRequstMessage(NotificationType type) const {
    const std::string& text = type == NotificationType::PORT_NOTIFICATION
                                  ? portNotificationRequestMessage
                                  : objectiveNotificationRequestMessage;
    // The member is used as a text key; if no text is found for it, the member itself is shown.
    // Rich text tags are stripped either way.
    return StringUtils::StripRichTextTags(NotificationSettings::Text(text, {}).value_or(text));
}

void NotificationController::PerformRequestNotifications(NotificationType type) {
    // Recorded when the alert is opened, so the request counts even if no answer ever arrives;
    // AllowNotifications moves the time forward to the answer.
    SetTimeLastRequestedNotifications(DeviceUtcNow());
    // The answer comes later, when this controller may be gone, so the callback holds a Ref and
    // looks the object up instead of capturing this.
    engine::Ref<NotificationController> self(this);
    auto text = [](const std::string& key) { return NotificationSettings::Text(key, {}).value_or(key); };
    Alert::ShowConfirmAlert(text(notificationRequestTitle), GetRequstMessage(type),
                            text(notificationRequestCancel), text(notificationRequestAccept),
                            [self](AlertResult r) {
                                if (NotificationController* c = self.Get()) c->AllowNotifications(r);
                            });
}

void NotificationController::ForceRequestNotifications(NotificationType type) {
    // Does not look at the seven-day interval; only an earlier rejection stops the request.
    if (!UserRejectedNotificationRequest()) PerformRequestNotifications(type);
}

void NotificationController::AllowNotifications(AlertResult result) {
    // Every result other than Success counts as a rejection, and so blocks later requests through
    // ForceRequestNotifications.
    if (result != AlertResult::Success) {
        SetUserRejectedNotificationRequest(true);
    } else {
        SetAndroidHasEnabledNotifications(true);
        // Invoked after the flag is stored, so listeners that read it already see notifications
        // enabled.
        OnNotificationsEnabled.Invoke();
    }
    SetTimeLastRequestedNotifications(DeviceUtcNow());
}

void NotificationController::Read(const engine::FieldReader& r) {
    r.Read("schedule", schedule);
}

void NotificationController::Awake() {
    SingletonBehaviour::Awake();
    // Loading is skipped when there is no schedule name or when both parts are already set.
    if (schedule.empty() || (shipmentNotifications && objectiveNotifications)) return;
    const std::shared_ptr<NotificationSchedule> loaded =
        engine::Resources::Load<NotificationSchedule>(schedule);
    if (!loaded) {
        engine::Log::Error(
            "NotificationController: the notifications '{0}' could not be loaded; none are placed", schedule);
        return;
    }
    // A part that is already set wins over the loaded one, so one of the two can be supplied
    // separately.
    if (!shipmentNotifications) shipmentNotifications = loaded->shipments;
    if (!objectiveNotifications) objectiveNotifications = loaded->objectives;
}

void NotificationController::Start() {
    ClearAllNotifications();
}

void NotificationController::OnApplicationPause(bool paused) {
    // Clearing on both edges matters: on pause it prevents duplicates of what is about to be
    // scheduled, and on resume it removes reminders the player no longer needs.
    ClearAllNotifications();
    if (paused) ScheduleAllNotifications();
}

void NotificationController::ClearAllNotifications() {
    AndroidNotifications::ClearNotifications();
}

void NotificationController::ScheduleAllNotifications() {
    if (!HasRegisteredForNotifications()) return;
    // Either part may be null after a failed load; it is then skipped and the other still runs.
    if (shipmentNotifications) shipmentNotifications->ScheduleShipmentNotifications();
    if (objectiveNotifications) objectiveNotifications->ScheduleObjectiveNotifications();
}

void NotificationController::OnApplicationWillQuit() {
    // Static, so it looks up the instance itself and does nothing when there is none.
    if (NotificationController* c = instance()) c->ScheduleAllNotifications();
}

engine::Color32 NotificationController::GetColour() {
    const NotificationController* c = instance();
    return c ? c->androidNotificationColour : DEFAULT_COLOUR;
}

void NotificationController::SendNotificationsLocalTime(const DateTime& deviceLocal, const std::string& title,
                                                        const std::string& text, const std::string& sound,
                                                        NotificationAction) {
    // Every notification sent here has the same id; the constructor's fresh queue id is what tells
    // them apart.
    AndroidNotifications::LocalNotification n(ANDROID_NOTE_ID);
    n.alertAction = title;
    n.alertBody = text;
    // Must be device-local time, because scheduling compares it with DeviceNow and skips anything
    // not later.
    n.fireDate = deviceLocal;
    n.alertSound = SoundName(sound);
    n.alertIcon = "notify_icon_big";
    n.alertBackingColor = GetColour();
    AndroidNotifications::ScheduleNotification(n);
}

}  // namespace sy
