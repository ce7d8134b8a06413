/*
 * Derives world bounds from a collider's geometry and ties its time in the physics world to being
 * enabled. OnEnable joins the current world; ray casts and OnDisable then go through world_, the
 * world actually joined.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Bounds Collider::bounds() const {
    const ColliderGeometry g = WorldGeometry();
    Bounds b;
    b.center = g.center;
    switch (g.shape) {
        case ColliderShape::Box: {
            const glm::mat3 r = glm::mat3_cast(g.rotation);
            for (int i = 0; i < 3; ++i) {
                // Row i of the absolute rotation weights the half extents: (2, 1, 1) turned 90
                // degrees about z gives (1, 2, 1).
                b.extents[i] = std::abs(r[0][i]) * g.halfExtents.x + std::abs(r[1][i]) * g.halfExtents.y +
                               std::abs(r[2][i]) * g.halfExtents.z;
            }
            break;
        }
        case ColliderShape::Sphere:
            b.extents = Vector3(g.radius);
            break;
        case ColliderShape::Capsule: {
            // Only the segment between the end spheres turns; the radius is added on every axis
            // afterwards. An upright y capsule with half segment 0.5 and radius 0.5 gets (0.5, 1,
            // 0.5).
            Vector3 axis(0.0f);
            axis[g.direction] = g.halfSegment;
            b.extents = glm::abs(g.rotation * axis) + Vector3(g.radius);
            break;
        }
    }
    return b;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!world_) return false;
    return world_->RaycastCollider(*this, ray, maxDistance, hit);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    // world_ is null if no world was current at enable, and then there is nothing to leave.
    if (world_) world_->Remove(*this);
}

void Collider::ReadCommon(const FieldReader& r) {
    r.Read("isTrigger", isTrigger);
}

}  // namespace engine
