/*
 * Looks up the length of a unit in seconds and builds spans from it.
 */
#include "core/time/time_units.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sy {

float TimeUnits::GetSecondsValue(TimeUnit unit) {
    const int i = static_cast<int>(unit);
    // The enum value is the table index, so a new unit needs both a table entry and a higher bound
    // here.
    if (i < 0 || i > 4) throw std::out_of_range("TimeUnit out of range: " + std::to_string(i));
    return convertToSeconds[i];
}

TimeSpan TimeUnits::GetAsTimeSpan(TimeUnit unit, float value) {
    const float seconds = GetSecondsValue(unit, value);
    // Whole milliseconds, as the platform's span-from-seconds rounds.
    const double ms = std::round(static_cast<double>(seconds) * 1000.0);
    // 1.5 minutes become 90000 ms, then 900000000 ticks.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace sy
