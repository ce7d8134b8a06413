#pragma once
// RaycastHit: where a ray met a collider.
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
