#pragma once
// CarriageSplashTrigger: the water surface of a level. A wreck piece falling into its box trigger makes a
// splash from the "Particles" pool (at most `maxParticlesToPlayAtOnce` at once, and never twice for the
// same collider while its slot lasts), is slowed by the water's drag and starts to float. When it rains
// the water gets a collider of its own on the water layer.
#include <string>
#include <vector>

#include "core/physics_layers.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class BoxCollider;
class Collider;
class FieldReader;
class GameObject;
class Pool;
class Transform;
}  // namespace engine

namespace sy {

/// The level's weather, as the water sees it, on the round's context. Without one it never rains.
class RoundWeather {
  public:
    virtual ~RoundWeather() = default;
    virtual bool IsRaining() const = 0;
};

/// A body that floats once it is in the water (the presentation's buoyancy), found on the body's object.
class IFloatsOnWater {
  public:
    virtual ~IFloatsOnWater() = default;
    virtual bool IsFloating() const = 0;
    /// Starts floating at the water's height.
    virtual void StartFloating(float waterHeight) = 0;
};

class CarriageSplashTrigger : public engine::Behaviour {
  public:
    static constexpr const char* SPAWN_POOL_ID = "Particles";

    struct SplashParticle {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Transform> particle;
        float time = 0.0f;
    };

    /// The new splash's transform.

    std::string impactParticlesPrefab;  // resource path of the splash template
    engine::Ref<engine::Pool> spawnPool;
    engine::Vector3 offset{0.0f};
    engine::Vector3 rotation{0.0f};  // Euler angles in degrees
    float waterDrag = 3.0f;
    int collidesWithLayer = PhysicsLayers::TRAINS;
    engine::Ref<engine::BoxCollider> myCollider;  // unset: the object's own
    int waterLayer = PhysicsLayers::WATER;
    engine::Ref<engine::BoxCollider> waterCollider;
    float minTimeBetweenParticles = 1.0f;
    int maxParticlesToPlayAtOnce = 5;
    std::vector<SplashParticle> particles;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// A slot for a new splash of `collider`, or -1: none free, or the collider splashed recently (its
    /// slot's time starts again).
    int GetFreeSplashParticleIndex(const engine::Collider& collider);
    /// Counts the slots' time down by `dt`; a slot whose time runs out forgets its splash.
    void Tick(float dt);

    /// Authored: the fields above by name ("offset" and "rotation" as vectors).
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
