/*
 * Turns analytics values into two JSON forms and reads one of them back. The wire form replaces
 * enumerations with lower-case names and cannot be reversed, since a name looks like any other
 * string. The stored form tags an enumeration with its type name, and FromStoredJson uses that tag
 * to rebuild the same variant alternative.
 */
#include "services/analytics/analytics_value.h"

namespace sy {

namespace {

using Json = nlohmann::json;

const char* Name(AcquisitionType v) {
    return v == AcquisitionType::Premium ? "premium" : "soft";
}

const char* Name(AcquisitionSource v) {
    // Indexed by the enumeration's number, so the order must follow AcquisitionSource; a number
    // outside the table gives "none".
    static const char* names[] = {"none", "store",      "earned",      "promotion",
                                  "gift", "rewardedAd", "timedReward", "socialReward"};
    const auto i = static_cast<std::size_t>(v);
    return i < std::size(names) ? names[i] : "none";
}

const char* Name(StoreType v) {
    return v == StoreType::Premium ? "premium" : "soft";
}

}  // namespace

const char* TypeName(const AnalyticsValue& value) {
    // Indexed by the variant's alternative, so a type added to or moved within AnalyticsValue
    // needs the same change here. The enumeration names are also the stored tags: renaming one
    // makes older stored entries unreadable.
    static const char* names[] = {"string",   "bool", "int", "float", "AcquisitionType", "AcquisitionSource",
                                  "StoreType"};
    return names[value.index()];
}

Json ToWireJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_enum_v<T>) {
                return Name(v);
            } else {
                return v;
            }
        },
        value);
}

Json ToWireJson(const AnalyticsData& data) {
    Json out = Json::object();
    for (const auto& [name, value] : data)
        out[name] = ToWireJson(value);
    return out;
}

Json ToStoredJson(const AnalyticsValue& value) {
    return std::visit(
        [&value](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_enum_v<T>) {
                // StoreType::Premium, for example, becomes {"StoreType":1}.
                return Json{{TypeName(value), static_cast<std::int32_t>(v)}};
            } else {
                return v;
            }
        },
        value);
}

std::optional<AnalyticsValue> FromStoredJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        // Integers are held in 32 bits, so 2147483648 is refused rather than wrapped.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (json.is_number_float()) return json.get<float>();
    // Only an object with exactly one integer member can be a tagged enumeration; an unknown tag
    // or a number outside its enumeration falls through to none.
    if (json.is_object() && json.size() == 1 && json.begin()->is_number_integer()) {
        const std::string kind = json.begin().key();
        const auto v = json.begin()->get<std::int32_t>();
        if (kind == "AcquisitionType" && v >= 0 && v <= 1) return static_cast<AcquisitionType>(v);
        if (kind == "AcquisitionSource" && v >= 0 && v <= 7) return static_cast<AcquisitionSource>(v);
        if (kind == "StoreType" && v >= 0 && v <= 1) return static_cast<StoreType>(v);
    }
    return std::nullopt;
}

}  // namespace sy
