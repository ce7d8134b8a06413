#pragma once
// CapsuleCollider: a capsule along one local axis; `height` is its full length, end caps included.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 = x, 1 = y, 2 = z

    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other)
        : Collider(other),
          center(other.center),
          radius(other.radius),
          height(other.height),
          direction(other.direction) {}

    ColliderGeometry WorldGeometry() const override;
    ColliderLocalShape LocalShape() const override {
        return {center, Vector3(0.0f), radius, height, direction};
    }
    void Read(const FieldReader& r);
};

}  // namespace engine
