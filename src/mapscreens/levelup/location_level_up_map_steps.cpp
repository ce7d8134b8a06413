/*
 * Plays the separate steps of a location's level-up on the map, each acting through the hooks,
 * sounds and references carried by a MapEffectContext. StartEffect does a step's work, ShouldSkip
 * can pass it over, and HasEffectFinished tells when the next may follow. Only the path highlight
 * and the cargo unlock can hold the sequence; the other steps report themselves finished at once,
 * even if their sounds still play. A missing map, location or hook makes a step do less or
 * nothing, so the sequence can go on.
 */
#include "mapscreens/levelup/location_level_up_map_steps.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "mapscreens/effects/map_effect_context.h"
#include "worldmap/drawing/play_particles_on_build_map_path.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LocationLevelUpCloudReveal);
SY_REGISTER_DATA_ASSET(LocationLevelUpExitEditMode);
SY_REGISTER_DATA_ASSET(LocationLevelUpHighlightPath);
SY_REGISTER_DATA_ASSET(LocationLevelUpPlayLevelUpAnimation);
SY_REGISTER_DATA_ASSET(LocationLevelUpPlayLevelUpParticles);
SY_REGISTER_DATA_ASSET(LocationLevelUpShowLocationLabel);
SY_REGISTER_DATA_ASSET(LocationLevelUpUnlockCargo);

// Fog ----------------------------------------------------------------------------------------------------

void LocationLevelUpCloudReveal::InstantlyRevealLocation(MapEffectContext& ctx, MapTileLocation*) {
    // The location is not needed: the fog belongs to the whole map and is asked for a general
    // update. Without a map or a fog component on the map's object nothing happens.
    WorldMap* map = ctx.map.Get();
    if (!map) return;
    if (auto* fog = map->gameObject().GetComponent<WorldMapFogOfWar>()) fog->UpdateFog();
}

void LocationLevelUpCloudReveal::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    InstantlyRevealLocation(ctx, newLocation);
}

// Edit mode ----------------------------------------------------------------------------------------------

bool LocationLevelUpExitEditMode::ShouldSkip(MapEffectContext& ctx, MapTileLocation*) {
    // An unset hook counts as being outside the edit mode. It is tested first, because calling an
    // empty function is not allowed.
    return !ctx.isInEditMode || !ctx.isInEditMode();
}

void LocationLevelUpExitEditMode::StartEffect(MapEffectContext& ctx, MapTileLocation*) {
    if (ctx.exitEditMode) ctx.exitEditMode();
}

// Path ---------------------------------------------------------------------------------------------------

namespace {

// The better of two joining paths: the higher weakest tile, then the fewer seconds; the first wins a tie.
bool LevelUpPathIsBetter(const WorldMapPathFinder::PathCost& a, const WorldMapPathFinder::PathCost& b) {
    // The weakest tile decides before time does: a path with weakest tile 3 and 40 seconds beats
    // one with weakest tile 2 and 10 seconds. At 3 against 3, the one with 30 seconds beats the
    // one with 40.
    if (a.GetMinTileValue() != b.GetMinTileValue()) return a.GetMinTileValue() > b.GetMinTileValue();
    return a.tiles.totalSeconds() < b.tiles.totalSeconds();
}

}  // namespace

// Every direct neighbour is tried and one winner kept, so a location that joins several others at
// once still gets a single highlighted path.
void LocationLevelUpHighlightPath::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    const WorldMapLocations* registry = ctx.registry.Get();
    if (!registry || !newLocation) return;
    std::optional<WorldMapPathFinder::PathCost> best;
    for (MapTileLocation* neighbour : registry->GetDirectlyConnectedLocations(*newLocation)) {
        WorldMapPathFinder::PathCost cost = registry->GetPathCostBetweenLocations(neighbour, newLocation);
        // An invalid cost, or one without tiles, must not become the first best: it would have
        // nothing to highlight and could hide a usable path found later.
        if (!cost.IsValid() || cost.path.empty()) continue;
        // The new cost is passed first, so it replaces the best only when strictly better. On a
        // tie the neighbour met earlier stays.
        if (!best || LevelUpPathIsBetter(cost, *best)) best = std::move(cost);
    }
    if (!best) return;
    // The scene is searched only when the kept reference is no longer alive; later highlights use
    // the same particles object again.
    if (!pathParticles.IsAlive()) pathParticles = engine::FindObjectOfType<PlayParticlesOnBuildMapPath>();
    if (PlayParticlesOnBuildMapPath* particles = pathParticles.Get()) particles->HighlightPath(best->path);
}

// Also true when there is no particles object, so a map without one can't stall the sequence. If
// StartEffect found no path, nothing new was started and there is no run of its own to wait for.
bool LocationLevelUpHighlightPath::HasEffectFinished() {
    const PlayParticlesOnBuildMapPath* particles = pathParticles.Get();
    return !particles || !particles->IsHighlightingPath();
}

// Animation ----------------------------------------------------------------------------------------------

void LocationLevelUpPlayLevelUpAnimation::Read(const engine::FieldReader& r) {
    // The base class reads its own fields first. Of the fields below, a city uses only the first;
    // the rest belong to PortSounds.
    LocationLevelUpEffect::Read(r);
    r.Read("sfxOnCityAnimation", sfxOnCityAnimation);
    r.Read("sfxOnPortAnimation", sfxOnPortAnimation);
    r.Read("sfxOnPortAnimationSecondaryStartTime", sfxOnPortAnimationSecondaryStartTime);
    r.Read("sfxOnPortAnimationSecondaryStart", sfxOnPortAnimationSecondaryStart);
    r.Read("sfxOnPortAnimationSecondaryStopTime", sfxOnPortAnimationSecondaryStopTime);
    r.Read("sfxOnPortAnimationSecondaryStop", sfxOnPortAnimationSecondaryStop);
}

// The context is taken by value because the routine runs on after StartEffect has returned, when a
// reference could be dangling. The sound names and times are read from this step after the waits,
// so the step must outlive the routine.
engine::Routine LocationLevelUpPlayLevelUpAnimation::PortSounds(MapEffectContext ctx) {
    ctx.PlaySound(sfxOnPortAnimation);
    if (sfxOnPortAnimationSecondaryStartTime > 0.0f)
        co_await engine::WaitSeconds{sfxOnPortAnimationSecondaryStartTime};
    ctx.PlaySound(sfxOnPortAnimationSecondaryStart);
    // Both times count from the first sound, so the second wait is only the difference: with a
    // start at 0.5 and a stop at 2.0 it lasts 1.5 seconds. If the stop is not later than the
    // start, the stop sound follows at once.
    const float rest = sfxOnPortAnimationSecondaryStopTime - sfxOnPortAnimationSecondaryStartTime;
    if (rest > 0.0f) co_await engine::WaitSeconds{rest};
    ctx.PlaySound(sfxOnPortAnimationSecondaryStop);
}

void LocationLevelUpPlayLevelUpAnimation::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    if (!newLocation) return;
    if (newLocation->isCity) {
        ctx.PlaySound(sfxOnCityAnimation);
    } else if (CoroutineRunner* runner = CoroutineRunner::instance()) {
        // Runs on the shared runner, so the sounds go on while the sequence moves to its next
        // step. Without a runner the port stays silent, but the highlight below is still updated.
        engine::StartRoutine(*runner, PortSounds(ctx));
    }
    newLocation->UpdateHighlights(true);
}

// Particles and label -------------------------------------------------------------------------------------

void LocationLevelUpPlayLevelUpParticles::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    if (newLocation && ctx.playLevelUpParticles) ctx.playLevelUpParticles(*newLocation);
}

void LocationLevelUpShowLocationLabel::Read(const engine::FieldReader& r) {
    LocationLevelUpEffect::Read(r);
    r.Read("showLabelSfx", showLabelSfx);
}

void LocationLevelUpShowLocationLabel::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    if (newLocation && ctx.showLocationLabel) ctx.showLocationLabel(*newLocation);
    // Outside the condition on purpose of order: the sound is played even when there is no
    // location or no label hook.
    ctx.PlaySound(showLabelSfx);
}

// Cargo unlocked -----------------------------------------------------------------------------------------

void LocationLevelUpUnlockCargo::Read(const engine::FieldReader& r) {
    LocationLevelUpEffect::Read(r);
    r.Read("cargoUnlockedState", cargoUnlockedState);
}

void LocationLevelUpUnlockCargo::StartEffect(MapEffectContext& ctx, MapTileLocation*) {
    // Real time is used, so the minimum wait is measured independently of the game's time scale.
    startedTime = engine::Time::realtimeSinceStartup();
    // HasEffectFinished gets no context, so the query is kept here for it.
    stateIsActive_ = ctx.stateIsActive;
}

bool LocationLevelUpUnlockCargo::HasEffectFinished() {
    // The minimum wait comes before the state is asked, which gives the screen time to become
    // active; asked too early, an inactive state would look like a closed one. At exactly 1.0
    // second the step still waits.
    if (engine::Time::realtimeSinceStartup() - startedTime <= UNLOCK_CARGO_TIME_MIN) return false;
    // With no state name or no query there is nothing to wait for, and the step ends after the
    // minimum time.
    return cargoUnlockedState.empty() || !stateIsActive_ || !stateIsActive_(cargoUnlockedState);
}

}  // namespace sy
