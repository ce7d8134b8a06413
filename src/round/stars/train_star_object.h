#pragma once
// TrainStarObject: the star a train carries on one of its carriages. While carried its body is kinematic
// and its collider off; a lost star flies off under physics (and may play its animation) and is gone after
// a while. Without a mesh of its own it draws a gold star.
//
// Authored fields: doPhysicsDeath, doAnimatedDeath, starLostTrigger (animator trigger name), expForce,
// expVector, expRandomVector, size.
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class TrainStarObject : public engine::Behaviour {
  public:
    static engine::Color StarColour() { return {1.0f, 0.82f, 0.18f, 1.0f}; }

    bool doPhysicsDeath = true;
    bool doAnimatedDeath = false;
    std::string starLostTrigger = "StarLost";
    float expForce = 2000.0f;
    engine::Vector3 expVector{0.0f, 1.0f, 0.0f};
    engine::Vector3 expRandomVector{0.2f, 0.0f, 0.2f};
    float size = 4.0f;

    void Read(const engine::FieldReader& r);

    /// Parented to `parent` at the anchor: its local position and scale, the anchor's world rotation.
    void AttachToTrain(engine::Transform& parent, const engine::Transform& anchor);
    /// Unparents; animates and flies off as its settings say.
    void EnterStarPhysics();
    /// EnterStarPhysics, then destroyed after `timeToDie` seconds.
    void DieAndGoAway(float timeToDie);

    void Awake() override;
    void Start() override;
};

}  // namespace sy
