/*
 * Follows a hit's collider reference to the Transform and Rigidbody behind it, giving nullptr when
 * the reference yields no collider.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? &c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
