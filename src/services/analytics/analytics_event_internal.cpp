/*
 * Collects one event's parameters in separate maps, turns them into a service call and keeps a
 * persistent queue of events to deliver later. A caller begins an event, adds its data and then
 * sends it; the mode decides between delivery, queueing and dropping, and the working fields are
 * cleared afterwards. The queue lives inside the same object as the working fields, and clearing
 * the event leaves it alone. Whenever sending or queueing changes the queue, it is written as JSON
 * text through PlayerProgression, so a later load can rebuild it. Standard parameters are checked
 * for presence and type only when the service call is built.
 */
#include "services/analytics/analytics_event_internal.h"

#include <array>

#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "services/analytics/analytics_service.h"

namespace sy {

namespace {

using Json = nlohmann::json;
using T = StandardAnalyticsType;

// Indexed by the numeric value of StandardAnalyticsType, so the order here must follow the enum
// exactly. For instance entry 6, "level_start", belongs to level_start = 6. The array size is also
// the upper bound that FromJson accepts, so a new enum member needs its entry here and a larger
// size.
constexpr std::array<const char*, 36> TYPE_NAMES{"none",
                                                 "screen_visit",
                                                 "cutscene_start",
                                                 "cutscene_skip",
                                                 "game_start",
                                                 "game_over",
                                                 "level_start",
                                                 "level_complete",
                                                 "level_fail",
                                                 "level_quit",
                                                 "level_skip",
                                                 "level_up",
                                                 "first_interaction",
                                                 "tutorial_start",
                                                 "tutorial_step",
                                                 "tutorial_complete",
                                                 "tutorial_skip",
                                                 "push_notification_enable",
                                                 "push_notification_click",
                                                 "chat_msg_sent",
                                                 "achievement_unlocked",
                                                 "achievement_step",
                                                 "user_signup",
                                                 "social_share",
                                                 "social_accept",
                                                 "store_opened",
                                                 "store_item_click",
                                                 "currency_acquired",
                                                 "consumable_acquired",
                                                 "consumbable_spent",
                                                 "item_acquired",
                                                 "ad_offer",
                                                 "ad_start",
                                                 "ad_complete",
                                                 "ad_skip",
                                                 "post_ad_action"};

// The first value stored under a name wins: emplace leaves an existing entry as it is. The text in
// which only tells the log which map refused the name.
bool Add(AnalyticsData& map, const std::string& name, AnalyticsValue value, const char* which) {
    if (!map.emplace(name, std::move(value)).second) {
        engine::Log::Error("Analytics: the {0} parameters already hold \"{1}\"; the second value is refused",
                           which, name);
        return false;
    }
    return true;
}

// Uses the stored form of the values, not the wire form used for the service call, because ReadMap
// must be able to turn them back into typed values.
Json StoredMap(const AnalyticsData& data) {
    Json out = Json::object();
    for (const auto& [name, value] : data)
        out[name] = ToStoredJson(value);
    return out;
}

// Fails when the member is missing, is not an object or holds a single unreadable value. out may
// be partly filled by then, so the caller has to discard the whole record. An empty object is fine
// and gives an empty map.
bool ReadMap(const Json& json, const char* member, AnalyticsData& out) {
    const auto it = json.find(member);
    if (it == json.end() || !it->is_object()) return false;
    for (const auto& [name, value] : it->items()) {
        std::optional<AnalyticsValue> v = FromStoredJson(value);
        if (!v) return false;
        out.emplace(name, std::move(*v));
    }
    return true;
}

}  // namespace

// The cast to an unsigned type lets one comparison catch both ends: -1 becomes a huge index and 36
// is past the last entry, so both give "unknown".
const char* ToString(StandardAnalyticsType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < TYPE_NAMES.size() ? TYPE_NAMES[i] : "unknown";
}

// Clears first, so parameters left from an event that was begun but not sent cannot leak into this
// one. The third name is ignored.
void AnalyticsEvent_Internal::BeginEvent(const std::string& serviceName, const std::string& secondName,
                                         const std::string&, StandardAnalyticsType type) {
    Clear();
    serviceEventName = serviceName;
    facebookEventName = secondName;
    standardAnalyticsType = type;
}

// Resets the event fields but leaves queuedEvents_ untouched, since SendEvent calls this right
// after an event may have been queued.
void AnalyticsEvent_Internal::Clear() {
    isServiceSent = isFacebookSent = isPurchaseEvent = false;
    serviceEventName.clear();
    facebookEventName.clear();
    serviceEventData.clear();
    serviceStandardEventData.clear();
    facebookEventData.clear();
    facebookValueToSum.reset();
    standardAnalyticsType = T::none;
}

// Uses one name for all channels; the result is false if either the service map or the second
// channel's map refuses it.
bool AnalyticsEvent_Internal::AddEventData(const std::string& name, AnalyticsValue value) {
    return AddEventData(name, name, name, std::move(value));
}

bool AnalyticsEvent_Internal::AddEventData(const std::string& serviceName, const std::string& secondName,
                                           const std::string&, AnalyticsValue value) {
    // The value is copied here because the next line moves it.
    const bool service = Add(serviceEventData, serviceName, value, "service");
    // Add stands before the && so that it runs even when the service map refused the name. If only
    // the service map already holds "x", the second map still receives it and the result is false.
    return Add(facebookEventData, secondName, std::move(value), "second channel") && service;
}

bool AnalyticsEvent_Internal::AddEventData_Service(const std::string& name, AnalyticsValue value) {
    return Add(serviceEventData, name, std::move(value), "service");
}

bool AnalyticsEvent_Internal::AddEventData_Facebook(const std::string& name, AnalyticsValue value) {
    return Add(facebookEventData, name, std::move(value), "second channel");
}

bool AnalyticsEvent_Internal::AddStandardEventData(const std::string& name, AnalyticsValue value) {
    return Add(serviceStandardEventData, name, std::move(value), "standard");
}

// The type must match exactly, as std::get_if converts nothing: an int32 stored under a name that
// is read as float is logged and gives 0.0. The caller cannot tell this fallback from a real zero.
template <typename V>
V AnalyticsEvent_Internal::GetStandardEventData(const std::string& name) const {
    const auto it = serviceStandardEventData.find(name);
    if (it == serviceStandardEventData.end()) {
        engine::Log::Error("Standard Event attribute {0} is not present", name);
        return V{};
    }
    if (const V* v = std::get_if<V>(&it->second)) return *v;
    engine::Log::Error("Standard Event attribute {0} is the incorrect type {1}", name, TypeName(it->second));
    return V{};
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. Reading a parameter as a further type needs another line in this list.
template std::string AnalyticsEvent_Internal::GetStandardEventData<std::string>(const std::string&) const;
template bool AnalyticsEvent_Internal::GetStandardEventData<bool>(const std::string&) const;
template std::int32_t AnalyticsEvent_Internal::GetStandardEventData<std::int32_t>(const std::string&) const;
template float AnalyticsEvent_Internal::GetStandardEventData<float>(const std::string&) const;
template AcquisitionType AnalyticsEvent_Internal::GetStandardEventData<AcquisitionType>(
    const std::string&) const;
template AcquisitionSource AnalyticsEvent_Internal::GetStandardEventData<AcquisitionSource>(
    const std::string&) const;
template StoreType AnalyticsEvent_Internal::GetStandardEventData<StoreType>(const std::string&) const;

void AnalyticsEvent_Internal::SendEvent(bool, AnalyticsMode mode) {
    switch (mode) {
        case AnalyticsMode::On: {
            // The backlog goes first, so older events reach the service before this one. It also
            // means that an event queued below is not tried twice in the same call.
            SendQueuedEvents();
            const Delivery delivery = SendServiceEvent();
            SendFacebookEvent();
            // Only a failed delivery is queued; NotToBeSent ends here and the event is lost in
            // Clear. The copy is taken after SendFacebookEvent, so it already carries
            // isFacebookSent.
            if (delivery == Delivery::Failed) QueueEvent();
            break;
        }
        case AnalyticsMode::Queued:
            QueueEvent();
            break;
        case AnalyticsMode::Off:
            break;
    }
    // Must come after queueing, because QueueEvent copies the very fields that are reset here.
    Clear();
}

// Tries each queued record once, oldest first, and a failure does not stop the pass. With A, B and
// C queued and only B failing, B alone remains.
void AnalyticsEvent_Internal::SendQueuedEvents() {
    const std::size_t before = queuedEvents_.size();
    for (auto it = queuedEvents_.begin(); it != queuedEvents_.end();) {
        const Delivery delivery = it->SendServiceEvent();
        it->SendFacebookEvent();
        // Kept only while the service could still take it.
        if (delivery == Delivery::Failed) {
            ++it;
        } else {
            // erase returns the iterator to the element that follows, so the loop must not advance
            // it as well.
            it = queuedEvents_.erase(it);
        }
    }
    // Records can only leave the queue in this loop, so an equal size means the same records and
    // the stored text need not be rewritten.
    if (queuedEvents_.size() != before) StoreQueue();
}

void AnalyticsEvent_Internal::QueueEvent() {
    AnalyticsEvent_Internal copy = *this;
    // Without this each queued record would carry a copy of the whole queue inside it, growing
    // with every further event.
    copy.queuedEvents_.clear();
    queuedEvents_.push_back(std::move(copy));
    StoreQueue();
}

void AnalyticsEvent_Internal::ClearQueue() {
    queuedEvents_.clear();
    // With no PlayerProgression instance only the queue in memory is emptied.
    if (PlayerProgression::instance()) PlayerProgression::SetQueuedAnalytics("");
}

// Rewrites the complete queue each time; there is no appending to the stored text.
void AnalyticsEvent_Internal::StoreQueue() const {
    Json all = Json::array();
    for (const AnalyticsEvent_Internal& e : queuedEvents_)
        all.push_back(e.ToJson());
    PlayerProgression::SetQueuedAnalytics(all.dump());
}

void AnalyticsEvent_Internal::LoadQueuedEvents() {
    queuedEvents_.clear();
    const std::string text = PlayerProgression::GetQueuedAnalytics();
    if (text.empty()) return;
    // A text for which NestingError reports a problem is never parsed and becomes a null value.
    // With exceptions turned off, parse marks malformed text as discarded instead of throwing.
    // Neither is an array, so both end in the error below.
    const Json all = engine::JsonTextCheck::NestingError(text) ? Json() : Json::parse(text, nullptr, false);
    if (!all.is_array()) {
        engine::Log::Error("Analytics: the stored \"QueuedAnalytics\" is not a JSON array; it is ignored");
        return;
    }
    for (const Json& entry : all) {
        // One unreadable entry does not cost the others. The stored text is not rewritten here, so
        // a skipped entry stays in it until the next StoreQueue.
        if (std::optional<AnalyticsEvent_Internal> e = FromJson(entry)) {
            queuedEvents_.push_back(std::move(*e));
        } else {
            engine::Log::Error("Analytics: a broken entry of \"QueuedAnalytics\" is skipped: {0}",
                               entry.dump());
        }
    }
}

AnalyticsEvent_Internal::Delivery AnalyticsEvent_Internal::SendServiceEvent() {
    // Comes before the build switch, so a record already marked as sent, also one restored from
    // the settings, leaves the queue without a second delivery.
    if (isServiceSent) return Delivery::Sent;
    if (!BuildVersionsData::EnableAnalytics()) return Delivery::NotToBeSent;

    AnalyticsServiceCall call;
    call.parameters = ToWireJson(serviceEventData);
    call.standard = standardAnalyticsType != T::none;
    // A standard event goes out under its name from TYPE_NAMES and serviceEventName is not used
    // for it; only type none sends the record's own name.
    call.event = call.standard ? ToString(standardAnalyticsType) : serviceEventName;
    Json& p = call.standardParameters;
    using P = StandardEventParams;
    // These helpers read a parameter and write it under the same key. A missing or mistyped one is
    // logged but does not stop the delivery: the call then carries an empty text, 0 or 0.0.
    auto text = [&](const char* n) { p[n] = GetStandardEventData<std::string>(n); };
    auto integer = [&](const char* n) { p[n] = GetStandardEventData<std::int32_t>(n); };
    auto real = [&](const char* n) { p[n] = GetStandardEventData<float>(n); };
    auto acquisition = [&] {
        text(P::name);
        p[P::type] = ToWireJson(GetStandardEventData<AcquisitionType>(P::type));
        p[P::source] = ToWireJson(GetStandardEventData<AcquisitionSource>(P::source));
    };
    switch (standardAnalyticsType) {
        case T::none:
            break;
        case T::level_start:
        case T::level_complete:
        case T::level_fail:
        case T::level_quit:
        case T::level_skip:
            text(P::levelName);
            break;
        case T::level_up:
            // Same key as for the other level types, but read as int32: a text stored there would
            // be logged and sent as 0.
            integer(P::levelName);
            break;
        case T::first_interaction:
            text(P::actionId);
            break;
        case T::tutorial_start:
        case T::tutorial_complete:
            text(P::tutorialId);
            break;
        case T::tutorial_step:
            integer(P::stepIndex);
            text(P::tutorialId);
            break;
        // Has no standard parameters, yet needs its case: in the default branch the event would be
        // dropped.
        case T::push_notification_enable:
            break;
        case T::store_opened:
            p[P::storeType] = ToWireJson(GetStandardEventData<StoreType>(P::storeType));
            break;
        case T::store_item_click:
            p[P::storeType] = ToWireJson(GetStandardEventData<StoreType>(P::storeType));
            text(P::itemId);
            break;
        case T::currency_acquired:
        case T::consumable_acquired:
            acquisition();
            real(P::amount);
            real(P::balance);
            break;
        case T::item_acquired:
            acquisition();
            text(P::resourceType);
            break;
        case T::ad_offer:
        case T::ad_start:
        case T::ad_complete:
        case T::ad_skip:
            p[P::rewarded] = GetStandardEventData<bool>(P::rewarded);
            text(P::placementId);
            break;
        // Types such as screen_visit or game_over end here. NotToBeSent also removes them from the
        // queue, where a retry would give the same result each time.
        default:
            engine::Log::Error("Analytics: no service call for the standard type {0}; \"{1}\" is not sent",
                               ToString(standardAnalyticsType), serviceEventName);
            return Delivery::NotToBeSent;
    }
    if (!IAnalyticsService::Current().Deliver(call)) return Delivery::Failed;
    // Set only after Deliver accepted the call, so a failed record stays eligible for another try.
    isServiceSent = true;
    return Delivery::Sent;
}

// The member names must match those read in FromJson. The type is stored as its number, so
// renumbering the enum would change the meaning of queues already saved. The record's own queue is
// not written.
Json AnalyticsEvent_Internal::ToJson() const {
    return Json{{"serviceEventName", serviceEventName},
                {"facebookEventName", facebookEventName},
                {"isPurchaseEvent", isPurchaseEvent},
                {"facebookValueToSum", facebookValueToSum ? Json(*facebookValueToSum) : Json(nullptr)},
                {"serviceEventData", StoredMap(serviceEventData)},
                {"serviceStandardEventData", StoredMap(serviceStandardEventData)},
                {"facebookEventData", StoredMap(facebookEventData)},
                {"standardAnalyticsType", static_cast<std::int32_t>(standardAnalyticsType)},
                {"isServiceSent", isServiceSent},
                {"isFacebookSent", isFacebookSent}};
}

// The try covers the whole function: value() throws when a member exists with the wrong type, such
// as a number for serviceEventName, and the handler turns that into an empty result.
std::optional<AnalyticsEvent_Internal> AnalyticsEvent_Internal::FromJson(const Json& json) try {
    if (!json.is_object()) return std::nullopt;
    AnalyticsEvent_Internal e;
    const auto type = json.find("standardAnalyticsType");
    // The range is checked in 64 bits before narrowing, so a large number cannot wrap into a valid
    // type. The accepted values are 0 to 35.
    if (type == json.end() || !type->is_number_integer() || type->get<std::int64_t>() < 0 ||
        type->get<std::int64_t>() >= static_cast<std::int64_t>(TYPE_NAMES.size()))
        return std::nullopt;
    e.standardAnalyticsType = static_cast<T>(type->get<std::int32_t>());
    // Missing names and flags fall back to defaults, while a missing type or data map rejects the
    // record.
    e.serviceEventName = json.value("serviceEventName", "");
    e.facebookEventName = json.value("facebookEventName", "");
    e.isPurchaseEvent = json.value("isPurchaseEvent", false);
    e.isServiceSent = json.value("isServiceSent", false);
    e.isFacebookSent = json.value("isFacebookSent", false);
    // ToJson writes null for an unset sum; null is not a number, so the optional stays empty.
    if (const auto sum = json.find("facebookValueToSum"); sum != json.end() && sum->is_number())
        e.facebookValueToSum = sum->get<float>();
    if (!ReadMap(json, "serviceEventData", e.serviceEventData) ||
        !ReadMap(json, "serviceStandardEventData", e.serviceStandardEventData) ||
        !ReadMap(json, "facebookEventData", e.facebookEventData))
        return std::nullopt;
    return e;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;  // a member of the wrong kind
}

}  // namespace sy
