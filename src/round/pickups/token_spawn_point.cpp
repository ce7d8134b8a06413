/*
 * Tracks which carriages are inside the point's trigger and offers the point to the
 * PickupProvider. Awake puts the layer and a collider in place, Start registers the point, and the
 * trigger events then add and remove entries in activeColliders, which decide whether the point is
 * blocked.
 */
#include "round/pickups/token_spawn_point.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "round/pickups/pickup_provider.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(TokenSpawnPoint);

void TokenSpawnPoint::Read(const engine::FieldReader& r) {
    r.Read("radius", radius);
}

void TokenSpawnPoint::Awake() {
    if (gameObject().layer != ENVIRONMENT_COLLISION_LAYER) {
        engine::Log::Warning("Token Spawner MUST be on the 'EnvironmentCollision' layer");
        gameObject().layer = ENVIRONMENT_COLLISION_LAYER;
    }
    // An authored collider is kept as it is, so radius matters only for the sphere made here.
    if (!gameObject().GetComponent<engine::Collider>()) {
        auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = radius;
    }
}

void TokenSpawnPoint::Start() {
    if (PickupProvider* provider = PickupProvider::instance()) provider->AddSpawnPoint(*this);
}

void TokenSpawnPoint::OnTriggerEnter(engine::Collider& other) {
    if (!engine::IsAlive(other.id()) || other.gameObject().layer != Carriage::TRAINS_LAYER) return;
    if (!other.gameObject().GetComponent<Carriage>()) return;
    activeColliders.emplace_back(other);
}

// An entry can outlast its collider if the carriage is destroyed inside the trigger; the IsAlive
// check stops it from blocking the point.
bool TokenSpawnPoint::isBlockedByCollision() const {
    return std::any_of(activeColliders.begin(), activeColliders.end(),
                       [](const engine::Ref<engine::Collider>& r) { return r.IsAlive(); });
}

// Called on trigger exit and by the provider after a crash, so the collider may already be gone
// from the list.
void TokenSpawnPoint::RemoveCollider(const engine::Collider& collider) {
    auto it = std::find_if(activeColliders.begin(), activeColliders.end(),
                           [&](const engine::Ref<engine::Collider>& r) { return r.Get() == &collider; });
    if (it != activeColliders.end()) activeColliders.erase(it);
}

}  // namespace sy
