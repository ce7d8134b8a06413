#pragma once
// SphereCollider: a sphere, by centre and radius in the object's local space.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    SphereCollider() = default;
    SphereCollider(const SphereCollider& other)
        : Collider(other), center(other.center), radius(other.radius) {}

    ColliderGeometry WorldGeometry() const override;
    ColliderLocalShape LocalShape() const override { return {center, Vector3(0.0f), radius, 0.0f, 0}; }
    void Read(const FieldReader& r);
};

}  // namespace engine
