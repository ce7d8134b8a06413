/*
 * Routes every configuration read and fetch to one shared service and keeps its values fresh while
 * the component lives. Awake subscribes to the service, UpdateConfigs sends a request, and
 * HandleFetchCompleted turns the answer into hasSynced and the update event. Update drives two
 * timers, one on game time and one on real time. The service slot and hasSynced are static and so
 * outlive an instance. The subscription goes to whichever service is in the slot when Awake runs,
 * so SetService must come before that for fetches to be noticed.
 */
#include "services/remoteconfig/zintu_remote_config.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "services/remoteconfig/backend_remote_config_service.h"
#include "services/remoteconfig/remote_config_game_link.h"

namespace sy {

namespace {

// A function-local static is built on the first call, so use from other static initialisers does
// not depend on link order. The reference lets callers replace the pointer itself.
std::shared_ptr<IRemoteConfigService>& ServiceSlot() {
    static std::shared_ptr<IRemoteConfigService> service;
    return service;
}

}  // namespace

IRemoteConfigService& ZintuRemoteConfig::Service() {
    std::shared_ptr<IRemoteConfigService>& slot = ServiceSlot();
    if (!slot) slot = BackendRemoteConfigService::CreateDefault();
    return *slot;
}

void ZintuRemoteConfig::SetService(std::shared_ptr<IRemoteConfigService> service) {
    ServiceSlot() = std::move(service);
}

void ZintuRemoteConfig::Reset() {
    ServiceSlot().reset();
    hasSynced = false;
}

void ZintuRemoteConfig::UpdateConfigs() {
    ZintuRemoteConfig* self = instance();
    // Stamped when the request goes out, not only when it is answered; otherwise Update would send
    // another one each frame while an overdue fetch is pending.
    if (self) self->lastUpdateTime = engine::Time::realtimeSinceStartup();
    // Without an instance or a game link the fetch still goes out, with default attributes.
    const RemoteConfigGameLink* game = self ? self->GetComponent<RemoteConfigGameLink>() : nullptr;
    Service().FetchConfigs(game ? game->CurrentUserAttributes() : UserAttributes{},
                           game ? game->CurrentGameAttributes() : GameAttributes{});
}

std::string ZintuRemoteConfig::GetString(const std::string& key, const std::string& fallback) {
    // The instance test comes first, so an early read returns the fallback without creating the
    // default service.
    return instance() ? Service().GetString(key, fallback) : fallback;
}

bool ZintuRemoteConfig::GetBool(const std::string& key, bool fallback) {
    return instance() ? Service().GetBool(key, fallback) : fallback;
}

float ZintuRemoteConfig::GetFloat(const std::string& key, float fallback) {
    return instance() ? Service().GetFloat(key, fallback) : fallback;
}

std::int32_t ZintuRemoteConfig::GetInt(const std::string& key, std::int32_t fallback) {
    return instance() ? Service().GetInt(key, fallback) : fallback;
}

std::int64_t ZintuRemoteConfig::GetLong(const std::string& key, std::int64_t fallback) {
    return instance() ? Service().GetLong(key, fallback) : fallback;
}

std::optional<nlohmann::json> ZintuRemoteConfig::GetJSON(const std::string& key) {
    if (!instance()) return std::nullopt;
    std::optional<nlohmann::json> value = Service().GetJson(key);
    engine::Log::Info("{0}", Service().EnvironmentId());
    engine::Log::Info("GetJSON({0}) is {1}", key, value ? value->dump() : std::string("NULL"));
    return value;
}

bool ZintuRemoteConfig::HasSynced() {
    // SetService leaves hasSynced as it was, so the current service's configuration is tested too.
    return hasSynced && !Service().Config().empty();
}

engine::Subscription ZintuRemoteConfig::OnRemoteConfigUpdated_CallbackImmediateIfReady(
    std::function<void(ZintuRemoteConfig&)> handler) {
    engine::Subscription subscription = OnRemoteConfigUpdated.Subscribe(handler);
    // Only the instance has to exist, so the handler may run before any fetch has finished; it can
    // ask HasSynced.
    if (ZintuRemoteConfig* self = instance()) handler(*self);
    return subscription;
}

std::string ZintuRemoteConfig::GetConfigAsString(const nlohmann::json* config) {
    if (!config) return "NULL";
    std::string out;
    for (const auto& [key, value] : config->items()) {
        if (!out.empty()) out += ", ";
        // Strings are quoted but not escaped, and everything else is printed as a double: true
        // counts as one, while null, arrays, objects and empty strings count as zero.
        // {"a":"x","b":2.5} gives Remote config: ["a":"x", "b":2.5].
        const bool text = value.is_string() && !value.get<std::string>().empty();
        const double number = value.is_number()    ? value.get<double>()
                              : value.is_boolean() ? value.get<bool>()
                                                   : 0.0;
        out += fmt::format("\"{0}\":{1}", key,
                           text ? "\"" + value.get<std::string>() + "\"" : fmt::format("{}", number));
    }
    return "Remote config: [" + out + "]";
}

void ZintuRemoteConfig::HandleNewLocationAddedToNetwork() {
    // A further call moves the due time, so a burst ends in one fetch: calls at 10.0 and 10.6
    // leave one due at 11.6.
    fetchAtGameTime_ = engine::Time::timeAsDouble() + LOCATION_ADDED_FETCH_DELAY;
}

void ZintuRemoteConfig::Awake() {
    SingletonBehaviour::Awake();
    subscriptions_.push_back(
        Service().FetchCompleted.Subscribe([this](const ConfigResponse& r) { HandleFetchCompleted(r); }));
    // The loaded event may already have been raised before this component woke, so a save that is
    // ready is handled here, after the fetch subscription is in place.
    if (PlayerProgression::IsLoaded()) UpdateConfigs();
    subscriptions_.push_back(
        PlayerProgression::OnPlayerProgressionLoaded.Subscribe([](PlayerProgression&) { UpdateConfigs(); }));
    subscriptions_.push_back(
        PlayerProgression::OnPlayerProgressionMerged.Subscribe([](PlayerProgression&) { UpdateConfigs(); }));
}

void ZintuRemoteConfig::Update() {
    if (fetchAtGameTime_ && engine::Time::timeAsDouble() >= *fetchAtGameTime_) {
        // Cleared before fetching, or the elapsed time would trigger a fetch every frame.
        fetchAtGameTime_.reset();
        UpdateConfigs();
    }
    const double period = static_cast<double>(TimeUnits::GetSecondsValue(refreshUnit, refreshTime));
    if (period < engine::Time::realtimeSinceStartup() - lastUpdateTime) UpdateConfigs();
}

void ZintuRemoteConfig::OnDestroy() {
    // The fetch callback captures this, so it must not outlast the component.
    subscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

void ZintuRemoteConfig::HandleFetchCompleted(const ConfigResponse& response) {
    // A failed fetch leaves hasSynced and the earlier values alone; a successful but empty one
    // clears hasSynced and raises nothing.
    if (response.status == ConfigRequestStatus::Success) {
        if (!Service().Config().empty()) {
            // Set before the event, so handlers that call HasSynced already see true.
            hasSynced = true;
            OnRemoteConfigUpdated.Invoke(*this);
            if (RemoteConfigGameLink* game = GetComponent<RemoteConfigGameLink>())
                game->HandleConfigUpdated();
        } else {
            hasSynced = false;
        }
    }
    // Runs for failures too, so the next periodic attempt waits a full refresh period.
    lastUpdateTime = engine::Time::realtimeSinceStartup();
}

}  // namespace sy
