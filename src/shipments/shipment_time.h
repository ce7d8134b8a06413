#pragma once
// Seconds as floats and time spans as ticks: the shipments keep their clocks as UTC time stamps and do
// their arithmetic in seconds.
#include <cmath>
#include <limits>

#include "core/time/date_utils_date_time.h"
#include "engine/time/seconds_per_day.h"

namespace sy::shipment_time {

/// The largest float: "never" (a stopped train's cell cost, the loop time of a loop without path).
inline constexpr float NEVER = std::numeric_limits<float>::max();
inline constexpr double ONE_WEEK = 7.0 * engine::SECONDS_PER_DAY;
inline constexpr double ONE_YEAR = 365.0 * engine::SECONDS_PER_DAY;

inline double Seconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A span of that many seconds; non-finite or out-of-range values are held at about ±29,000 years.
inline TimeSpan Span(double seconds) {
    constexpr double LIMIT = 9.0e11;
    if (!std::isfinite(seconds)) seconds = seconds > 0 ? LIMIT : -LIMIT;
    if (seconds > LIMIT) seconds = LIMIT;
    if (seconds < -LIMIT) seconds = -LIMIT;
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * 1.0e7)));
}

}  // namespace sy::shipment_time
