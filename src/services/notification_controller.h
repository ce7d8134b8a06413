/*
 * Declares the meeting point of the notification code: it holds the authored groups, the request
 * texts and the accessors for the player's answer. NotificationSettings resolves texts and time,
 * then hands each finished notification to the static SendNotificationsLocalTime. The answer
 * accessors, the clearing and the placing are static and need no instance, while asking the player
 * and scheduling everything work on the fields of a live controller.
 */
#pragma once
// NotificationController: asks the player for permission to send notifications, remembers the answer,
// clears every notification while the game is active and places them all afresh when it goes to the
// background or quits.
#include <cstdint>
#include <memory>
#include <string>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "services/alert_result.h"
#include "services/notification_action.h"
#include "services/objective_system_notifications.h"
#include "services/shipment_notifications.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NotificationController : public SingletonBehaviour<NotificationController> {
  public:
    static constexpr const char* kResourceName = "NotificationController";
    static constexpr const char* ENABLED_KEY = "AndroidHasEnabledNotifications";
    static constexpr const char* REJECTED_KEY = "UserRejectedNotificationRequest";
    static constexpr const char* LAST_REQUEST_KEY = "LAST_NOTIFICATION_REQ_TIME";
    static constexpr int ANDROID_NOTE_ID = 1;
    static constexpr engine::Color32 DEFAULT_COLOUR{130, 180, 252, 255};

    // One value for each request message below: the port message and the objective message.
    enum class NotificationType : std::int32_t { PORT_NOTIFICATION = 0, OBJECTIVE_NOTIFICATION = 1 };

    // Static, so one event serves the whole program and outlives any single controller.
    static inline engine::Event<> OnNotificationsEnabled;

    // Both groups start null, so code must check them before use until something has filled them.
    std::shared_ptr<ShipmentNotifications> shipmentNotifications;
    std::shared_ptr<ObjectiveSystemNotifications> objectiveNotifications;
    // The request's texts, by localisation key.
    std::string notificationRequestTitle = "UI_Notif_Request_Title";
    std::string notificationRequestCancel = "UI_Notif_Request_Later";
    std::string notificationRequestAccept = "UI_Notif_Request_Allow";
    std::string portNotificationRequestMessage = "UI_Notif_Request_Ports";
    std::string objectiveNotificationRequestMessage = "UI_Notif_Request_Objectives";
    // Starts as DEFAULT_COLOUR but belongs to the instance, so it can differ from the constant.
    engine::Color32 androidNotificationColour = DEFAULT_COLOUR;
    std::string schedule;

    static bool AndroidHasEnabledNotifications();
    static void SetAndroidHasEnabledNotifications(bool enabled);
    static bool UserRejectedNotificationRequest();
    static void SetUserRejectedNotificationRequest(bool rejected);
    static DateTime TimeLastRequestedNotifications();
    static void SetTimeLastRequestedNotifications(const DateTime& utc);
    static bool HasBeenSevenDaysSinceLastRequest();
    // Reads the same answer as AndroidHasEnabledNotifications, so the two can't disagree.
    static bool HasRegisteredForNotifications() { return AndroidHasEnabledNotifications(); }
    // Constant: no state or earlier answer makes this false.
    static bool CanRegisterForNotifications() { return true; }

    void PerformRequestNotifications(NotificationType type);
    void ForceRequestNotifications(NotificationType type);
    void AllowNotifications(AlertResult result);
    std::string GetRequstMessage(NotificationType type) const;

    void ScheduleAllNotifications();
    // Static, so clearing works without a live controller; ScheduleAllNotifications needs one.
    static void ClearAllNotifications();
    static void OnApplicationWillQuit();
    static engine::Color32 GetColour();
    /// "schedule": the resource path of the authored notifications (a NotificationSchedule).
    void Read(const engine::FieldReader& r);
    /// Places one notification at a device-clock local time.
    static void SendNotificationsLocalTime(const DateTime& deviceLocal, const std::string& title,
                                           const std::string& text, const std::string& sound,
                                           NotificationAction action);

  protected:
    // Protected overrides of the base class's hooks; outside code can't call them through this
    // type.
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace sy
