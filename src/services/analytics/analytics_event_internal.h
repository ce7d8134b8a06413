#pragma once
// AnalyticsEvent_Internal: the one reusable analytics event record. An event is begun with its names and
// type, filled with parameters, and sent with the current mode: On sends the queue and then the event,
// Queued keeps it (also in the stored settings, "QueuedAnalytics"), Off drops it. Sending always leaves
// the record cleared for the next event.
//
// A record counts as taken by the service only when the service received it. A record that is not to
// be sent (analytics switched off by the build, a type the sender does not map) is logged and dropped,
// never queued; one the service failed to take stays queued for the next send.
//
// The second channel's names and data are kept in the record but nothing delivers them; the third
// channel is accepted and dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/analytics_value.h"

namespace sy {

enum class StandardAnalyticsType : std::int32_t {
    none = 0,
    screen_visit = 1,
    cutscene_start = 2,
    cutscene_skip = 3,
    game_start = 4,
    game_over = 5,
    level_start = 6,
    level_complete = 7,
    level_fail = 8,
    level_quit = 9,
    level_skip = 10,
    level_up = 11,
    first_interaction = 12,
    tutorial_start = 13,
    tutorial_step = 14,
    tutorial_complete = 15,
    tutorial_skip = 16,
    push_notification_enable = 17,
    push_notification_click = 18,
    chat_msg_sent = 19,
    achievement_unlocked = 20,
    achievement_step = 21,
    user_signup = 22,
    social_share = 23,
    social_accept = 24,
    store_opened = 25,
    store_item_click = 26,
    currency_acquired = 27,
    consumable_acquired = 28,
    consumbable_spent = 29,
    item_acquired = 30,
    ad_offer = 31,
    ad_start = 32,
    ad_complete = 33,
    ad_skip = 34,
    post_ad_action = 35,
};
const char* ToString(StandardAnalyticsType type);

enum class AnalyticsMode : std::int32_t { Queued = 0, Off = 1, On = 2 };

struct StandardEventParams {
    static constexpr const char* tutorialId = "tutorialId";
    static constexpr const char* stepIndex = "stepIndex";
    static constexpr const char* name = "name";
    static constexpr const char* type = "type";
    static constexpr const char* source = "source";
    static constexpr const char* amount = "amount";
    static constexpr const char* balance = "balance";
    static constexpr const char* resourceType = "resourceType";
    static constexpr const char* levelName = "levelName";
    static constexpr const char* actionId = "actionId";
    static constexpr const char* oldLevelName = "oldLevelName";
    static constexpr const char* newLevelName = "newLevelName";
    static constexpr const char* storeType = "storeType";
    static constexpr const char* itemId = "itemId";
    static constexpr const char* rewarded = "rewarded";
    static constexpr const char* placementId = "placementId";
};

class AnalyticsEvent_Internal {
  public:
    /// What happened to a record at the service.
    enum class Delivery { Sent, Failed, NotToBeSent };

    std::string serviceEventName;
    std::string facebookEventName;
    bool isPurchaseEvent = false;
    std::optional<float> facebookValueToSum;
    AnalyticsData serviceEventData;
    AnalyticsData serviceStandardEventData;
    AnalyticsData facebookEventData;
    StandardAnalyticsType standardAnalyticsType = StandardAnalyticsType::none;
    bool isServiceSent = false;
    bool isFacebookSent = false;

    void BeginEvent(const std::string& serviceName, const std::string& secondName,
                    const std::string& thirdName, StandardAnalyticsType type);
    void BeginEvent(const std::string& eventName) {
        BeginEvent(eventName, eventName, eventName, StandardAnalyticsType::none);
    }

    /// Each add refuses (and logs) a name its map already holds, and then returns false.
    bool AddEventData(const std::string& name, AnalyticsValue value);
    bool AddEventData(const std::string& serviceName, const std::string& secondName,
                      const std::string& thirdName, AnalyticsValue value);
    bool AddEventData_Service(const std::string& name, AnalyticsValue value);
    bool AddEventData_Facebook(const std::string& name, AnalyticsValue value);
    void AddEventData_Firebase(const std::string&, const AnalyticsValue&) {}
    bool AddStandardEventData(const std::string& name, AnalyticsValue value);
    void SetFacebookValueToSum(float value) { facebookValueToSum = value; }

    /// The logging flag is the caller's; the sender does not use it.
    void SendEvent(bool enableLogging, AnalyticsMode mode);
    void SendQueuedEvents();
    void QueueEvent();
    Delivery SendServiceEvent();
    void SendFacebookEvent() { isFacebookSent = true; }
    void EventDone() { isServiceSent = isFacebookSent = true; }
    /// Replaces the queue by what "QueuedAnalytics" holds (broken entries are logged and skipped).
    void LoadQueuedEvents();
    /// Empties the queue, here and in the stored settings.
    void ClearQueue();
    const std::vector<AnalyticsEvent_Internal>& queuedEvents() const { return queuedEvents_; }

    /// A standard parameter as the expected type: a missing one or one of another type is logged and gives
    /// the type's zero value.
    template <typename T>
    T GetStandardEventData(const std::string& name) const;

    nlohmann::json ToJson() const;
    static std::optional<AnalyticsEvent_Internal> FromJson(const nlohmann::json& json);

  private:
    void Clear();
    void StoreQueue() const;

    std::vector<AnalyticsEvent_Internal> queuedEvents_;
};

}  // namespace sy
