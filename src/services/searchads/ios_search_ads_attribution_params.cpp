/*
 * Builds the attribution record from a JSON object whose values are all text. Each key is fetched
 * by GetStringValue, and fields that are not text then pass through a converter. A bad field never
 * stops the rest: it is logged and becomes false, 0, empty text or a default DateTime.
 */
#include "services/searchads/ios_search_ads_attribution_params.h"

#include <charconv>
#include <cstdio>

#include "engine/log/log.h"

namespace sy {

// Every field is assigned, so a reused record keeps no old values. A missing key for a converted
// field is logged twice: without "iad-campaign-id", GetStringValue reports the key, then
// ConvertToInt reports the empty text and gives 0.
void iOSSearchAdsAttributionParams::AssignFromDictionary(const OrderedJson& map) {
    attribution = ConvertToBool(GetStringValue(map, "iad-attribution"));
    click_date = ConvertToDateTime(GetStringValue(map, "iad-click-date"));
    conversion_date = ConvertToDateTime(GetStringValue(map, "iad-conversion-date"));
    org_name = GetStringValue(map, "iad-org-name");
    campaign_id = ConvertToInt(GetStringValue(map, "iad-campaign-id"));
    campaign_name = GetStringValue(map, "iad-campaign-name");
    adgroup_id = ConvertToInt(GetStringValue(map, "iad-adgroup-id"));
    adgroup_name = GetStringValue(map, "iad-adgroup-name");
    keyword = GetStringValue(map, "iad-keyword");
    lineitem_id = ConvertToInt(GetStringValue(map, "iad-lineitem-id"));
    creative_name = GetStringValue(map, "iad-creative-name");
    creative_id = ConvertToInt(GetStringValue(map, "iad-creative-id"));
    lineitem_name = GetStringValue(map, "iad-lineitem-name");
}

std::string iOSSearchAdsAttributionParams::GetStringValue(const OrderedJson& map, const std::string& key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        engine::Log::Error("Missing key {0}", key);
        return {};
    }
    if (!it->is_string()) {
        engine::Log::Error("Key {0} is expected to be a string!", key);
        return {};
    }
    return it->get<std::string>();
}

bool iOSSearchAdsAttributionParams::ConvertToBool(const std::string& text) {
    // Case-insensitive "true" / "false", as the platform writes them.
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower != "false") engine::Log::Error("Failed to convert {0} to a bool", text);
    return false;
}

// Reads the civil time first, then whatever follows it. For "2017-07-21T10:00:19.250+02:00", used
// is 19, the fraction is skipped up to index 23, and the six characters left give an offset of 120
// minutes, so the result is 08:00:19 UTC.
DateTime iOSSearchAdsAttributionParams::ConvertToDateTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n stores the characters consumed and does not count towards the 6. A second of 60 is let
    // through for leap seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
        mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h <= 23 && mi <= 59 && s <= 60 && y >= 1970) {
        std::size_t i = static_cast<std::size_t>(used);
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
        }
        int offsetMinutes = 0;
        bool valid = false;
        // Text that ends without a zone is taken as UTC; trailing characters after "Z" make it
        // invalid.
        if (i == text.size() || (text[i] == 'Z' && i + 1 == text.size())) {
            valid = true;
        } else if ((text[i] == '+' || text[i] == '-') && text.size() == i + 6 && text[i + 3] == ':') {
            int oh = 0, om = 0;
            if (std::sscanf(text.c_str() + i + 1, "%2d:%2d", &oh, &om) == 2 && oh <= 23 && om <= 59) {
                // A positive offset is ahead of UTC, hence the subtraction below.
                offsetMinutes = (text[i] == '+' ? 1 : -1) * (oh * 60 + om);
                valid = true;
            }
        }
        if (valid)
            return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Utc) -
                   std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(offsetMinutes));
    }
    engine::Log::Error("Failed to convert {0} to a DateTime", text);
    return DateTime{};
}

std::int32_t iOSSearchAdsAttributionParams::ConvertToInt(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "12a" stops before the end, "3000000000"
    // overflows 32 bits, and both give 0. from_chars also rejects leading spaces and a plus sign.
    if (ec == std::errc() && ptr == end && !text.empty()) return value;
    engine::Log::Error("Failed to convert {0} to an int", text);
    return 0;
}

}  // namespace sy
