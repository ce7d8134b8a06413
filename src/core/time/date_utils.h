#pragma once
// DateUtils: Unix seconds, compact dates, the later of two dates and durations as text.
#include <cstdint>
#include <functional>
#include <string>

#include "core/time/date_utils_date_time.h"

namespace sy {

class DateUtils {
  public:
    /// 1970-01-01 00:00:00 UTC plus `seconds`, as a UTC date.
    static DateTime SecondsSince1970ToDate(std::int64_t seconds);
    /// Whole seconds from 1970-01-01 00:00:00 UTC to the instant of `date` (a local date is converted to
    /// UTC first), the fraction cut off towards zero.
    static std::int64_t DateInSecondsSince1970(const DateTime& date);
    static std::int64_t SecondsSince1970(const DateTime& date) { return DateInSecondsSince1970(date); }
    /// year * 10000 + month * 100 + day of the date's own calendar day.
    static int GetYYYYMMDD(const DateTime& date);
    /// `a` when it is strictly later, else `b`.
    static DateTime Max(const DateTime& a, const DateTime& b) { return a > b ? a : b; }

    /// The span as text for the player, through the formatter set by the localisation (a plain
    /// "[d.]hh:mm:ss" until one is set).
    static std::string ToPrettyString(TimeSpan span);
    static void SetPrettyStringFormatter(std::function<std::string(TimeSpan)> formatter);
};

}  // namespace sy
