/*
 * Drives the map train of an automatic route: SetShipmentTrain binds a route and builds the model,
 * then LateUpdate reads the route's position data each frame and turns it into place, heading and
 * size. GetWorldPosOnTrack holds that geometry; it is static and touches no train's state, so
 * other trains can be placed with it too. A tap runs from HurryTap into DoSingleStepHurry, which
 * raises the driver's speed and subscribes to delivery stops; the route's next stop, or the
 * train's destruction, ends in CleanupSingleStepHurry, which undoes both. The driver is looked up
 * through the route at each use, so the route must stay set until the hurry is undone.
 */
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_auto_shipment_train_hurry_tap.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/map_utilities.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector3;

Vector3 CellCentre(MapCoord c) {
    const WorldMap* map = WorldMap::instance();
    return map ? map->GetCellPosition3D(c) : SquareGridData::GetPosition(c);
}

/// Midway between a cell's centre and its neighbour's on a side.
Vector3 EdgePoint(MapCoord c, CompassDirection side) {
    const MapCoord o = MapCoordUtils::GetOffset(side);
    const Vector3 centre = CellCentre(c);
    // Only the step between the two cells comes from the plain grid. It is added to the centre the
    // map gave, so the neighbour's own map position is not read.
    const Vector3 next = SquareGridData::GetPosition(MapCoord{c.c + o.c, c.r + o.r});
    const Vector3 here = SquareGridData::GetPosition(c);
    return centre + (next - here) * 0.5f;
}

/// The track tile on the cell has a connection between the two sides (either way round).
bool TileConnects(MapCoord c, CompassDirection a, CompassDirection b) {
    const WorldMap* map = WorldMap::instance();
    const TrackTilePiece* tile = map ? MapUtilities::GetCellObject<TrackTilePiece>(*map, c) : nullptr;
    // No map or no track tile counts as not connected, which sends GetWorldPosOnTrack to its
    // half-cell segments.
    if (!tile) return false;
    if (const TrackTileMesh* mesh = tile->trackMesh())
        return mesh->FindConnection(a, b) || mesh->FindConnection(b, a);
    // A tile not drawn (yet) has its definition's connections.
    for (const SquareGridConnection& k : tile->GetConnections())
        if ((k.from == a && k.to == b) || (k.from == b && k.to == a)) return true;
    return false;
}

bool IsActiveLocationCell(MapCoord c) {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    const MapTileLocation* l = registry ? registry->GetLocationAtCoord(c) : nullptr;
    return l && l->IsLocationEnabled();
}

/// An engine with its cab and a wagon, along +Z, in the home city's colour, about one cell long.
engine::MeshData TrainMesh(const Color& colour) {
    engine::MeshData d;
    MeshBuilder b(d);
    const Color dark(colour.r * 0.45f, colour.g * 0.45f, colour.b * 0.45f), black(0.12f, 0.12f, 0.14f);
    const Color crate(0.72f, 0.55f, 0.33f);
    // Engine.
    b.Box({-0.32f, 0.12f, 0.05f}, {0.32f, 0.52f, 0.95f}, colour);
    b.Box({-0.34f, 0.52f, 0.05f}, {0.34f, 0.86f, 0.42f}, dark);
    b.Box({-0.09f, 0.52f, 0.72f}, {0.09f, 0.80f, 0.88f}, black);
    // Wagon with a crate load.
    b.Box({-0.30f, 0.12f, -0.95f}, {0.30f, 0.34f, -0.08f}, dark);
    b.Box({-0.24f, 0.34f, -0.88f}, {0.24f, 0.64f, -0.15f}, crate);
    // Wheels and chassis.
    b.Box({-0.36f, 0.0f, -0.9f}, {0.36f, 0.14f, 0.9f}, black);
    return d;
}

}  // namespace

// percentOnTile runs from 0 at the entry edge to 1 at the exit edge; values outside that range are
// clamped in both branches. Entry and exit may be the same side: the train then runs in to the
// centre and back out, turning round at 0.5.
WorldMapAutoShipmentTrain::Pose WorldMapAutoShipmentTrain::GetWorldPosOnTrack(const TrackTilePosition& p) {
    Pose pose;
    const Vector3 c = CellCentre(p.coord);
    const Vector3 a = EdgePoint(p.coord, p.entryDirection);
    const Vector3 b = EdgePoint(p.coord, p.exitDirection);
    const float f = p.percentOnTile;
    if (p.entryDirection != p.exitDirection && TileConnects(p.coord, p.entryDirection, p.exitDirection)) {
        // Along the tile's own connection: a straight through the centre, or the quarter curve about the
        // corner between the two sides (the cell's half widths are its radii), as the track is drawn.
        const Vector3 toA = a - c, toB = b - c;
        // Opposite sides give a clearly negative dot product, sides at a right angle give about 0.
        // The small margin keeps rounding noise on a bend from being taken for a straight.
        const bool straight = glm::dot(toA, toB) < -1e-4f;
        const float t = std::clamp(f, 0.0f, 1.0f);
        Vector3 dir;
        if (straight) {
            pose.position = a + (b - a) * t;
            dir = b - a;
        } else {
            // With the centre at the origin and edges at (0,0,1) and (1,0,0), the corner is
            // (1,0,1), u is (-1,0,0) and v is (0,0,-1). At t = 0 the sum is the entry edge, at t =
            // 1 the exit edge, and at t = 0.5 about (0.29, 0, 0.29).
            const Vector3 corner = c + toA + toB;
            const Vector3 u = a - corner, v = b - corner;
            const float angle = t * (engine::Mathf::PI * 0.5f);
            pose.position = corner + u * std::cos(angle) + v * std::sin(angle);
            // The derivative of the position by the angle, so the heading stays tangent to the
            // curve.
            dir = -u * std::sin(angle) + v * std::cos(angle);
        }
        // The heading is kept level, and a length near zero keeps the pose's default forward,
        // since normalizing it would divide by zero.
        dir.y = 0.0f;
        if (glm::length(dir) > 1e-5f) pose.forward = glm::normalize(dir);
        return pose;
    }
    // Each half of the percentage covers one segment: 0.25 is midway from the entry edge to the
    // centre, 0.75 midway from the centre to the exit edge.
    Vector3 from = a, to = c;
    float t = std::clamp(2.0f * f, 0.0f, 1.0f);
    if (f >= 0.5f) {
        from = c;
        to = b;
        t = std::clamp(2.0f * (f - 0.5f), 0.0f, 1.0f);
    }
    pose.position = from + (to - from) * t;
    Vector3 dir = to - from;
    dir.y = 0.0f;
    if (glm::length(dir) > 1e-5f) pose.forward = glm::normalize(dir);
    // Size follows the distance from the centre: 1 at either edge, 0.5 at 0.25 and 0.75, and 0 at
    // 0.5. The connected branch returns earlier, so a train on a tile's own connection keeps full
    // size.
    if (IsActiveLocationCell(p.coord)) pose.scale = std::clamp(std::abs(0.5f - f) * 2.0f, 0.0f, 1.0f);
    return pose;
}

void WorldMapAutoShipmentTrain::SetShipmentTrain(ShipmentTransitHelper& driver) {
    route_ = driver.shipmentRoutePtr();
    const MapTileLocation* home = driver.GetOriginLocation();
    // A route without an origin location takes its colour from the fixed key "route".
    colour_ = LocationColours::Of(home ? home->GetLocationName() : std::string("route"));
    BuildModel();
    // Clearing placed_ makes the update below set the height at once; otherwise the train would
    // ease over from the height of its former place.
    placed_ = false;
    UpdatePositionOnPath();
}

ShipmentTransitHelper* WorldMapAutoShipmentTrain::GetShipmentData() const {
    const ShipmentController* c = ShipmentController::instance();
    return c && route_ ? c->GetRouteForShipment(*route_) : nullptr;
}

// Replaces any earlier model. The collider and the tap handler sit on the model object, not on the
// train, so they come and go with it.
void WorldMapAutoShipmentTrain::BuildModel() {
    if (engine::GameObject* old = model_.Get()) engine::Destroy(old);
    engine::GameObject& go = engine::GameObject::Create("TrainModel", &transform());
    go.AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(TrainMesh(colour_), "MapTrain"));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
    go.transform().localScale = Vector3(0.85f);
    auto& box = go.AddComponent<engine::BoxCollider>();
    // Reaches slightly past the mesh, which ends at 0.95 to front and back and at 0.86 in height.
    box.size = {0.8f, 0.9f, 2.0f};
    box.center = {0.0f, 0.45f, 0.0f};
    go.AddComponent<WorldMapAutoShipmentTrainHurryTap>().train = *this;
    model_ = go;
}

void WorldMapAutoShipmentTrain::SetGreyed(bool greyed) {
    // Changing the tint builds a whole new mesh, so a repeated call with the same state stops
    // here.
    if (greyed_ == greyed) return;
    greyed_ = greyed;
    // Greyed out: the same model in washed-out colours.
    const Color c = greyed
                        ? Color(0.6f + colour_.r * 0.15f, 0.6f + colour_.g * 0.15f, 0.6f + colour_.b * 0.15f)
                        : colour_;
    if (engine::GameObject* m = model_.Get())
        if (auto* f = m->GetComponent<engine::MeshFilter>())
            f->SetMesh(std::make_shared<engine::Mesh>(TrainMesh(c), "MapTrain"));
}

void WorldMapAutoShipmentTrain::UpdatePositionOnPath() {
    if (!route_ || !route_->positionData) return;
    const TrackTilePosition& p = *route_->positionData;
    if (p.coord != currentMapPosition_) currentMapPosition_ = p.coord;
    const Pose pose = GetWorldPosOnTrack(p);
    Vector3 at = transform().position();
    const float targetY = pose.position.y + heightOffset;
    // Height eases (by a tenth a frame), so a train does not jump at a slope; the first placement is exact.
    at.y = placed_ ? at.y + (targetY - at.y) * 0.1f : targetY;
    placed_ = true;
    transform().SetPosition(Vector3(pose.position.x, at.y, pose.position.z));
    // The mesh points along +Z, so yaw is measured from there: forward (0,0,1) gives 0 degrees and
    // (1,0,0) gives 90.
    const float yaw = glm::degrees(std::atan2(pose.forward.x, pose.forward.z));
    transform().localRotation = engine::Euler(0.0f, yaw, 0.0f);
    // The reveal pops the train up from nothing, overshooting a little.
    float pop = 1.0f;
    if (revealLeft_ > 0.0f) {
        revealLeft_ = std::max(0.0f, revealLeft_ - engine::Time::deltaTime());
        const float t = 1.0f - revealLeft_ / REVEAL_SECONDS;
        // Rises from 0 to 1.2 over the first 70 percent of the time, then settles back to 1.
        // Halfway through, at t = 0.5, it is about 0.86.
        pop = t < 0.7f ? 1.2f * (t / 0.7f) : 1.2f - 0.2f * ((t - 0.7f) / 0.3f);
    }
    // Three factors multiply here: the shrinking at a location, the outside scale and the pop. The
    // whole transform is overwritten each frame, so a scale set on it from elsewhere does not
    // last.
    transform().localScale = Vector3(invisible_ ? 0.0f : pose.scale * scale * pop);
}

// Only the child model is switched off. The train itself keeps following its route, so Reveal
// shows it where it has got to by then.
void WorldMapAutoShipmentTrain::MakeInvisible() {
    invisible_ = true;
    revealLeft_ = 0.0f;
    if (engine::GameObject* m = model_.Get()) m->SetActive(false);
}

void WorldMapAutoShipmentTrain::Reveal() {
    invisible_ = false;
    revealLeft_ = REVEAL_SECONDS;
    if (engine::GameObject* m = model_.Get()) m->SetActive(true);
}

void WorldMapAutoShipmentTrain::LateUpdate() {
    UpdatePositionOnPath();
}

bool WorldMapAutoShipmentTrain::HurryTap() {
    if (!route_) return false;
    // The map the train's factory joined holds the camera and knows the map tutorials.
    const MapLocationFactory* factory = route_->GetMapLocationFactory();
    // Without a factory the questions below go to a services object built on null.
    const FactoryMapServices map = factory ? factory->mapServices() : FactoryMapServices(nullptr);
    if (map.IsCameraBlocked() || MapContext::IsEditing(MapContext::Of(*this)) ||
        map.IsMapTutorialQueuedOrRunning())
        return false;
    DoSingleStepHurry(HURRY_SPEED, [] {
        if (engine::AudioManager* audio = engine::AudioManager::Instance())
            audio->FadeOutAllOfSound(HURRY_LOOP_SOUND, 1.0f);
    });
    // The tap's sounds play also when the train already hurries.
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) {
        audio->PlaySound(HURRY_SOUND);
        audio->PlaySound(HURRY_LOOP_SOUND);
    }
    return true;
}

// Does nothing when the route has no driver or its speed is already modified; whenFinished is then
// dropped without being called.
void WorldMapAutoShipmentTrain::DoSingleStepHurry(float speedMultiplier, std::function<void()> whenFinished) {
    ShipmentTransitHelper* driver = GetShipmentData();
    if (!driver || driver->IsSpeedModified()) return;
    // The event is shared by the trains of all routes, so the handler has to sort out its own.
    stopSubscription_ = ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe(
        [this](AutoShipmentRoute& r, MapCoord cell) { CheckToCleanupSingleStepHurry(r, cell); });
    driver->SetTrainSpeedMultiplier(speedMultiplier);
    doOnHurryFinished_ = std::move(whenFinished);
    hurrying_ = true;
}

void WorldMapAutoShipmentTrain::CheckToCleanupSingleStepHurry(AutoShipmentRoute& route, MapCoord stopCell) {
    // Compared by address: a stop made by another route must not end this hurry.
    if (&route != route_.get()) return;
    // The factory is cleared only when the stop is on its own cell. A stop anywhere else still
    // ends the hurry below.
    if (MapLocationFactory* f = route.GetMapLocationFactory(); f && f->coordinate() == stopCell)
        f->QuickClearFactory();
    CleanupSingleStepHurry();
}

// Can be called with no hurry running. The speed is put back only if this train raised it, so a
// multiplier set by someone else is left alone.
void WorldMapAutoShipmentTrain::CleanupSingleStepHurry() {
    if (hurrying_)
        if (ShipmentTransitHelper* driver = GetShipmentData()) driver->SetTrainSpeedMultiplier(1.0f);
    hurrying_ = false;
    stopSubscription_ = {};
    // The callback is taken out of the member before it runs, so a second cleanup, even one
    // started from inside it, cannot run it again.
    if (auto done = std::exchange(doOnHurryFinished_, {})) done();
}

void WorldMapAutoShipmentTrain::Cleanup() {
    // Has to come before the route is dropped: GetShipmentData finds the driver through route_,
    // and without it the driver would stay at the raised speed.
    CleanupSingleStepHurry();
    route_.reset();
}

void WorldMapAutoShipmentTrain::OnDestroy() {
    Cleanup();
}

}  // namespace sy
