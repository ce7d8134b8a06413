/*
 * Forwards static physics calls to the current PhysicsWorld. No world pointer is kept: it is
 * looked up per call, so each entry point must cope with null. Queries then return an empty or
 * default answer, while changes to the world are dropped.
 */
#include "engine/physics/physics.h"

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, int layerMask) {
    // Cleared before the world is looked up, so hits from an earlier cast don't linger when there
    // is none.
    out.clear();
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RaycastAll(ray, maxDistance, layerMask, out);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) {
        w->IgnoreLayerCollision(a, b, ignore);
    } else {
        // The matrix belongs to the world, so a setting made too early is lost, not applied later;
        // the warning makes that visible.
        Log::Warning("IgnoreLayerCollision({0}, {1}) ignored: no engine is running", a, b);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Without a world the answer is false, meaning the layers are not ignored.
    return w && w->GetIgnoreLayerCollision(a, b);
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
    // Dropped silently without a world; gravity() goes on returning its fallback of 9.81
    // downwards.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

}  // namespace engine
