#pragma once
// The values analytics events carry: texts, booleans, 32-bit integers, floats and, among the standard
// parameters, the service's acquisition type, acquisition source and store type. Each has one JSON
// form, read back exactly (a float stays a float, an enumeration keeps its kind).
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

namespace sy {

enum class AcquisitionType : std::int32_t { Soft = 0, Premium = 1 };
enum class AcquisitionSource : std::int32_t {
    None = 0,
    Store = 1,
    Earned = 2,
    Promotion = 3,
    Gift = 4,
    RewardedAd = 5,
    TimedReward = 6,
    SocialReward = 7
};
enum class StoreType : std::int32_t { Soft = 0, Premium = 1 };

using AnalyticsValue =
    std::variant<std::string, bool, std::int32_t, float, AcquisitionType, AcquisitionSource, StoreType>;
/// Parameters by name; a name is held once.
using AnalyticsData = std::map<std::string, AnalyticsValue>;

/// The value's type as logs name it ("string", "bool", "int", "float", "AcquisitionType", ...).
const char* TypeName(const AnalyticsValue& value);
/// The wire form: plain JSON values, the enumerations by member name.
nlohmann::json ToWireJson(const AnalyticsValue& value);
nlohmann::json ToWireJson(const AnalyticsData& data);
/// The stored form, which keeps the kind of every value; and its reading (none for a broken entry).
nlohmann::json ToStoredJson(const AnalyticsValue& value);
std::optional<AnalyticsValue> FromStoredJson(const nlohmann::json& json);

}  // namespace sy
