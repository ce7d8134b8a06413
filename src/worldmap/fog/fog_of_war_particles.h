#pragma once
// FogOfWarParticles: cloud particles drifting along the border between the visible map and the clouds.
// The border is the midpoint between every visible cell and each of its hidden neighbours; it is rebuilt
// with the fog, when a few seconds' worth of particles are let out at once so the border is dressed at
// once. The graphics-quality setting "MapCloudParticles" switches it.
//
// Fields (World scene): "particleSystemPrefab", "emissionRatePerCell" (particles per second per border
// point), "offset" ([x, y, z] added to every point), "emitForXsecondsAtStart" (seconds).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "worldmap/fog/fog_particle_emitter.h"

namespace sy {

class WorldMapFogOfWar;

class FogOfWarParticles : public engine::Behaviour {
  public:
    FogOfWarParticles() { emitter.effectController = GameEffects::MapCloudParticles; }
    FogOfWarParticles(const FogOfWarParticles& other);
    FogOfWarParticles& operator=(const FogOfWarParticles&) = delete;

    void Read(const engine::FieldReader& r);

    FogParticleEmitter emitter;
    engine::Vector3 offset{0.0f};
    float emitForXsecondsAtStart = 3.0f;

    /// The border points of the last build.
    const std::vector<engine::Vector3>& emissionPoints() const { return emitter.points; }
    void BuildBorder(const WorldMapFogOfWar& fog);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Subscription fogUpdated_;
};

}  // namespace sy
