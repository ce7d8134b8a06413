/*
 * Converts a time of day into a share of a full turn for each hand, then into a rotation about
 * rotationAngle.
 */
#include "ui/components/analogue_clock.h"

#include <glm/gtc/quaternion.hpp>

#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(AnalogueClock);

void AnalogueClock::SetTime(int hour, int minute, int second, int millisecond) {
    const float secondShare = static_cast<float>(second) / 60.0f;
    const float minuteShare =
        (static_cast<float>(millisecond) / 60000.0f + static_cast<float>(minute)) / 60.0f;
    // The hour hand creeps with the minutes: 3:30 gives 3.5 / 12, about 0.29 of a turn, so 90 -
    // 105 = -15 degrees.
    const float hourShare = (minuteShare + static_cast<float>(hour)) / 12.0f;
    const auto turn = [this](engine::Transform* hand, float share) {
        if (hand) hand->localRotation = engine::Quaternion(glm::radians(rotationAngle * HandAngle(share)));
    };
    turn(hourHand.Get(), hourShare);
    turn(minuteHand.Get(), minuteShare);
    turn(secondHand.Get(), secondShare);
}

void AnalogueClock::SetTime(const DateTime& t) {
    // 10,000 ticks make a millisecond. The remainder keeps the sign of negative ticks, so -250
    // becomes 750 below.
    const std::int64_t ms = (t.ticks.count() / 10'000) % 1000;
    SetTime(t.Hour(), t.Minute(), t.Second(), static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

void AnalogueClock::Update() {
    if (showCurrentTime) SetTime(ZintuTime::Now());
}

}  // namespace sy
