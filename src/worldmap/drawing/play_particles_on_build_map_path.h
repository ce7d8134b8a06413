#pragma once
// PlayParticlesOnBuildMapPath: when the player's track reaches further (the registry's path-extended
// event), a particle emitter runs along the new path from its first cell to its last, starting at one cell
// per `secondsPerTile` and speeding up by `acceleration` cells per second each second, and stops at the
// end. A new path during a run starts the run again on it.
//
// Fields (World scene): "particleSystemPrefab" (the emitter's template, made under this object),
// "emitterOffset" ([x, y, z]), "secondsPerTile", "acceleration".
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "playerdata/map_coord.h"

namespace engine {
class FieldReader;
class Prefab;
}  // namespace engine

namespace sy {

class PlayParticlesOnBuildMapPath : public engine::Behaviour {
  public:
    PlayParticlesOnBuildMapPath() = default;
    PlayParticlesOnBuildMapPath(const PlayParticlesOnBuildMapPath& other)
        : Behaviour(other),
          particleSystemPrefab(other.particleSystemPrefab),
          emitterOffset(other.emitterOffset),
          secondsPerTile(other.secondsPerTile),
          acceleration(other.acceleration) {}
    PlayParticlesOnBuildMapPath& operator=(const PlayParticlesOnBuildMapPath&) = delete;

    void Read(const engine::FieldReader& r);

    std::shared_ptr<engine::Prefab> particleSystemPrefab;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Vector3 emitterOffset{0.0f};
    float secondsPerTile = 1.0f;
    float acceleration = 0.1f;

    void HighlightPath(const std::vector<MapCoord>& path);
    bool IsHighlightingPath() const { return !processingPath_.empty(); }
    /// Moves the run on by `dt` seconds (done every frame).
    void Advance(float dt);

    float position() const { return position_; }
    float currentSpeed() const { return currSpeedInTilesPerSecond_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::vector<MapCoord> processingPath_;
    float position_ = 0.0f;
    float currSpeedInTilesPerSecond_ = 0.0f;
    float pathLength_ = 0.0f;
    engine::Subscription extended_;
};

}  // namespace sy
