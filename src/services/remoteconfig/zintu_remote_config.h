#pragma once
// ZintuRemoteConfig: the game's one entry to the remote configuration. It asks for a fresh configuration
// when the save is ready or merged, a second of game time after the game reports the player's network grew
// (HandleNewLocationAddedToNetwork), and once per refresh period; offers typed getters with defaults; and
// raises OnRemoteConfigUpdated after each successful fetch that brought at least one key. The attributes a
// fetch sends, and the game's own handling of an update, come from a RemoteConfigGameLink on the same game
// object. Before it exists every getter gives its default.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/time_units.h"
#include "engine/event/event.h"
#include "services/remoteconfig/remote_config_service.h"

namespace sy {

class ZintuRemoteConfig : public SingletonBehaviour<ZintuRemoteConfig> {
  public:
    static constexpr const char* kResourceName = "ZintuRemoteConfig";
    static constexpr double LOCATION_ADDED_FETCH_DELAY = 1.0;

    static inline engine::Event<ZintuRemoteConfig&> OnRemoteConfigUpdated;
    static inline bool hasSynced = false;

    /// The service every instance uses; made on first use (the desktop form) unless one is set.
    static IRemoteConfigService& Service();
    static void SetService(std::shared_ptr<IRemoteConfigService> service);
    /// Back to the desktop form on next use, and hasSynced cleared (between tests).
    static void Reset();

    static void UpdateConfigs();
    static std::string GetString(const std::string& key, const std::string& fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static float GetFloat(const std::string& key, float fallback);
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback);
    static std::int64_t GetLong(const std::string& key, std::int64_t fallback);
    static std::optional<nlohmann::json> GetJSON(const std::string& key);
    static bool HasSynced();
    const nlohmann::json& Config() const { return Service().Config(); }

    /// Subscribes to OnRemoteConfigUpdated and, when the instance exists, calls the handler at once.
    [[nodiscard]] static engine::Subscription OnRemoteConfigUpdated_CallbackImmediateIfReady(
        std::function<void(ZintuRemoteConfig&)> handler);
    /// A debug listing of a configuration.
    static std::string GetConfigAsString(const nlohmann::json* config);

    double lastUpdateTime = 0.0;  // real time since start
    float refreshTime = 6.0f;
    TimeUnit refreshUnit = TimeUnit::HOURS;

    /// The world map's network grew: a fetch follows a second of game time later.
    void HandleNewLocationAddedToNetwork();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleFetchCompleted(const ConfigResponse& response);

    std::vector<engine::Subscription> subscriptions_;
    std::optional<double> fetchAtGameTime_;
};

}  // namespace sy
