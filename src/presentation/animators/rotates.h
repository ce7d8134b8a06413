#pragma once
// Rotates: a decoration that turns about one of its own axes at a steady rate, on the clock it is set to.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "round/spawning/game_pace.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Rotates : public engine::Behaviour {
  public:
    float rotationAmount = 0.0f;  // degrees per second
    engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};
    GamePace::TimeScaleType timeScaleType = GamePace::TimeScaleType::RealTime;

    /// Authored: "rotationAmount", "rotationAxis", "timeScaleType" (0 pace, 1 scaled, 2 real).
    void Read(const engine::FieldReader& r);
    void Update() override;
};

}  // namespace sy
