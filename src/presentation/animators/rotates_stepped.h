#pragma once
// RotatesStepped: a decoration that turns about its own z axis in whole steps, like the frames of a
// spinning sign: `frameCount` steps per `spinDuration` seconds of real time.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class RotatesStepped : public engine::Behaviour {
  public:
    float spinDuration = 1.0f;
    int frameCount = 12;

    /// Authored: "spinDuration", "frameCount".
    void Read(const engine::FieldReader& r);
    void Start() override { timer_ = 0.0f; }
    void Update() override;
    /// Puts z back at 0, keeping x and y.
    void OnDisable() override;

    float timer() const { return timer_; }

  private:
    float timer_ = 0.0f;
};

}  // namespace sy
