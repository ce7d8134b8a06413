#pragma once
// DayNight: the interface's time of day. The weather of the world map decides it and sets it here after
// applying the matching theme; the change event is raised only when the value changed.
#include "engine/event/event.h"

namespace sy {

enum class TimeOfDay { DAY = 0, NIGHT = 1 };

class DayNight {
  public:
    static TimeOfDay Current();
    static bool IsDayTime() { return Current() == TimeOfDay::DAY; }
    static void Set(TimeOfDay t);
    static engine::Event<TimeOfDay>& OnChangedDayNight();
    /// Back to day without telling anyone (between tests).
    static void Reset();
};

}  // namespace sy
