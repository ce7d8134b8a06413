/*
 * Finds the next occurrence by comparing wall-clock ticks, not instants, so arguments must already
 * be local; GetNextTimeAfterUTCTime converts on the way in and out.
 */
#include "core/time/local_time.h"

#include "core/time/zintu_time.h"

namespace sy {

TimeSpan LocalTime::TimeOfDay() const {
    return std::chrono::hours{_hour} + std::chrono::minutes{_minute} + std::chrono::seconds{_second};
}

DateTime LocalTime::GetNextTimeAfterLocalTime(const DateTime& localTime) const {
    DateTime next = localTime.Date() + TimeOfDay();
    // For 06:00:00, an argument of 05:59:00 gives the same day, while exactly 06:00:00 gives the
    // next.
    if (next.ticks <= localTime.ticks) next = next + std::chrono::days{1};
    return next;
}

DateTime LocalTime::GetNextTimeInLocal() const {
    return GetNextTimeAfterLocalTime(ZintuTime::Now());
}

DateTime LocalTime::GetNextTimeAfterUTCTime(const DateTime& utcTime) const {
    return GetNextTimeAfterLocalTime(utcTime.ToLocalTime()).ToUniversalTime();
}

DateTime LocalTime::ClampLocalTime(const DateTime& localTime) const {
    const int h = localTime.Hour();
    if (h < _hour || (h == _hour && localTime.Minute() < _minute))
        return GetNextTimeAfterLocalTime(localTime);
    return localTime;
}

}  // namespace sy
