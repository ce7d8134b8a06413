#pragma once
// PopOnEnabled: each time it is enabled, its object grows from the curve's start to its target scale,
// after an optional delay, so a decoration pops into view.
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PopOnEnabled : public engine::Behaviour {
  public:
    engine::Vector3 targetScale{1.0f};
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float delay = 0.0f;
    float duration = 1.0f;

    /// Authored: "targetScale", "scaleCurve", "delay", "duration".
    void Read(const engine::FieldReader& r);
    void OnEnable() override;

  private:
    engine::Routine Pop();
};

}  // namespace sy
