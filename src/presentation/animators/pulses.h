#pragma once
// Pulses: a decoration that breathes: its scale swings around a base by a sine of game time.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Pulses : public engine::Behaviour {
  public:
    engine::Vector3 baseScale{1.0f};
    float scaleAmount = 0.0f;
    float period = 1.0f;
    float offset = 0.0f;

    /// Authored: "baseScale", "scaleAmount", "period", "offset".
    void Read(const engine::FieldReader& r);
    void Update() override;
};

}  // namespace sy
