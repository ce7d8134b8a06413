#pragma once
// BoxCollider: an oriented box, by centre and size in the object's local space.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) : Collider(other), center(other.center), size(other.size) {}

    ColliderGeometry WorldGeometry() const override;
    ColliderLocalShape LocalShape() const override { return {center, size, 0.0f, 0.0f, 0}; }
    void Read(const FieldReader& r);
};

}  // namespace engine
