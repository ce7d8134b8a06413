/*
 * Implements the typed reads shared by the configuration services, on top of the JSON object that
 * Config() returns. A missing key quietly gives the caller's fallback, whereas a present but
 * unusable value is logged first. The attribute types are turned into log text and JSON here as
 * well.
 */
#include "services/remoteconfig/remote_config_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"

namespace sy {

namespace {

using Json = nlohmann::json;

void LogWrongType(const std::string& key, const Json& value, const char* expected) {
    engine::Log::Error("Remote configuration: \"{0}\" is {1}, expected {2}; the default is used", key,
                       value.dump(), expected);
}

// Reads an integer without wrapping or rounding. For 32 bits, 2147483647 is returned, while
// 2147483648 gives the fallback; so does 1.0, which JSON parsing stores as a floating-point
// number.
template <typename Int>
Int ReadInteger(const Json& config, const std::string& key, Int fallback, const char* typeName) {
    const auto it = config.find(key);
    if (it == config.end()) return fallback;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so they need their own comparison;
        // converting a huge one to signed first could make it look negative.
        if (it->is_number_unsigned()) {
            const auto v = it->get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(v);
        } else {
            const auto v = it->get<std::int64_t>();
            if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max())
                return static_cast<Int>(v);
        }
    }
    // Reached both by a wrong type and by an integer out of range.
    LogWrongType(key, *it, typeName);
    return fallback;
}

}  // namespace

std::string UserAttributes::ToString() const {
    return fmt::format(
        "[user.numCities={0}, user.numPorts={1}, user.daysPlayed={2}, user.realMoneyPurchases={3}]",
        numCities, numPorts, daysPlayed, realMoneyPurchases);
}

Json UserAttributes::ToJson() const {
    return Json{{"numCities", numCities},
                {"numPorts", numPorts},
                {"daysPlayed", daysPlayed},
                {"realMoneyPurchases", realMoneyPurchases}};
}

std::string GameAttributes::ToString() const {
    return fmt::format("[app.lang={0}]", lang);
}

Json GameAttributes::ToJson() const {
    return Json{{"lang", lang}};
}

// The library's default object type is ordered, so the keys come out sorted by name, not in file
// order.
std::vector<std::string> IRemoteConfigService::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Config().items())
        keys.push_back(key);
    return keys;
}

std::string IRemoteConfigService::GetString(const std::string& key, const std::string& fallback) const {
    // Config() is called again for end(), so an implementation must return a reference to the same
    // object both times.
    const auto it = Config().find(key);
    if (it == Config().end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    LogWrongType(key, *it, "a text");
    return fallback;
}

// Nothing is converted: 1 or "true" gives the fallback.
bool IRemoteConfigService::GetBool(const std::string& key, bool fallback) const {
    const auto it = Config().find(key);
    if (it == Config().end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    LogWrongType(key, *it, "a boolean");
    return fallback;
}

float IRemoteConfigService::GetFloat(const std::string& key, float fallback) const {
    const auto it = Config().find(key);
    if (it == Config().end()) return fallback;
    if (it->is_number()) {
        const double v = it->get<double>();
        // Checked as a double, since converting a value beyond float's range is undefined. Whole
        // numbers are accepted, so 3 reads as 3.0, but 1e39 gives the fallback.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
            return static_cast<float>(v);
    }
    LogWrongType(key, *it, "a float");
    return fallback;
}

std::int32_t IRemoteConfigService::GetInt(const std::string& key, std::int32_t fallback) const {
    return ReadInteger<std::int32_t>(Config(), key, fallback, "a 32-bit integer");
}

std::int64_t IRemoteConfigService::GetLong(const std::string& key, std::int64_t fallback) const {
    return ReadInteger<std::int64_t>(Config(), key, fallback, "a 64-bit integer");
}

// Returns a copy of any type, unlogged. A key holding JSON null gives a null value, which differs
// from the empty result for a missing key.
std::optional<Json> IRemoteConfigService::GetJson(const std::string& key) const {
    const auto it = Config().find(key);
    if (it == Config().end()) return std::nullopt;
    return *it;
}

// Only tests and logs; the caller does the replacing. An array is refused too, as the reads above
// look values up by key.
bool IRemoteConfigService::IsValidConfig(const Json& config, const std::string& source) {
    if (config.is_object()) return true;
    engine::Log::Error("Remote configuration from {0} is not a JSON object; the last configuration is kept",
                       source);
    return false;
}

}  // namespace sy
