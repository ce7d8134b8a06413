/*
 * Moves the map camera during a level-up. A step first takes its settings from its asset in Read,
 * then ShouldSkip says whether a move is still needed, and StartEffect starts it.
 * HasEffectFinished is true at once for these steps, so none of them reports waiting for the
 * camera to arrive. The camera and the location can both be null, and each use checks for that.
 */
#include "mapscreens/levelup/location_level_up_camera_steps.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "mapscreens/effects/map_effect_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LocationLevelUpCentreOnLocation);
SY_REGISTER_DATA_ASSET(LocationLevelUpZoomIntoLocation);
SY_REGISTER_DATA_ASSET(LocationLevelUpFocusLocation);
SY_REGISTER_DATA_ASSET(LocationLevelUpSelect);

namespace {

engine::Vector2 ReadPoint(const engine::FieldReader& r, const char* key, engine::Vector2 fallback) {
    if (!r.Has(key)) return fallback;
    const auto v = r.Get<std::vector<float>>(key);
    if (v.size() != 2) r.Fail(key, "expected [x, y]");
    return {v[0], v[1]};
}

}  // namespace

CameraZoomSettings::ViewportPosition ReadViewportPosition(const engine::FieldReader& r, const char* key,
                                                          CameraZoomSettings::ViewportPosition fallback) {
    if (!r.Has(key)) return fallback;
    // A bare array gives one point for both screen shapes. In the object form each shape falls
    // back alone: with just "portrait" authored, landscape keeps the fallback's point.
    if (r.json().at(key).is_array()) return CameraZoomSettings::ViewportPosition(ReadPoint(r, key, {}));
    const engine::FieldReader c = r.Child(key);
    return {ReadPoint(c, "landscape", fallback.landscape), ReadPoint(c, "portrait", fallback.portrait)};
}

CameraZoomSettings::ZoomState ReadZoomState(const engine::FieldReader& r, const char* key,
                                            CameraZoomSettings::ZoomState fallback) {
    const int v = r.Get<int>(key, static_cast<int>(fallback));
    // The cast below would take any int, so the range is checked first: 7 and 99 pass, 8 and -1
    // are reported.
    if ((v < 0 || v > 7) && v != 99) r.Fail(key, "not a zoom state (0 to 7, or 99)");
    return static_cast<CameraZoomSettings::ZoomState>(v);
}

void LocationLevelUpCentreOnLocation::Read(const engine::FieldReader& r) {
    LocationLevelUpEffect::Read(r);
    screenPosToCenter = ReadViewportPosition(r, "screenPosToCenter", screenPosToCenter);
    r.Read("skipWithinDistance", skipWithinDistance);
}

bool LocationLevelUpCentreOnLocation::ShouldSkip(MapEffectContext& ctx, MapTileLocation* newLocation) {
    WorldPanning* camera = ctx.camera.Get();
    if (!camera || !newLocation) return true;
    // Measured from the same viewport point StartEffect centres on. The comparison is strict: with
    // the default 0.5, a distance of 0.4 is skipped and exactly 0.5 still moves.
    return camera->DistanceFromCenter(newLocation->transform().position(), screenPosToCenter.GetPosition()) <
           skipWithinDistance;
}

void LocationLevelUpCentreOnLocation::StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) {
    if (WorldPanning* camera = ctx.camera.Get(); camera && newLocation)
        camera->CenterCamera(newLocation->transform().position(), screenPosToCenter);
}

void LocationLevelUpZoomIntoLocation::Read(const engine::FieldReader& r) {
    LocationLevelUpEffect::Read(r);
    zoom = ReadZoomState(r, "zoom", zoom);
    r.Read("sfxOnZoom", sfxOnZoom);
}

bool LocationLevelUpZoomIntoLocation::ShouldSkip(MapEffectContext& ctx, MapTileLocation*) {
    const WorldPanning* camera = ctx.camera.Get();
    return !camera || camera->IsAtZoomLevel(zoom);
}

void LocationLevelUpZoomIntoLocation::StartEffect(MapEffectContext& ctx, MapTileLocation*) {
    if (WorldPanning* camera = ctx.camera.Get()) camera->ZoomTo(zoom);
    // Outside the camera check, so a started step asks for its sound even without a camera.
    ctx.PlaySound(sfxOnZoom);
}

void LocationLevelUpFocusLocation::StartEffect(MapEffectContext&, MapTileLocation* newLocation) {
    if (newLocation) newLocation->GoToLocation();
}

void LocationLevelUpSelect::StartEffect(MapEffectContext&, MapTileLocation* newLocation) {
    if (newLocation) newLocation->GoToLocation();
}

}  // namespace sy
