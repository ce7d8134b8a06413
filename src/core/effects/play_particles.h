#pragma once
// PlayParticles: plays a set of particle systems (children included) on request. PlayParticlesFromPool
// spawns particle templates from an object pool (the shared "Particles" pool unless another is given) at
// a spawn point (its own object unless set) and plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class ParticleSystem;
class Pool;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class PlayParticles : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    PlayParticles() = default;
    /// A copy finds its own systems, by the same paths, when it wakes.
    PlayParticles(const PlayParticles& other) : Behaviour(other), particlePaths_(other.particlePaths_) {}

    /// Authored: "particles", paths of the objects below this one whose systems it plays ("" is its own
    /// object). A path with no particle system is logged with the object and the field when it wakes.
    void Read(const engine::FieldReader& r);
    void DoPlayParticles() const;

  protected:
    void Awake() override;

  private:
    std::vector<std::string> particlePaths_;
};

class PlayParticlesFromPool : public engine::Behaviour {
  public:
    static constexpr const char* DEFAULT_POOL = "Particles";

    std::vector<std::shared_ptr<const engine::Prefab>> particles;
    engine::Ref<engine::Pool> spawnPoolOverride;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Pool> spawnPool;

    PlayParticlesFromPool() = default;
    PlayParticlesFromPool(const PlayParticlesFromPool& other)
        : Behaviour(other), particles(other.particles), spawnPoolOverride(other.spawnPoolOverride) {}

    /// Authored: "particles" (resource paths of particle templates); a missing template is an error
    /// naming the field.
    void Read(const engine::FieldReader& r);
    /// Spawns and plays every template; without a pool, logs "Could not find spawn pool 'Particles'!".
    /// The systems spawned.
    std::vector<engine::ParticleSystem*> DoPlayParticles();
};

}  // namespace sy
