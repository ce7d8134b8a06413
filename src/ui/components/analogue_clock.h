#pragma once
// AnalogueClock: turns an hour, a minute and a second hand (each optional) about an axis to a time of day,
// or to the game clock's local time each frame.
#include "core/time/date_utils_date_time.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace sy {

class AnalogueClock : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> hourHand, minuteHand, secondHand;
    engine::Vector3 rotationAngle{0.0f, 0.0f, 1.0f};
    bool showCurrentTime = false;

    void SetTime(int hour, int minute, int second, int millisecond);
    void SetTime(const DateTime& time);
    void Update() override;
    /// The angle of a hand at a share of its turn: 90 - 360 x share degrees.
    static float HandAngle(float share) { return 90.0f - 360.0f * share; }
};

}  // namespace sy
