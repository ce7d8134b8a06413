#pragma once
// Time values given in seconds, minutes, hours, days or weeks (tuning fields take seconds to days).
#include "core/time/date_utils_date_time.h"
#include "engine/time/seconds_per_day.h"

namespace sy {

enum class TimeUnit { SECONDS = 0, MINUTES = 1, HOURS = 2, DAYS = 3, WEEKS = 4 };

/// Conversions between time units. A unit outside TimeUnit is a caller error (std::out_of_range).
class TimeUnits {
  public:
    static constexpr float convertToSeconds[5] = {1.0f, 60.0f, 3600.0f,
                                                  static_cast<float>(engine::SECONDS_PER_DAY),
                                                  7.0f * static_cast<float>(engine::SECONDS_PER_DAY)};

    static float GetSecondsValue(TimeUnit unit);
    static float GetSecondsValue(TimeUnit unit, float value) { return value * GetSecondsValue(unit); }
    static float ConvertSecondsToTimeUnit(float seconds, TimeUnit unit) {
        return seconds / GetSecondsValue(unit);
    }
    static float GetMinutesValue(TimeUnit unit) { return GetSecondsValue(unit) / 60.0f; }
    static float GetHoursValue(TimeUnit unit) { return GetSecondsValue(unit) / 3600.0f; }
    static float GetDaysValue(TimeUnit unit) {
        return GetSecondsValue(unit) / static_cast<float>(engine::SECONDS_PER_DAY);
    }
    /// A span of one unit, or of `value` units; worked out in single-precision seconds.
    static TimeSpan GetAsTimeSpan(TimeUnit unit) { return GetAsTimeSpan(unit, 1.0f); }
    static TimeSpan GetAsTimeSpan(TimeUnit unit, float value);
};

}  // namespace sy
