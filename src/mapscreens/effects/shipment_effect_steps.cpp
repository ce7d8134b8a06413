/*
 * Small steps that each make one change to the camera, a train or the edit mode when they start.
 * ShouldSkip answers whether the change is needed at all, for instance because the camera already
 * stands right, and StartEffect makes it. The start delay lies between the two calls, so
 * StartEffect looks up the camera, home or train again and does nothing if it is missing. None of
 * them keeps state from a run; what they hold are the settings filled in by Read.
 */
#include "mapscreens/effects/shipment_effect_steps.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/render/view/camera.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/levelup/location_level_up_camera_steps.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_transit_helper.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

// Registers the types as data assets, the form in which ReadMapEffectSteps loads a step before
// casting it to its family.
SY_REGISTER_DATA_ASSET(ShipmentEffectCentreOnCity);
SY_REGISTER_DATA_ASSET(ShipmentEffectZoomToCity);
SY_REGISTER_DATA_ASSET(ShipmentEffectAddTrain);
SY_REGISTER_DATA_ASSET(ShipmentEffectExitEditMode);
SY_REGISTER_DATA_ASSET(HurryShipmentEffectCentreOnFactory);

void ShipmentEffectCentreOnCity::Read(const engine::FieldReader& r) {
    NewShipmentEffect::Read(r);
    screenPosToCenter = ReadViewportPosition(r, "screenPosToCenter", screenPosToCenter);
    r.Read("skipWithinDistance", skipWithinDistance);
}

// Skips when there is no camera or home to work with, or when the home already lies closer to the
// wanted screen position than `skipWithinDistance`. A distance exactly equal to the limit still
// moves the camera.
bool ShipmentEffectCentreOnCity::ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper* route) {
    const WorldPanning* camera = ctx.camera.Get();
    const MapTileLocation* home = route ? route->GetOriginLocation() : nullptr;
    if (!camera || !home) return true;
    return camera->DistanceFromCenter(home->transform().position(), screenPosToCenter.GetPosition()) <
           skipWithinDistance;
}

void ShipmentEffectCentreOnCity::StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) {
    WorldPanning* camera = ctx.camera.Get();
    const MapTileLocation* home = route ? route->GetOriginLocation() : nullptr;
    if (camera && home) camera->CenterCamera(home->transform().position(), screenPosToCenter);
}

void ShipmentEffectZoomToCity::Read(const engine::FieldReader& r) {
    NewShipmentEffect::Read(r);
    zoom = ReadZoomState(r, "zoom", zoom);
}

bool ShipmentEffectZoomToCity::ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper*) {
    const WorldPanning* camera = ctx.camera.Get();
    return !camera || camera->IsAtZoomLevel(zoom);
}

void ShipmentEffectZoomToCity::StartEffect(MapEffectContext& ctx, ShipmentTransitHelper*) {
    if (WorldPanning* camera = ctx.camera.Get()) camera->ZoomTo(zoom);
}

void ShipmentEffectAddTrain::Read(const engine::FieldReader& r) {
    NewShipmentEffect::Read(r);
    r.Read("positionOnSpawningTile", positionOnSpawningTile);
    r.Read("trainDropSound", trainDropSound);
}

// Puts the train in place first and reveals it last, so it does not show at its former position.
// Without a map train for the route nothing happens, not even the sound.
void ShipmentEffectAddTrain::StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) {
    WorldMapShipmentVisualization* trains = ctx.trains.Get();
    WorldMapAutoShipmentTrain* train = trains && route ? trains->GetTrain(*route) : nullptr;
    if (!train) return;
    ctx.PlaySound(trainDropSound);
    route->PlaceTrainOnStep(TILE_INDEX_TO_SPAWN_ON);
    // The placement picks the tile and this picks the point on it, so it has to come second. A
    // route without position data keeps what the placement gave it.
    if (route->shipmentRoute().positionData)
        route->shipmentRoute().positionData->percentOnTile = positionOnSpawningTile;
    train->Reveal();
}

bool ShipmentEffectExitEditMode::ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper*) {
    // An unset callback counts as not being in the edit mode; calling an empty std::function would
    // throw.
    return !ctx.isInEditMode || !ctx.isInEditMode();
}

void ShipmentEffectExitEditMode::StartEffect(MapEffectContext& ctx, ShipmentTransitHelper*) {
    if (ctx.exitEditMode) ctx.exitEditMode();
}

void HurryShipmentEffectCentreOnFactory::Read(const engine::FieldReader& r) {
    HurryShipmentsEffect::Read(r);
    screenPosToCenter = ReadViewportPosition(r, "screenPosToCenter", screenPosToCenter);
    if (r.Has("onScreenViewport")) {
        const auto v = r.Get<std::vector<float>>("onScreenViewport");
        // The indexing below needs exactly four numbers. They land in x, y, z and w, so ShouldSkip
        // reads the minimum from x and y and the maximum from z and w.
        if (v.size() != 4) r.Fail("onScreenViewport", "expected [min x, min y, max x, max y]");
        onScreenViewport = {v[0], v[1], v[2], v[3]};
    }
    zoomState = ReadZoomState(r, "zoomState", zoomState);
}

// A single home outside the viewport is enough to run the step. With a maximum x of 0.9, a home at
// 0.95 returns false at once, while one at exactly 0.9 still counts as on screen. Null routes and
// routes without a home are passed over, and if no home is left the step is skipped.
bool HurryShipmentEffectCentreOnFactory::ShouldSkip(MapEffectContext&, const Routes& routes,
                                                    const Factories&) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;
    for (const ShipmentTransitHelper* route : routes) {
        const MapTileLocation* home = route ? route->GetOriginLocation() : nullptr;
        if (!home) continue;
        const engine::Vector3 v = camera->WorldToViewportPoint(home->transform().position());
        if (v.x < onScreenViewport.x || v.x > onScreenViewport.z || v.y < onScreenViewport.y ||
            v.y > onScreenViewport.w)
            return false;
    }
    return true;
}

// Aims at the average position of the factories, although the skip test looks at the routes' home
// cities. Two factories at x 2 and x 6 put the camera's target at x 4. Position and zoom go out in
// one call.
void HurryShipmentEffectCentreOnFactory::StartEffect(MapEffectContext& ctx, const Routes& routes,
                                                     const Factories& factories) {
    WorldPanning* camera = ctx.camera.Get();
    if (!camera || routes.empty()) return;
    engine::Vector3 mean(0.0f);
    for (const MapLocationFactory* f : factories)
        mean += f->transform().position();
    if (!factories.empty()) mean /= static_cast<float>(factories.size());
    camera->CenterCameraOnPosition(mean, screenPosToCenter, zoomState, 0.0f);
}

}  // namespace sy
