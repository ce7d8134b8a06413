/*
 * Draws a route's line as one mesh object per path tile and refills those meshes each frame from
 * the train's position. StartEffect builds the pieces and the particles and starts
 * DrawLineCoroutine, which asks FillFor how full each piece is, applies that with SetSegmentFill
 * and passes the head's position to RevealTransformChanged. `drawing_` is the link to the step's
 * runner: HasEffectFinished reports its opposite. EndEffect stops the routine before it clears the
 * pieces the routine reads. `shipment_` is a raw pointer, so the routine and EndEffect ask
 * RouteAlive before they use it.
 */
#include "mapscreens/effects/shipment_effect_draw_route_to_port.h"

#include <algorithm>

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "mapscreens/levelup/location_level_up_camera_steps.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(ShipmentEffectDrawRouteToPort);

namespace {
/// Lines of several cities of one factory lie a little apart.
constexpr float ROUTE_REVEAL_LIFT_PER_CITY = 0.01f;
}  // namespace

// Works in tiles measured from the start of the train's tile: the head lies at `trainFraction` +
// `ahead`. With 5 segments, the train on segment 1 at 0.6 and `ahead` 1.0, the target is 1.6, so
// the fills are 1, 1, 0.6, 0, 0 and the head is on segment 2 at 0.6. The line reaches at most to
// the end of the next tile: with `ahead` 2.0 the target is 2.6 and segment 2 is simply full.
ShipmentEffectDrawRouteToPort::LineFill ShipmentEffectDrawRouteToPort::FillFor(int segmentCount,
                                                                               int trainSegment,
                                                                               float trainFraction,
                                                                               float ahead) {
    LineFill out;
    out.fills.assign(static_cast<std::size_t>(std::max(segmentCount, 0)), 1.0f);
    // The vector is empty here and the head stays at segment -1, which tells the caller that there
    // is no head to place.
    if (segmentCount <= 0) return out;
    // A train on none of the segments gives a complete line with its head at the end of the last
    // one.
    if (trainSegment < 0 || trainSegment >= segmentCount) {
        out.headSegment = segmentCount - 1;
        out.headFill = 1.0f;
        return out;
    }
    // The segments before the train's keep the 1.0 they were assigned; from the train's on they
    // start empty and at most two are filled below.
    for (int i = trainSegment; i < segmentCount; ++i)
        out.fills[static_cast<std::size_t>(i)] = 0.0f;
    const float target = std::max(trainFraction, 0.0f) + std::max(ahead, 0.0f);
    const auto at = static_cast<std::size_t>(trainSegment);
    // A target of exactly 1.0 still belongs to the train's own tile, so the head changes segment
    // only once it is past the end.
    if (target <= 1.0f) {
        out.fills[at] = target;
        out.headSegment = trainSegment;
        out.headFill = target;
    } else if (trainSegment + 1 < segmentCount) {
        out.fills[at] = 1.0f;
        out.fills[at + 1] = std::min(target - 1.0f, 1.0f);
        out.headSegment = trainSegment + 1;
        // On the last segment there is no next tile to run into, so the head waits at its end
        // while the train catches up.
        out.headFill = out.fills[at + 1];
    } else {
        out.fills[at] = 1.0f;
        out.headSegment = trainSegment;
        out.headFill = 1.0f;
    }
    return out;
}

void ShipmentEffectDrawRouteToPort::Read(const engine::FieldReader& r) {
    NewShipmentEffect::Read(r);
    screenPosToCenter = ReadViewportPosition(r, "screenPosToCenter", screenPosToCenter);
    r.Read("cameraShouldFollowReveal", cameraShouldFollowReveal);
    r.Read("trainSpeedMultiplier", trainSpeedMultiplier);
    // Written as a negated comparison so that a NaN is refused too, which `<= 0` would let
    // through.
    if (!(trainSpeedMultiplier > 0.0f)) r.Fail("trainSpeedMultiplier", "must be above 0");
    r.Read("lineDrawAheadPercentage", lineDrawAheadPercentage);
    r.Read("particleSystemHeight", particleSystemHeight);
    r.Read("boostTrainSound", boostTrainSound);
    r.Read("trainDeliveredFirstCargoSound", trainDeliveredFirstCargoSound);
    if (r.Has("particleSystemPrefab")) {
        const auto path = r.Get<std::string>("particleSystemPrefab");
        // A path that loads nothing leaves the pointer null; StartEffect tests it and the line is
        // then drawn without particles.
        particleSystemPrefab = engine::Resources::Load<engine::Prefab>(path);
        if (!particleSystemPrefab)
            engine::Log::Error(
                "{0}: field 'particleSystemPrefab': no template '{1}'; the line has no particles", r.file(),
                path);
    }
}

// Looks for the stored address among the controller's active routes without dereferencing it, so
// the question can be asked even after the route was deleted. With no controller there is nothing
// to compare with, and a non-null route counts as alive.
bool ShipmentEffectDrawRouteToPort::RouteAlive() const {
    if (!shipment_) return false;
    const ShipmentController* shipments = ctx_.shipments.Get();
    if (!shipments) return true;
    const auto& drivers = shipments->ActiveShipmentRoutes();
    return std::any_of(drivers.begin(), drivers.end(), [&](const auto& d) { return d.get() == shipment_; });
}

engine::Vector3 ShipmentEffectDrawRouteToPort::PointOn(const SplineSegment& segment, float fill) const {
    const WorldMap* map = ctx_.map.Get();
    const engine::Vector3 centre = map ? map->GetCellPosition3D(segment.point.coord) : engine::Vector3(0.0f);
    // The highlight point is a flat offset from the tile's centre; its y runs along the world's z.
    const engine::Vector2 p = TrackTileMeshData::HighlightPoint(segment.point.from, segment.point.to, fill);
    return centre + engine::Vector3(p.x, 0.0f, p.y);
}

// Swaps the piece's mesh for one cut at `fill`. Most frames change one or two pieces, so an
// unchanged fill returns early and costs no mesh lookup.
void ShipmentEffectDrawRouteToPort::SetSegmentFill(SplineSegment& segment, float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill == segment.fill && segment.spline.IsAlive()) return;
    segment.fill = fill;
    engine::GameObject* go = segment.spline.Get();
    if (!go) return;
    auto* filter = go->GetComponent<engine::MeshFilter>();
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer) return;
    filter->SetMesh(
        TrackTileMeshData::Shared().GetPartialHighlightMesh(segment.point.from, segment.point.to, fill));
    // A fill that yields no mesh hides the piece; the next fill that yields one shows it again.
    renderer->SetEnabled(filter->sharedMesh != nullptr);
}

// Prepares everything the routine reads before starting it, because its first pass runs inside
// StartRoutine. The context is copied since the routine and EndEffect use it after this call has
// returned. With a null route `drawing_` is not set, so the step counts as finished.
void ShipmentEffectDrawRouteToPort::StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) {
    ctx_ = ctx;
    shipment_ = route;
    if (!route) return;
    AutoShipmentRoute& r = route->shipmentRoute();
    r.forceHidden = false;
    MapTileLocation* home = route->GetOriginLocation();
    colour_ = MapEffectContext::PrimaryColour(home);

    if (particleSystemPrefab) {
        engine::GameObject& go = engine::Instantiate(*particleSystemPrefab);
        go.name = "ShipmentEffectDrawRouteToPortParticles";
        if (auto* particles = go.GetComponent<engine::ParticleSystem>()) {
            engine::Gradient& g = particles->settings.colorOverLifetime;
            // Only an existing colour key is recoloured; a gradient with no keys is left as it is.
            if (static_cast<int>(g.colorKeys.size()) > COLOR_GRADIENT_FRAME_TO_REPLACE)
                g.colorKeys[COLOR_GRADIENT_FRAME_TO_REPLACE].color = colour_;
        }
        // Kept inactive until RevealTransformChanged has a head position, so no particles appear
        // where the template was spawned.
        go.SetActive(false);
        particleSystemObject_ = go;
    }

    segments_.clear();
    const MapLocationFactory* factory = r.GetMapLocationFactory();
    const FactoryConnectionsHighlighter* lines = factory ? factory->factoryShipments() : nullptr;
    // A city the factory does not list, or a missing highlighter, counts as index 0. City index 2,
    // for example, lifts the line by 0.02.
    lift_ = ROUTE_REVEAL_LIFT_PER_CITY * static_cast<float>(std::max(lines ? lines->CityIndex(home) : 0, 0));
    WorldMap* map = ctx_.map.Get();
    if (route->GetCachedPath() && map) {
        for (const auto& point :
             WorldMapPathHighlighter::GetAllConnectionPointsInSpline(*route->GetCachedPath())) {
            // A point with equal ends has no stretch of track to draw, and a cell for which the
            // route has no tile is passed over. The remaining points keep the path's order, which
            // FillFor and the routine's `lastCell` depend on.
            if (point.from == point.to || !route->GetTileForCell(point.coord)) continue;
            engine::GameObject& go = engine::GameObject::Create("ShipmentEffectDrawRouteToPort");
            go.AddComponent<engine::MeshFilter>();
            auto& renderer = go.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(LocationColours::HighlightMaterial());
            engine::MaterialPropertyBlock block;
            block.SetColor("_Color", colour_);
            renderer.SetPropertyBlock(block);
            go.transform().SetPosition(map->GetCellPosition3D(point.coord) +
                                       engine::Vector3(0.0f, lift_, 0.0f));
            // The fill starts at -1, a value no clamped fill can equal, so the SetSegmentFill(0)
            // that follows is not taken for "unchanged" and really sets up the mesh and renderer.
            segments_.push_back({point, engine::Ref<engine::GameObject>(go), -1.0f});
            SetSegmentFill(segments_.back(), 0.0f);
        }
    }
    route->SetTrainSpeedMultiplier(trainSpeedMultiplier);
    // The routine runs at once up to its first wait and may end there: `drawing_` says whether it runs.
    drawing_ = true;
    // Without a runner nothing would ever clear `drawing_`, and a runner waiting for
    // HasEffectFinished would wait for good; clearing it here lets the step end.
    if (CoroutineRunner* runner = CoroutineRunner::instance())
        drawLineCoroutine_ = engine::StartRoutine(*runner, DrawLineCoroutine());
    else
        drawing_ = false;
    ctx_.PlaySound(boostTrainSound);
}

void ShipmentEffectDrawRouteToPort::RevealTransformChanged(const engine::Vector3& head) {
    headPosition_ = head;
    if (engine::GameObject* go = particleSystemObject_.Get()) {
        // The particles follow the head across the map but stay at the configured height instead
        // of the head's own. They are moved before they are activated, so they first show in the
        // right place.
        go->transform().SetPosition(engine::Vector3(head.x, particleSystemHeight, head.z));
        if (!go->activeSelf()) go->SetActive(true);
    }
    if (cameraShouldFollowReveal)
        if (WorldPanning* camera = ctx_.camera.Get()) camera->CenterCamera(head, screenPosToCenter);
}

engine::Routine ShipmentEffectDrawRouteToPort::DrawLineCoroutine() {
    // A route whose path holds no tile has nothing to draw: the step ends at once.
    if (segments_.empty()) {
        drawing_ = false;
        co_return;
    }
    // Taken once before the loop; the pieces stay in place while the routine runs, because
    // EndEffect stops it before clearing them.
    const MapCoord lastCell = segments_.back().point.coord;
    bool reachedLast = false;
    float elapsed = 0.0f;
    // A train held at home (its stops full) or gone never reaches the factory: the line ends then, and at
    // the latest after LONGEST_DRAW_SECONDS, so the sequence that waits for it goes on.
    while (RouteAlive() && shipment_->shipmentRoute().positionData &&
           !shipment_->didStopBecauseDestinationsAreFull() && elapsed < LONGEST_DRAW_SECONDS) {
        elapsed += engine::Time::deltaTime();
        const MapCoord at = shipment_->currentCoordinate();
        // The train has left the last tile once it stood on it and is elsewhere now.
        if (at == lastCell)
            reachedLast = true;
        else if (reachedLast)
            break;
        // Stays -1 when the train's cell has no piece, and FillFor then draws the whole line. If
        // two pieces share a cell, the earlier one is taken.
        int onSegment = -1;
        for (std::size_t i = 0; i < segments_.size(); ++i)
            if (segments_[i].point.coord == at) {
                onSegment = static_cast<int>(i);
                break;
            }
        const float fraction = shipment_->GetTilePosition().percentOnTile;
        const LineFill fill =
            FillFor(static_cast<int>(segments_.size()), onSegment, fraction, lineDrawAheadPercentage);
        for (std::size_t i = 0; i < segments_.size(); ++i)
            SetSegmentFill(segments_[i], fill.fills[i]);
        if (fill.headSegment >= 0)
            RevealTransformChanged(
                PointOn(segments_[static_cast<std::size_t>(fill.headSegment)], fill.headFill));
        co_await engine::NextFrame{};
    }
    // Reached by every way out of the loop; from here on HasEffectFinished returns true.
    drawing_ = false;
}

// Works both after the routine has ended by itself and while it is still drawing. The closing
// sound plays even if the route is gone by now.
void ShipmentEffectDrawRouteToPort::EndEffect() {
    if (drawing_) engine::StopRoutine(drawLineCoroutine_);
    drawLineCoroutine_ = {};
    drawing_ = false;
    // Asked once and kept, as both blocks that touch the route need the answer. A route that is
    // gone gets neither its speed nor its cargo restored.
    const bool alive = RouteAlive();
    if (alive) shipment_->SetTrainSpeedMultiplier(1.0f);
    for (const SplineSegment& s : segments_)
        if (engine::GameObject* go = s.spline.Get()) engine::Destroy(go);
    segments_.clear();
    if (engine::GameObject* go = particleSystemObject_.Get()) {
        // Emission stops now while the object lives one more second, so particles already in the
        // air can run out.
        if (auto* particles = go->GetComponent<engine::ParticleSystem>())
            particles->SetEmissionEnabled(false);
        engine::Destroy(go, 1.0f);  // the last particles fade first
    }
    particleSystemObject_ = {};
    if (alive) {
        shipment_->SetCargoHidden(false);
        AutoShipmentRoute& r = shipment_->shipmentRoute();
        // Set before UpdateSplineVisibility is called, so the refresh already finds the route
        // marked to show.
        r.forceShow = true;
        if (MapLocationFactory* factory = r.GetMapLocationFactory())
            if (FactoryConnectionsHighlighter* lines = factory->factoryShipments())
                lines->UpdateSplineVisibility();
    }
    // Clearing the pointer makes RouteAlive false from now on, so nothing reaches this route
    // through the step until the next StartEffect.
    shipment_ = nullptr;
    ctx_.PlaySound(trainDeliveredFirstCargoSound);
}

}  // namespace sy
