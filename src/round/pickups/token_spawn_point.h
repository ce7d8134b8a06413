#pragma once
// TokenSpawnPoint: a place in the level where a token may appear. Carriages inside its trigger block it.
// It must sit on the environment-collision layer (14); one elsewhere is moved there with a warning. A point
// without a collider gets a sphere trigger of radius 25.
//
// Authored fields: radius (25, for the trigger it makes).
#include <vector>

#include "core/physics_layers.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Collider;
class FieldReader;
}  // namespace engine

namespace sy {

class TokenSpawnPoint : public engine::Behaviour {
  public:
    static constexpr int ENVIRONMENT_COLLISION_LAYER = PhysicsLayers::ENVIRONMENT;

    TokenSpawnPoint() = default;
    TokenSpawnPoint(const TokenSpawnPoint& other) : Behaviour(other), radius(other.radius) {}

    float radius = 25.0f;
    std::vector<engine::Ref<engine::Collider>> activeColliders;

    /// A live carriage collider is inside.
    bool isBlockedByCollision() const;
    void RemoveCollider(const engine::Collider& collider);

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override { RemoveCollider(other); }
};

}  // namespace sy
