/*
 * Holds one time of day for the whole program, DAY at first; Set stores the new value before
 * raising the event, so listeners calling Current already see it.
 */
#include "ui/themes/day_night.h"

namespace sy {

namespace {
TimeOfDay& Value() {
    static TimeOfDay value = TimeOfDay::DAY;
    return value;
}
}  // namespace

TimeOfDay DayNight::Current() {
    return Value();
}

void DayNight::Set(TimeOfDay t) {
    if (Value() == t) return;
    Value() = t;
    OnChangedDayNight().Invoke(t);
}

engine::Event<TimeOfDay>& DayNight::OnChangedDayNight() {
    static engine::Event<TimeOfDay> event;
    return event;
}

void DayNight::Reset() {
    Value() = TimeOfDay::DAY;
}

}  // namespace sy
