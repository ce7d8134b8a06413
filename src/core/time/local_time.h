#pragma once
// LocalTime: a time of day in the device's time zone (authored in data assets) and its next occurrence.
#include "core/time/date_utils_date_time.h"

namespace sy {

class LocalTime {
  public:
    LocalTime() = default;
    LocalTime(int hour, int minute, int second) : _hour(hour), _minute(minute), _second(second) {}

    int hour() const { return _hour; }
    int minute() const { return _minute; }
    int second() const { return _second; }

    /// The argument's day at this time of day, or the next day's when that is not later than the argument:
    /// strictly later than `localTime` and at most one day later.
    DateTime GetNextTimeAfterLocalTime(const DateTime& localTime) const;
    /// The next occurrence after the game clock's local now.
    DateTime GetNextTimeInLocal() const;
    DateTime GetNextTimeInUTC() const { return GetNextTimeInLocal().ToUniversalTime(); }
    /// The next occurrence after a UTC time, as UTC (worked out on the local wall clock).
    DateTime GetNextTimeAfterUTCTime(const DateTime& utcTime) const;
    /// A time before this time of day (hour and minute; seconds do not count) moves to it, the same day;
    /// anything else is returned unchanged.
    DateTime ClampLocalTime(const DateTime& localTime) const;

    template <typename J>
    friend void to_json(J& j, const LocalTime& t) {
        j = J::object();
        j["_hour"] = t._hour;
        j["_minute"] = t._minute;
        j["_second"] = t._second;
    }
    template <typename J>
    friend void from_json(const J& j, LocalTime& t) {
        t._hour = j.value("_hour", 0);
        t._minute = j.value("_minute", 0);
        t._second = j.value("_second", 0);
    }

  private:
    TimeSpan TimeOfDay() const;

    int _hour = 0;
    int _minute = 0;
    int _second = 0;
};

}  // namespace sy
