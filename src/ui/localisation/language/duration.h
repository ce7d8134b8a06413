#pragma once
// Duration: a length of time split the way countdowns show it: whole days, hours 0-23, minutes 0-59 and
// seconds 0-59, with the fractional totals in hours and in minutes.
#include <cstdint>

#include "engine/time/seconds_per_day.h"

namespace sy {

struct Duration {
    double totalSeconds = 0.0;

    static Duration FromSeconds(double s) { return Duration{s}; }
    static Duration FromHMS(double h, double m, double s) { return Duration{h * 3600.0 + m * 60.0 + s}; }

    std::int64_t whole() const { return static_cast<std::int64_t>(totalSeconds); }
    int days() const { return static_cast<int>(whole() / engine::SECONDS_PER_DAY); }
    int hours() const { return static_cast<int>((whole() / 3600) % 24); }
    int minutes() const { return static_cast<int>((whole() / 60) % 60); }
    int seconds() const { return static_cast<int>(whole() % 60); }
    double totalHours() const { return totalSeconds / 3600.0; }
    double totalMinutes() const { return totalSeconds / 60.0; }
    bool IsZero() const { return totalSeconds == 0.0; }
};

}  // namespace sy
