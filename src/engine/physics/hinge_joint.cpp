/*
 * Loads a hinge's settings and keeps it registered with the physics world from Awake to OnDestroy.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

SY_REGISTER_COMPONENT(HingeJoint);

// Only settings are copied. The broken flag, last forces, break listeners and world links start at
// their defaults, so a copy never shares the original's joint record and registers itself in its
// own Awake.
HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      enableCollision(other.enableCollision),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque) {}

void HingeJoint::Read(const FieldReader& r) {
    r.Read("anchor", anchor);
    r.Read("axis", axis);
    r.Read("enableCollision", enableCollision);
    r.Read("breakForce", breakForce);
    r.Read("breakTorque", breakTorque);
}

void HingeJoint::Awake() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void HingeJoint::OnDestroy() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
