#pragma once
// ShakeTweenProperty: a tween property that jitters its target's local position, scale and/or rotation
// around where they were when the shake began, fading to nothing over the tween and ending exactly there.
#include "engine/math/types.h"
#include "engine/tween/tween_property.h"

namespace sy {

class ShakeTweenProperty : public engine::TransformTweenProperty {
  public:
    /// `kinds`: bits of ShakeOnGameAction::ShakeType. Rotation magnitudes are in degrees.
    ShakeTweenProperty(engine::Vector3 magnitude, int kinds) : magnitude_(magnitude), kinds_(kinds) {}

    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    engine::Vector3 magnitude_;
    int kinds_;
    engine::Vector3 position_{0.0f};
    engine::Vector3 scale_{1.0f};
    engine::Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace sy
