#pragma once
// VisibleCellParticles: particles scattered over the visible cells of chosen terrains (the sparkle on
// open water). The cells are gathered again whenever the fog changes; each particle rises at a random one
// of them, moved by this object's position and a random offset. The graphics-quality setting
// "MapWaterParticles" switches it.
//
// Fields (World scene): "particleSystemPrefab", "emissionRatePerCell" (particles per second per cell),
// "randomOffset" ([x, y, z] half-extents), "activeOnTerrain" (terrain names, e.g. ["WATER"]).
#include <array>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "worldmap/fog/fog_particle_emitter.h"
#include "worldmap/map_cell.h"

namespace sy {

class WorldMapFogOfWar;

class VisibleCellParticles : public engine::Behaviour {
  public:
    VisibleCellParticles() { emitter.effectController = GameEffects::MapWaterParticles; }
    VisibleCellParticles(const VisibleCellParticles& other);
    VisibleCellParticles& operator=(const VisibleCellParticles&) = delete;

    void Read(const engine::FieldReader& r);

    FogParticleEmitter emitter;
    engine::Vector3 randomOffset{0.0f};
    /// By terrain, NONE to HIGH_MOUNTAIN.
    std::array<bool, 9> activeOnTerrain{};

    const std::vector<engine::Vector3>& cellPositions() const { return emitter.points; }
    void BuildCells(const WorldMapFogOfWar& fog);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Subscription fogUpdated_;
};

}  // namespace sy
