#pragma once
// The search-advert attribution of this install, read from the platform's reply: a JSON object with one
// key (the format's version) whose value holds every field as a JSON string.
#include <cstdint>
#include <string>

#include "core/time/date_utils_date_time.h"
#include "core/utils/json_helper.h"

namespace sy {

struct iOSSearchAdsAttributionParams {
    bool attribution = false;
    DateTime click_date;
    DateTime conversion_date;
    std::string org_name;
    std::int32_t campaign_id = 0;
    std::string campaign_name;
    std::int32_t adgroup_id = 0;
    std::string adgroup_name;
    std::string keyword;
    std::int32_t lineitem_id = 0;
    std::string creative_name;
    std::int32_t creative_id = 0;
    std::string lineitem_name;

    /// Fills the record from the inner object; each missing or broken field is logged and left empty.
    void AssignFromDictionary(const OrderedJson& map);

    /// The key's text; a missing key or a value that is not text logs an error and gives "".
    static std::string GetStringValue(const OrderedJson& map, const std::string& key);
    static bool ConvertToBool(const std::string& text);
    /// "yyyy-MM-ddTHH:mm:ss" with an optional fraction and "Z" or a "+hh:mm" offset, as UTC.
    static DateTime ConvertToDateTime(const std::string& text);
    static std::int32_t ConvertToInt(const std::string& text);
};

}  // namespace sy
