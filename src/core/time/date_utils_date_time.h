#pragma once
// DateTime and TimeSpan: calendar dates in 100-nanosecond ticks with a kind (UTC, local or unspecified), the
// form every saved time stamp and calendar timer of the game uses.
//
// A value holds wall-clock ticks from 1970-01-01 00:00:00 in its own frame: UTC for `Utc` and `Unspecified`
// values, the device's time zone for `Local` ones. Adding a span moves the wall clock (a local value plus one
// day is the same time of day tomorrow, also across a daylight-saving change). Comparing and subtracting two
// values compares the instants they stand for, so a local and a UTC value of the same moment are equal.
// An `Unspecified` value is taken as UTC wherever an instant is needed (the save writes UTC time stamps).
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "engine/time/seconds_per_day.h"

namespace sy {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    TimeSpan ticks{0};  // wall-clock ticks since 1970-01-01 00:00:00 in the value's own frame
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr DateTime() = default;
    constexpr DateTime(TimeSpan t, DateTimeKind k) : ticks(t), kind(k) {}
    /// A date from its calendar fields (month and day from 1); `millisecond` gives a fraction of a second.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified, int millisecond = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The same day at 00:00:00, same kind.
    DateTime Date() const;
    /// The span since midnight of the value's own day.
    TimeSpan TimeOfDay() const;

    /// The instant in UTC: a local value is converted by the device's time zone, others keep their ticks.
    DateTime ToUniversalTime() const;
    /// The instant in the device's time zone; a local value is returned unchanged.
    DateTime ToLocalTime() const;

    /// "yyyy-MM-ddTHH:mm:ss", with a trailing "Z" for a UTC value.
    std::string ToString() const;

    friend DateTime operator+(const DateTime& d, TimeSpan s) { return {d.ticks + s, d.kind}; }
    friend DateTime operator-(const DateTime& d, TimeSpan s) { return {d.ticks - s, d.kind}; }
    /// The span between the two instants.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b);
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b);
};

/// A span's length in days, with fraction.
inline double TotalDays(TimeSpan s) {
    return std::chrono::duration<double, std::ratio<engine::SECONDS_PER_DAY>>(s).count();
}
/// A span's whole days, cut towards zero.
inline std::int64_t WholeDays(TimeSpan s) {
    return std::chrono::duration_cast<
               std::chrono::duration<std::int64_t, std::ratio<engine::SECONDS_PER_DAY>>>(s)
        .count();
}

}  // namespace sy
