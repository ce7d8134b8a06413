/*
 * Does the calendar arithmetic behind DateTime. The field getters split a value's own wall-clock
 * ticks into a day and a time of day, whatever its kind. Differences, equality and ordering go
 * through InstantTicks instead, which first brings local values to UTC. The zone conversions rely
 * on the C library and so follow the device's time zone rules.
 */
#include "core/time/date_utils_date_time.h"

#include <fmt/format.h>

#include <ctime>

namespace sy {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

struct Civil {
    std::chrono::year_month_day ymd;
    std::chrono::hh_mm_ss<TimeSpan> time;
};

// Rounding down rather than towards zero keeps the time of day from going negative before 1970:
// one second before the epoch becomes 1969-12-31 with 23:59:59.
Civil Split(TimeSpan ticks) {
    const auto day = floor<days>(ticks);
    return {std::chrono::year_month_day{std::chrono::sys_days{day}},
            std::chrono::hh_mm_ss<TimeSpan>{ticks - day}};
}

// std::tm counts years from 1900 and months from 0, so a tm_year of 124 with a tm_mon of 2 is
// March 2024.
TimeSpan TicksOf(const std::tm& tm) {
    const auto day = std::chrono::sys_days{std::chrono::year{tm.tm_year + 1900} /
                                           std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)} /
                                           std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
    return day.time_since_epoch() + seconds{tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec};
}

// UTC ticks to the device's wall clock.
TimeSpan UtcToLocal(TimeSpan utc) {
    // The C library works in whole seconds, so the fraction is set aside here and added back to
    // the result.
    const auto whole = floor<seconds>(utc);
    const std::time_t t = static_cast<std::time_t>(whole.count());
    std::tm tm{};
    localtime_r(&t, &tm);
    return TicksOf(tm) + (utc - whole);
}

// The device's wall clock to UTC ticks; a wall-clock time skipped by a daylight-saving change is moved on by
// the change, as the C library does.
TimeSpan LocalToUtc(TimeSpan local) {
    const auto whole = floor<seconds>(local);
    const Civil c = Split(whole);
    std::tm tm{};
    tm.tm_year = static_cast<int>(c.ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(c.ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(c.ymd.day()));
    tm.tm_hour = static_cast<int>(c.time.hours().count());
    tm.tm_min = static_cast<int>(c.time.minutes().count());
    tm.tm_sec = static_cast<int>(c.time.seconds().count());
    // Leaves it to mktime to decide whether daylight saving applies at this wall-clock time; a
    // fixed 0 would read summer times as standard time.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return seconds{static_cast<std::int64_t>(t)} + (local - whole);
}

// In a zone two hours ahead of UTC, a local 14:00 and a UTC 12:00 of the same day give equal ticks
// here.
TimeSpan InstantTicks(const DateTime& d) {
    return d.kind == DateTimeKind::Local ? LocalToUtc(d.ticks) : d.ticks;
}

}  // namespace

// The time fields are added to the day, so they carry over: hour 25 is 01:00 on the next day. A
// day past the month's end also rolls on, 30 February 2023 becoming 2 March, but the month must
// lie in 1 to 12.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind, int millisecond) {
    const auto d =
        std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                              std::chrono::day{static_cast<unsigned>(day)}};
    const TimeSpan t = d.time_since_epoch() + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                       seconds{second} + std::chrono::milliseconds{millisecond};
    return {t, kind};
}

int DateTime::Year() const {
    return static_cast<int>(Split(ticks).ymd.year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Split(ticks).ymd.month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Split(ticks).ymd.day()));
}
int DateTime::Hour() const {
    return static_cast<int>(Split(ticks).time.hours().count());
}
int DateTime::Minute() const {
    return static_cast<int>(Split(ticks).time.minutes().count());
}
int DateTime::Second() const {
    return static_cast<int>(Split(ticks).time.seconds().count());
}

DateTime DateTime::Date() const {
    return {floor<days>(ticks), kind};
}
// Not negative even before 1970, because the floor goes to the midnight at or before the value.
TimeSpan DateTime::TimeOfDay() const {
    return ticks - floor<days>(ticks);
}

DateTime DateTime::ToUniversalTime() const {
    return {InstantTicks(*this), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return {UtcToLocal(ticks), DateTimeKind::Local};
}

std::string DateTime::ToString() const {
    const Civil c = Split(ticks);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", static_cast<int>(c.ymd.year()),
                       static_cast<unsigned>(c.ymd.month()), static_cast<unsigned>(c.ymd.day()),
                       c.time.hours().count(), c.time.minutes().count(), c.time.seconds().count(),
                       kind == DateTimeKind::Utc ? "Z" : "");
}

// Two local values 24 wall-clock hours apart differ by 23 hours when the clock moves forward one
// hour between them.
TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return InstantTicks(a) - InstantTicks(b);
}

// The kind itself is not compared: a Utc and an Unspecified value with the same ticks are equal.
bool operator==(const DateTime& a, const DateTime& b) {
    return (a - b).count() == 0;
}

std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return (a - b).count() <=> 0;
}

}  // namespace sy
