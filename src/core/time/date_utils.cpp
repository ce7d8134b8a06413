/*
 * Converts dates to and from numbers and turns spans into text. Text goes through one formatter
 * shared by the whole process; while that is empty, PlainSpan writes it.
 */
#include "core/time/date_utils.h"

#include "engine/time/seconds_per_day.h"

#include <fmt/format.h>

#include <utility>

namespace sy {
namespace {

std::function<std::string(TimeSpan)>& PrettyFormatter() {
    static std::function<std::string(TimeSpan)> formatter;  // set by the localisation at start-up
    return formatter;
}

std::string PlainSpan(TimeSpan span) {
    const bool negative = span.count() < 0;
    // The sign is taken off first, so the remainders below are not negative. 93784 seconds give 1
    // day, 2 hours, 3 minutes and 4 seconds, written "1.02:03:04"; a span of minus half a second
    // keeps its sign and reads "-00:00:00".
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(negative ? -span : span).count();
    const long long d = total / engine::SECONDS_PER_DAY, h = total / 3600 % 24, m = total / 60 % 60,
                    s = total % 60;
    const std::string sign = negative ? "-" : "";
    if (d > 0) return fmt::format("{}{}.{:02}:{:02}:{:02}", sign, d, h, m, s);
    return fmt::format("{}{:02}:{:02}:{:02}", sign, h, m, s);
}

}  // namespace

DateTime DateUtils::SecondsSince1970ToDate(std::int64_t seconds) {
    return {std::chrono::seconds{seconds}, DateTimeKind::Utc};
}

std::int64_t DateUtils::DateInSecondsSince1970(const DateTime& date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.ToUniversalTime().ticks).count();
}

int DateUtils::GetYYYYMMDD(const DateTime& date) {
    // 7 March 2024 gives 20240307, so later days give larger numbers.
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

std::string DateUtils::ToPrettyString(TimeSpan span) {
    const auto& f = PrettyFormatter();
    return f ? f(span) : PlainSpan(span);
}

void DateUtils::SetPrettyStringFormatter(std::function<std::string(TimeSpan)> formatter) {
    PrettyFormatter() = std::move(formatter);
}

}  // namespace sy
