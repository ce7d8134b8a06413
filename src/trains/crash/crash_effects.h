#pragma once
// Effects of a crash, all drawn from the shared "Particles" pool: dust where a wreck carriage scrapes the
// ground (CarriageCollision, rate-limited per collider) and, at the crash point, the impact burst, with
// smoke following the locomotive of the train whose crash ended the round (TrainCrashParticles).
#include <memory>
#include <string>

#include "core/physics_layers.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/collision.h"

namespace engine {
class Collider;
class FieldReader;
class Pool;
class Prefab;
}  // namespace engine

namespace sy {

class CarriageCollision : public engine::Behaviour, public engine::CollisionReceiver {
  public:
    static constexpr const char* SPAWN_POOL_ID = "Particles";

    std::string impactParticlesPrefab;  // resource path of the particle template
    engine::Ref<engine::Pool> spawnPool;
    engine::Vector3 offset{0.0f};
    engine::Quaternion rotation = engine::IdentityQuaternion();
    int COLLISION_LAYER = PhysicsLayers::ENVIRONMENT;
    float minTimeBetweenParticles = 0.25f;
    double lastImpactTime = -1.0e9;
    engine::Ref<engine::Collider> lastImpactCollider;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override { HandleCollision(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { HandleCollision(collision); }
    /// One contact report; returns whether it spawned dust.
    bool HandleCollision(const engine::Collision& collision);
};

class TrainCrashParticles : public SingletonBehaviour<TrainCrashParticles> {
  public:
    TrainCrashParticles() = default;
    /// A copy (a scene template instantiated) has the templates and none of the subscriptions.
    TrainCrashParticles(const TrainCrashParticles& other)
        : SingletonBehaviour(other),
          impactParticles(other.impactParticles),
          smokeParticles(other.smokeParticles),
          smokeTrailParticles(other.smokeTrailParticles) {}

    std::shared_ptr<engine::Prefab> impactParticles;
    std::shared_ptr<engine::Prefab> smokeParticles;       // may be unset
    std::shared_ptr<engine::Prefab> smokeTrailParticles;  // may be unset
    engine::Ref<engine::Pool> spawnPool;

    /// Authored: "impactParticles", "smokeParticles", "smokeTrailParticles" (particle templates by path).
    void Read(const engine::FieldReader& r);
    void Start() override;

  private:
    /// The shared pool, found on first use: the round makes it after the scene's objects have started.
    /// Its absence at a crash is logged once.
    engine::Pool* Pool();

    engine::SubscriptionSet subscriptions_;
    bool missingPoolReported_ = false;
};

}  // namespace sy
