#pragma once
// Contacts between solid colliders, and the interface of the behaviours that want to hear of them.
//
// A behaviour that also derives from CollisionReceiver gets OnCollisionEnter/Stay/Exit after each fixed
// step, for contacts of the colliders on its object (and, for a rigid body's object, of the colliders that
// belong to that body). A pair reports while one of its bodies is dynamic.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;              // the other collider
    Ref<Rigidbody> rigidbody;            // the other collider's body, if any
    Vector3 relativeVelocity{0.0f};      // of the other body relative to this one
    std::vector<ContactPoint> contacts;  // empty on exit
};

class CollisionReceiver {
  public:
    virtual ~CollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

}  // namespace engine
