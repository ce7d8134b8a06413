#pragma once
// The remote configuration service: keyed values (texts, booleans, numbers, JSON) chosen per player from
// the attributes sent with each fetch. The game reads it through ZintuRemoteConfig only.
//
// Every typed read is checked: a value of another type, a number outside the type's range or a
// fractional number for an integer gives the caller's default and a logged error naming the key.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"

namespace sy {

/// The user attributes the service's rules test.
struct UserAttributes {
    std::int32_t numCities = 0;
    std::int32_t numPorts = 0;
    std::int32_t daysPlayed = 0;
    std::int32_t realMoneyPurchases = 0;

    std::string ToString() const;
    nlohmann::json ToJson() const;
};

/// The app attributes the service's rules test.
struct GameAttributes {
    std::string lang;

    std::string ToString() const;
    nlohmann::json ToJson() const;
};

enum class ConfigOrigin : std::int32_t { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus : std::int32_t { None = 0, Failed = 1, Success = 2, Pending = 3 };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
};

class IRemoteConfigService {
  public:
    virtual ~IRemoteConfigService() = default;

    /// Raised on the main thread when a fetch ends, whatever its outcome.
    engine::Event<const ConfigResponse&> FetchCompleted;

    virtual void FetchConfigs(const UserAttributes& user, const GameAttributes& app) = 0;
    /// The current configuration: always a JSON object (empty before any fetch).
    virtual const nlohmann::json& Config() const = 0;
    virtual std::string EnvironmentId() const = 0;

    std::vector<std::string> GetKeys() const;
    bool HasKey(const std::string& key) const { return Config().contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
    /// Times (seconds since 1970 UTC) and other values beyond 32 bits.
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) const;
    std::optional<nlohmann::json> GetJson(const std::string& key) const;

  protected:
    /// Replaces the configuration when `config` is a JSON object; otherwise logs and keeps the old one.
    static bool IsValidConfig(const nlohmann::json& config, const std::string& source);
};

}  // namespace sy
