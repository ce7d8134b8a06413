#pragma once
// ShakeOnGameAction: shakes its object (position, scale or rotation, any mix) when a named game event
// happens, with a random delay, duration and strength drawn from ranges. Each event starts another shake;
// running ones go on.
#include "core/containers/ranges.h"
#include "engine/tween/tween_handle.h"
#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class ShakeOnGameAction : public DoActionOnEvent {
  public:
    /// Which values shake, as bits.
    enum ShakeType : int { Position = 1, Scale = 2, Eulers = 4 };

    FloatRange delay;
    FloatRange duration{0.5f, 0.5f};
    engine::Vector3 magnitude{0.1f};
    FloatRange magnitudeVariation{1.0f, 1.0f};
    int shakeType = Position;

    /// Authored: "notifyOnEvent", "delay", "duration", "magnitudeVariation" ({"from", "to"}),
    /// "magnitude", "shakeType" (bits: 1 position, 2 scale, 4 rotation).
    void Read(const engine::FieldReader& r);
    /// The last shake started.
    engine::TweenHandle lastShake() const { return lastShake_; }

  protected:
    void OnEvent() override;

  private:
    engine::TweenHandle lastShake_;
};

}  // namespace sy
