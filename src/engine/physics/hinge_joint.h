#pragma once
// HingeJoint: holds its object's rigid body to another body (or to the world) at an anchor, free to turn
// about one axis. It breaks when the force or torque it has to carry passes its limit: onJointBreak is
// raised with that force and the joint destroys itself.
#include <limits>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {

class FieldReader;
class PhysicsWorld;
class Rigidbody;
struct JointRecord;

class HingeJoint final : public Component {
  public:
    Ref<Rigidbody> connectedBody;  // unset: held to the world
    Vector3 anchor{0.0f};          // in the object's local space
    Vector3 axis{1.0f, 0.0f, 0.0f};
    bool enableCollision = false;  // whether the two joined bodies still collide
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    Event<float> onJointBreak;  // the force that broke it

    HingeJoint() = default;
    HingeJoint(const HingeJoint& other);

    bool isBroken() const { return broken_; }
    /// Force and torque the joint carried in the last fixed step (world space).
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }

    void Read(const FieldReader& r);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    bool broken_ = false;
    Vector3 currentForce_{0.0f};
    Vector3 currentTorque_{0.0f};
    PhysicsWorld* world_ = nullptr;
    JointRecord* record_ = nullptr;
};

}  // namespace engine
