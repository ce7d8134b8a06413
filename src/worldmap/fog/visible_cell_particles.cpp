/*
 * Gathers the positions of visible cells on chosen terrains into the emitter's point list and
 * emits particles from that list. The list is rebuilt on two paths: by the fog event while the
 * effect is on, and in Update when the emitter hands back a fog to build from. Reading the
 * settings fills the terrain flags by which BuildCells filters.
 */
#include "worldmap/fog/visible_cell_particles.h"

#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(VisibleCellParticles);

// The fog subscription is left out of the copy, because its callback captures the object that made
// it; a copy subscribes in its own Awake.
VisibleCellParticles::VisibleCellParticles(const VisibleCellParticles& other)
    : Behaviour(other), randomOffset(other.randomOffset), activeOnTerrain(other.activeOnTerrain) {
    emitter.CopySettings(other.emitter);
}

void VisibleCellParticles::Read(const engine::FieldReader& r) {
    emitter.Read(r);
    r.Read("randomOffset", randomOffset);
    if (r.Has("activeOnTerrain")) {
        // A list in the data replaces the earlier flags as a whole, so an empty list leaves every
        // terrain off.
        activeOnTerrain.fill(false);
        for (const std::string& name : r.Get<std::vector<std::string>>("activeOnTerrain")) {
            bool known = false;
            for (int t = 0; t < static_cast<int>(activeOnTerrain.size()); ++t)
                if (name == MapCell::TerrainName(static_cast<MapCell::TerrainType>(t))) {
                    activeOnTerrain[static_cast<std::size_t>(t)] = known = true;
                }
            if (!known) r.Fail("activeOnTerrain", "no terrain '" + name + "'");
        }
    }
}

void VisibleCellParticles::Awake() {
    emitter.Make(transform());
    fogUpdated_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe([this](WorldMapFogOfWar& fog) {
        if (emitter.EffectOn()) BuildCells(fog);
    });
}

void VisibleCellParticles::OnDestroy() {
    fogUpdated_ = {};
}

void VisibleCellParticles::BuildCells(const WorldMapFogOfWar& fog) {
    emitter.BeginPoints();
    const WorldMap* map = WorldMap::instance();
    if (!map) return;
    for (const MapCoord cell : fog.VisibleCells()) {
        const auto terrain = static_cast<std::size_t>(map->GetCellTerrain(cell));
        // The bound check comes first, so a terrain value beyond the flags is skipped instead of
        // indexing past the array.
        if (terrain < activeOnTerrain.size() && activeOnTerrain[terrain])
            emitter.points.push_back(map->GetCellPosition3D(cell));
    }
}

void VisibleCellParticles::Update() {
    if (!emitter.KeepUp()) return;
    if (const WorldMapFogOfWar* fog = emitter.FogToBuildFrom()) BuildCells(*fog);
    emitter.Emit(engine::Time::deltaTime(), transform().position(), randomOffset);
}

}  // namespace sy
