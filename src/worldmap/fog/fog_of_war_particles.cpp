/*
 * Collects points along the fog's edge and feeds them to the shared emitter. A fog update rebuilds
 * them at once while the effect is on; otherwise Update builds them when the effect returns.
 */
#include "worldmap/fog/fog_of_war_particles.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(FogOfWarParticles);

// The fog subscription is not copied, as its handler is bound to the other object.
FogOfWarParticles::FogOfWarParticles(const FogOfWarParticles& other)
    : Behaviour(other), offset(other.offset), emitForXsecondsAtStart(other.emitForXsecondsAtStart) {
    emitter.CopySettings(other.emitter);
}

void FogOfWarParticles::Read(const engine::FieldReader& r) {
    emitter.Read(r);
    r.Read("offset", offset);
    r.Read("emitForXsecondsAtStart", emitForXsecondsAtStart);
}

void FogOfWarParticles::Awake() {
    emitter.Make(transform());
    fogUpdated_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe([this](WorldMapFogOfWar& fog) {
        if (emitter.EffectOn()) BuildBorder(fog);
    });
}

void FogOfWarParticles::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    fogUpdated_ = {};
}

// Pairs are taken from the visible side, so none is counted twice. A cell with two hidden
// neighbours on the board gives two points.
void FogOfWarParticles::BuildBorder(const WorldMapFogOfWar& fog) {
    emitter.BeginPoints();
    const WorldMap* map = WorldMap::instance();
    for (const MapCoord cell : fog.VisibleCells())
        for (const MapCoord next : MapCoordUtils::Neighbours(cell)) {
            if (fog.IsVisible(next) || (map && map->IsOutsideBoard(next))) continue;
            emitter.points.push_back((WorldMap::GetCellPosition(cell) + WorldMap::GetCellPosition(next)) *
                                     0.5f);
        }
    // Credits the emitter with time: 3 seconds at 1 particle per point and 10 points add 30
    // particles to the next Emit.
    emitter.emissionTimer += emitForXsecondsAtStart;
}

void FogOfWarParticles::Update() {
    if (!emitter.KeepUp()) return;
    if (const WorldMapFogOfWar* fog = emitter.FogToBuildFrom()) BuildBorder(*fog);
    emitter.Emit(engine::Time::deltaTime(), offset);
}

}  // namespace sy
