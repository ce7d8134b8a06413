#pragma once
// RotateAxis: a decoration that keeps turning towards a heading that itself sweeps round an axis: the
// forward direction `primaryAxis`, turned by an advancing angle about `rotateAroundAxis`. The object eases
// towards that orientation each frame rather than jumping to it.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class RotateAxis : public engine::Behaviour {
  public:
    engine::Vector3 primaryAxis{0.0f, 1.0f, 0.0f};
    engine::Vector3 rotateAroundAxis{0.0f, 1.0f, 0.0f};
    float rotationSpeed = 5.0f;  // degrees per second
    float startingAngle = 0.0f;

    /// Authored: "primaryAxis", "rotateAroundAxis", "rotationSpeed", "startingAngle".
    void Read(const engine::FieldReader& r);
    void Update() override;
};

}  // namespace sy
