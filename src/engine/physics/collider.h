#pragma once
// Collider: the shape of an object for the physics world — solid or a trigger volume.
//
// A collider takes part while it is enabled and its object is active. It belongs to the rigid body found on
// its own object or the nearest parent (attachedRigidbody); without one it is static. Trigger volumes report
// enter, stay and exit to the behaviours of both objects after each fixed step; for a pair to report, one of
// its colliders must belong to a rigid body (kinematic counts) and the layer matrix must let their layers
// collide.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {

class FieldReader;
class PhysicsWorld;
class Rigidbody;
struct RaycastHit;
struct ColliderRecord;

enum class ColliderShape { Box, Sphere, Capsule };

/// A collider's shape in world space, with the object's scale applied.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{0.0f};
    Quaternion rotation = IdentityQuaternion();
    Vector3 halfExtents{0.0f};  // box
    float radius = 0.0f;        // sphere and capsule
    float halfSegment = 0.0f;   // capsule: half the distance between the centres of its end spheres
    int direction = 1;          // capsule: its axis, 0 = x, 1 = y, 2 = z

    bool SameShape(const ColliderGeometry& o) const {
        return shape == o.shape && halfExtents == o.halfExtents && radius == o.radius &&
               halfSegment == o.halfSegment && direction == o.direction;
    }
};

/// A collider's own fields, in its object's space: with the object's world stamp they decide its world
/// geometry, so a world that sees neither change can keep the geometry it made.
struct ColliderLocalShape {
    Vector3 center{0.0f};
    Vector3 size{0.0f};  // box
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 0;
    bool operator==(const ColliderLocalShape&) const = default;
};

class Collider : public Behaviour {
  public:
    bool isTrigger = false;

    /// World-space box around the shape as its object stands now (also while disabled).
    Bounds bounds() const;
    /// The rigid body on this object or the nearest parent, or nullptr.
    Rigidbody* attachedRigidbody() const;
    /// Casts a ray against this collider alone; false while it is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderGeometry WorldGeometry() const = 0;
    virtual ColliderLocalShape LocalShape() const = 0;

  protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;
    void ReadCommon(const FieldReader& r);

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;     // set while the collider is in a physics world
    ColliderRecord* record_ = nullptr;  // its entry there
};

}  // namespace engine
