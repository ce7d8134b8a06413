/*
 * Turns pointer, wheel and pinch input and centring requests from other features into smooth
 * movement of the map camera's pivot and zoom. Handlers and commands mostly record wishes:
 * CameraLookAtPosition stores the requested centre and its permitted counterpart, and zoom calls
 * set a target in the zoom model. LateUpdate then moves the pivot towards a blend of the two
 * positions and steps the zoom. Screen points become ground points through a ray from the camera's
 * present pose, so the results depend on where the camera stands at the call. Awake must have
 * found a camera and pivot before any of this has an effect on screen.
 */
#include "worldmap/camera/world_panning.h"

#include <algorithm>
#include <cmath>

#include "core/device/screen_manager.h"
#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldPanning);

WorldPanning::Services WorldPanning::services;

namespace {

engine::Ref<WorldPanning>& Instance() {
    static engine::Ref<WorldPanning> ref;
    return ref;
}

// Damps each axis separately. `velocity` carries the speed from one frame to the next, so each
// glide needs its own vector that outlives the call.
engine::Vector3 SmoothDamp(const engine::Vector3& from, const engine::Vector3& to, engine::Vector3& velocity,
                           float smoothTime, float dt) {
    return {engine::Mathf::SmoothDamp(from.x, to.x, velocity.x, smoothTime, dt),
            engine::Mathf::SmoothDamp(from.y, to.y, velocity.y, smoothTime, dt),
            engine::Mathf::SmoothDamp(from.z, to.z, velocity.z, smoothTime, dt)};
}

// Spares the square root, so callers compare it with a squared limit.
float SquaredLength(const engine::Vector3& v) {
    return glm::dot(v, v);
}

}  // namespace

WorldPanning* WorldPanning::instance() {
    return Instance().Get();
}

engine::Event<MapCoord>& WorldPanning::OnClickedMapCoord() {
    static engine::Event<MapCoord> e;
    return e;
}

engine::Event<>& WorldPanning::OnStartedDraggingMap() {
    static engine::Event<> e;
    return e;
}

engine::Event<>& WorldPanning::OnFinishedDraggingMap() {
    static engine::Event<> e;
    return e;
}

// A square screen counts as landscape, because the test asks for a width strictly below the
// height.
void CameraZoomSettings::ZoomAndPanSettings::Zoom() const {
    WorldPanning* panning = WorldPanning::instance();
    if (!panning) return;
    if (overrideForPortait && engine::Screen::width() < engine::Screen::height())
        panning->CenterCameraOnPosition(position, portrait_viewportPosition, portrait_zoomState,
                                        portrait_zoomDelta);
    else
        panning->CenterCameraOnPosition(position, viewportPosition, zoomState, zoomDelta);
}

void WorldPanning::Read(const engine::FieldReader& r) {
    r.Read("autoSmoothStrength", autoSmoothStrength);
    r.Read("manualSmoothStrength", manualSmoothStrength);
    r.Read("smoothStrengthEdgeSnapping", smoothStrengthEdgeSnapping);
    r.Read("maximumExtraDragLength", maximumExtraDragLength);
    r.Read("cellJumpSmoothingRadius", cellJumpSmoothingRadius);
    r.Read("blockCameraControlStates", blockCameraControlStates);
    if (r.Has("zoomSettings")) zoomSettings.Read(r.Child("zoomSettings"));
    // Stored as the enum's integer: 2 is STANDARD, while 99 (CURRENT_ZOOM) makes Initialise take
    // `startingZoomAmount` instead.
    if (r.Has("startingZoomState"))
        startingZoomState = static_cast<ZoomState>(r.Get<int>("startingZoomState"));
    r.Read("startingZoomAmount", startingZoomAmount);
    r.Read("minEnterEditModeZoom", minEnterEditModeZoom);
    r.Read("safeAreaViewport", safeAreaViewport);
}

void WorldPanning::Awake() {
    Instance() = engine::Ref<WorldPanning>(this);
    Initialise();
    zoomUpdated_ = CameraZoomSettings::OnZoomUpdated().Subscribe([] {
        if (services.clearLocationFocus) services.clearLocationFocus();
    });
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe(
        [this](int, int, float aspect) { OnScreenSizeChanged(aspect); });
}

// Fills in just the references that are not set yet, so assigned ones win. A camera without a
// parent serves as its own pivot. When camera or pivot is missing it returns before the zoom model
// is initialised, and LateUpdate then does nothing.
void WorldPanning::Initialise() {
    if (!worldCollider) worldCollider = GetComponent<engine::BoxCollider>();
    if (!extents)
        if (engine::Transform* child = transform().Find("Extents"))
            extents = child->gameObject().GetComponent<engine::BoxCollider>();
    if (!camera) camera = engine::Camera::main();
    engine::Camera* cam = camera.Get();
    if (!lookAtTarget && cam)
        lookAtTarget = cam->transform().parent() ? cam->transform().parent() : &cam->transform();
    engine::Transform* pivot = lookAtTarget.Get();
    if (!cam || !pivot) {
        engine::Log::Error(this, "WorldPanning: the scene has no map camera; the map cannot be panned");
        return;
    }
    // All three positions start equal, so there is no overshoot to glide back from. The fog is
    // looked up later, in Start, so unless it was already assigned the limit here is the extents'
    // box.
    centrePosition = currentCellPosition = targetCellPosition = LimitToExtents(pivot->position());
    // A named state is clamped to the player's range, so a zoom of 1.0 with the default range 0.2
    // to 0.8 starts at 0.8. `startingZoomAmount` is passed on without that clamp.
    const float zoom = startingZoomState == ZoomState::CURRENT_ZOOM
                           ? startingZoomAmount
                           : zoomSettings.playerZoomRange.ClampValue(zoomSettings.GetZoom(startingZoomState));
    zoomSettings.Init(*cam, *pivot, CameraZoomSettings::CameraState::WORLD_VIEW,
                      zoomSettings.CalculateScreenState(ScreenManager::AspectRatio()), zoom);
}

// Looks on the world map's own object first and searches the scene only if that fails. If neither
// has a fog of war, LimitToExtents keeps using the box.
void WorldPanning::Start() {
    if (!fogOfWar) {
        if (WorldMap* map = WorldMap::instance())
            fogOfWar = map->gameObject().GetComponent<WorldMapFogOfWar>();
        if (!fogOfWar) fogOfWar = engine::FindObjectOfType<WorldMapFogOfWar>();
    }
}

void WorldPanning::OnDestroy() {
    // Clears the registration only while it still points here, so another instance that has
    // registered since keeps its place.
    if (Instance().Get() == this) Instance() = nullptr;
    zoomUpdated_ = {};
    // The handler captures `this`, so the subscription must not outlive the component.
    screenSize_ = {};
}

// Any one of an active blocking state, a running purchase or a set reason bit denies control. A
// service left empty blocks nothing.
bool WorldPanning::CanControlCamera() const {
    if (services.stateIsActive)
        for (const std::string& state : blockCameraControlStates)
            if (services.stateIsActive(state)) return false;
    if (services.purchaseInProgress && services.purchaseInProgress()) return false;
    return blockingFlags == NONE;
}

bool WorldPanning::IsAtRest() const {
    // Compares squared speed, so the pivot counts as resting below 0.01 units per second. Zoom
    // movement is not considered.
    return SquaredLength(panVelocity) < 0.0001f;
}

engine::Vector3 WorldPanning::GetFocusPosition() const {
    const engine::Transform* pivot = lookAtTarget.Get();
    return pivot ? pivot->position() : engine::Vector3(0.0f);
}

bool WorldPanning::IsAtZoomLevel(ZoomState state) const {
    return Approximately(GetCurrentZoom(), zoomSettings.GetZoom(state));
}

// Measures across the ground and ignores height. A result of 0 also stands for a viewport ray that
// meets no ground.
float WorldPanning::DistanceFromCenter(const engine::Vector3& world, engine::Vector2 viewport) const {
    const std::optional<engine::Vector3> hit = GroundPointAtViewport(viewport);
    if (!hit) return 0.0f;
    return glm::length(engine::Vector2(world.x - hit->x, world.z - hit->z));
}

std::optional<engine::Vector3> WorldPanning::GroundPoint(engine::Vector2 screen) const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return std::nullopt;
    const engine::Vector3 v = cam->ScreenToViewportPoint(engine::Vector3(screen, 0.0f));
    return GroundPointAtViewport(engine::Vector2(v.x, v.y));
}

std::optional<engine::Vector3> WorldPanning::GroundPointAtViewport(engine::Vector2 viewport) const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return std::nullopt;
    const engine::Ray ray = cam->ViewportPointToRay(engine::Vector3(viewport, 0.0f));
    const engine::BoxCollider* ground = worldCollider.Get();
    if (!ground) {
        // Without a ground collider the ground is the plane of the map.
        float along = 0.0f;
        if (!GroundPlane().Raycast(ray, along)) return std::nullopt;
        return ray.GetPoint(along);
    }
    engine::RaycastHit hit;
    // The mask holds the single layer of the ground object, so colliders on other layers cannot
    // block the ray. Another collider sharing that layer could still be hit.
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::INFINITE_DISTANCE,
                                  1 << ground->gameObject().layer))
        return std::nullopt;
    return hit.point;
}

// The plane follows the position and tilt of the extents' object, or is the level plane at height
// 0 without one.
engine::Plane WorldPanning::GroundPlane() const {
    if (const engine::BoxCollider* box = extents.Get())
        return engine::Plane(box->transform().up(), box->transform().position());
    return engine::Plane(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f));
}

void WorldPanning::OnPointerDown(engine::ui::PointerEventData&) {
    // Each press starts clean. A drag, pinch or wheel step during the hold sets the flag, and
    // OnPointerClick then ignores the release.
    didPanOrDragDuringHold = false;
}

void WorldPanning::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (!CanControlCamera()) return;
    const std::optional<engine::Vector3> ground = GroundPoint(e.position);
    // Without a ground point there is nothing to hold on to; the grab stays empty and OnDrag
    // ignores the gesture.
    if (!ground) return;
    // An earlier centring may have lifted the pan limit; the player's own drag puts it back in
    // force.
    canOverrideExtentsLimit = false;
    isPanningMap = true;
    grabPositionInWorld = ground;
    didPanOrDragDuringHold = true;
    OnStartedDraggingMap().Invoke();
    UnfocusCurrentCity(ZoomState::PLAYER_ZOOM_MIN);
}

void WorldPanning::OnDrag(engine::ui::PointerEventData& e) {
    if (!e.dragging || !grabPositionInWorld || !CanControlCamera()) return;
    const std::optional<engine::Vector3> ground = GroundPoint(e.position);
    if (!ground) return;
    mouseWorldPos = *ground;
    // The offset is added to the pivot's present position, not to where the drag began, because
    // the ray was cast from the present pose. With x = 10 grabbed, x = 7 now under the pointer and
    // the pivot at 20, the new centre is 23. As the pivot gets there the offset shrinks to zero.
    // Height is left out so the pivot stays level.
    const engine::Vector3 offset = *grabPositionInWorld - mouseWorldPos;
    CameraLookAtPosition(GetFocusPosition() + engine::Vector3(offset.x, 0.0f, offset.z));
    isPanningMap = true;
}

void WorldPanning::OnEndDrag(engine::ui::PointerEventData&) {
    if (isPanningMap) OnFinishedDraggingMap().Invoke();
    grabPositionInWorld.reset();
    isPanningMap = false;
}

void WorldPanning::OnPointerClick(engine::ui::PointerEventData& e) {
    if (e.dragging || didPanOrDragDuringHold || !CanControlCamera()) return;
    UnfocusCurrentCity(ZoomState::UNFOCUSED);
    // The hit on the map's ground; a press that lands elsewhere is read under the pointer instead.
    engine::Vector3 at = e.pointerCurrentRaycast.worldPosition;
    if (!e.pointerCurrentRaycast.isValid())
        if (const std::optional<engine::Vector3> ground = GroundPoint(e.position)) at = *ground;
    OnClickedMapCoord().Invoke(SquareGridData::GetCoordAtPos(at));
}

void WorldPanning::OnPinch(float pinchDelta) {
    if (!CanControlCamera()) return;
    // The sign is flipped because larger zoom values are farther away: spreading the fingers gives
    // a positive delta and must bring the camera closer.
    UpdateZoomTarget(-(pinchDelta * zoomSettings.pinchStrength));
}

// Besides moving the zoom target, this keeps the current hold from ending as a click, restores the
// pan limit for later moves and drops the location focus. Unlike UnfocusCurrentCity it sets no
// named zoom, which would override the player's step.
void WorldPanning::UpdateZoomTarget(float amount) {
    zoomSettings.UpdateZoomTarget(amount, engine::Time::time());
    didPanOrDragDuringHold = true;
    canOverrideExtentsLimit = false;
    if (services.clearLocationFocus) services.clearLocationFocus();
}

// Does nothing unless a location is focused, so callers may use it on every drag or click without
// disturbing the zoom.
void WorldPanning::UnfocusCurrentCity(ZoomState state) {
    if (!services.locationFocused || !services.locationFocused()) return;
    ZoomTo(state);
    if (services.clearLocationFocus) services.clearLocationFocus();
}

// With the grab cleared, OnDrag ignores the rest of the gesture, so a finger still down cannot
// pull the view away from a new centring.
void WorldPanning::EndPanningInput() {
    grabPositionInWorld.reset();
    isPanningMap = false;
}

// The bounds are viewport fractions from 0 to 1. They replace the authored safe area and stay in
// place after StopKeepingPositionOnScreen.
void WorldPanning::KeepPositionOnScreen(const engine::Vector3& world, float minX, float minY, float maxX,
                                        float maxY) {
    keepPositionOnScreen = world;
    safeAreaViewport = {minX, minY, maxX, maxY};
}

// Keeps the raw request beside its permitted version; the gap between them is what LateUpdate
// turns into overshoot. With the limit lifted both are equal and there is none.
void WorldPanning::CameraLookAtPosition(const engine::Vector3& pos) {
    centrePosition = pos;
    targetCellPosition = canOverrideExtentsLimit ? pos : LimitToExtents(pos);
}

// Fog takes precedence over the box. A position inside a visible cell comes back unchanged rather
// than snapped to the grid, while one outside becomes the position of the nearest visible cell.
// The box clamps x and z and keeps the height.
engine::Vector3 WorldPanning::LimitToExtents(const engine::Vector3& pos) const {
    if (const WorldMapFogOfWar* fog = fogOfWar.Get()) {
        const MapCoord visible = fog->GetNearestVisibleCell(pos);
        return SquareGridData::GetCoordAtPos(pos) != visible ? SquareGridData::GetPosition(visible) : pos;
    }
    if (const engine::BoxCollider* box = extents.Get()) {
        const engine::Bounds b = box->bounds();
        const engine::Vector3 lo = b.min();
        const engine::Vector3 hi = b.max();
        if (pos.x < lo.x || pos.x > hi.x || pos.z < lo.z || pos.z > hi.z)
            return {std::clamp(pos.x, lo.x, hi.x), pos.y, std::clamp(pos.z, lo.z, hi.z)};
    }
    return pos;
}

// Returns the view's ground centre, shifted by as much as `keep` lies outside the safe area. If
// `keep` projects to 1.1 across with a right edge of 0.9, and that edge is 4 units away in the
// world, the centre moves 4 along x. Inside the area both shifts are zero. Screen right and up are
// taken as world +x and +z, so the rule relies on a camera without yaw.
engine::Vector3 WorldPanning::LimitToKeepPositionInViewport(const engine::Vector3& keep) const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return LimitToExtents(keep);
    const engine::Plane ground = GroundPlane();
    engine::Vector3 centre(0.0f);
    float along = 0.0f;
    const engine::Ray mid = cam->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    if (ground.Raycast(mid, along)) centre = mid.GetPoint(along);
    const engine::Vector3 v = cam->WorldToViewportPoint(keep);
    const auto edgeDistance = [&](float x, float y) {
        // The edge point is taken at the same depth as `keep`, so the length measures the sideways
        // gap and not a difference in distance from the camera.
        return glm::length(keep - cam->ViewportToWorldPoint(engine::Vector3(x, y, v.z)));
    };
    float dx = 0.0f;
    float dz = 0.0f;
    const auto& [minX, minY, maxX, maxY] = safeAreaViewport;
    if (v.x > maxX)
        dx = edgeDistance(maxX, v.y);
    else if (v.x < minX)
        dx = -edgeDistance(minX, v.y);
    if (v.y > maxY)
        dz = edgeDistance(v.x, maxY);
    else if (v.y < minY)
        dz = -edgeDistance(v.x, minY);
    return LimitToExtents(centre + engine::Vector3(dx, 0.0f, dz));
}

// Shifts the pivot by the gap between `world` and the ground now seen at `viewport`. For x = 12
// wanted, 9 seen there and the pivot at 5, the pivot goes to 8. If the ray meets no ground,
// nothing changes.
void WorldPanning::CenterCamera(const engine::Vector3& world, engine::Vector2 viewport) {
    const std::optional<engine::Vector3> hit = GroundPointAtViewport(viewport);
    if (!hit) return;
    const engine::Vector3 offset = world - *hit;
    // Must be set before CameraLookAtPosition, which reads it to decide on limiting. It holds
    // until the player next drags or zooms.
    canOverrideExtentsLimit = true;
    CameraLookAtPosition(GetFocusPosition() + engine::Vector3(offset.x, 0.0f, offset.z));
    EndPanningInput();
}

void WorldPanning::CenterCameraOnPosition(const engine::Vector3& world, engine::Vector2 viewport,
                                          ZoomState state, float zoomDelta) {
    // Both zooms are read before the first snap, since snapping changes the zoom that is current.
    const float before = zoomSettings.GetCurrentZoom();
    const float target = zoomSettings.GetZoom(state) + zoomDelta;
    // The ray is cast from the camera as it will stand at the end, so the position lands at the point at
    // the final zoom; the rig is put back before anything is drawn and then zooms there.
    zoomSettings.SnapZoom(target);
    CenterCamera(world, viewport);
    zoomSettings.SnapZoom(before);
    zoomSettings.ZoomTo(target);
    // CenterCamera returns early when it finds no ground, so the drag is ended here for that case
    // too.
    EndPanningInput();
}

void WorldPanning::SnapToTarget() {
    currentCellPosition = centrePosition = targetCellPosition;
    // Leftover speed would push the camera off its target again on the next frame.
    cellVelocity = panVelocity = engine::Vector3(0.0f);
    zoomSettings.SnapZoom(zoomSettings.targetZoom);
    if (engine::Transform* pivot = lookAtTarget.Get()) pivot->SetPosition(targetCellPosition);
}

MapCoord WorldPanning::CellAtViewport(const engine::Plane& ground, float x, float y) const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return MapCoord::Invalid();
    const engine::Ray ray = cam->ViewportPointToRay(engine::Vector3(x, y, 0.0f));
    float along = 0.0f;
    // A ray that points away from the plane, such as one above the horizon, has no cell.
    if (!ground.Raycast(ray, along)) return MapCoord::Invalid();
    return SquareGridData::GetCoordAtPos(ray.GetPoint(along));
}

// The top corners give the columns because a tilted view is widest at its far edge. Rows run from
// the bottom middle to one past the top right: 4 and 12 give 4 to 13.
void WorldPanning::GetVisualBounds(IntRange& cols, IntRange& rows) const {
    const engine::Plane ground = GroundPlane();
    const MapCoord bottom = CellAtViewport(ground, 0.5f, 0.0f);
    const MapCoord topLeft = CellAtViewport(ground, 0.0f, 1.0f);
    const MapCoord topRight = CellAtViewport(ground, 1.0f, 1.0f);
    cols = IntRange(topLeft.c, topRight.c);
    rows = IntRange(bottom.r, topRight.r + 1);
}

void WorldPanning::OnEnterEditLayoutMode() {
    using CS = CameraZoomSettings;
    zoomSettings.SwitchCamera(CS::CameraState::EDIT_VIEW, zoomSettings.screenState);
    const float least = minEnterEditModeZoom[static_cast<std::size_t>(zoomSettings.screenState)];
    // Raises the target to the minimum for this screen shape but never lowers it: with a minimum
    // of 0.3, 0.2 becomes 0.3 and 0.6 stays.
    zoomSettings.ZoomTo(std::max(least, zoomSettings.targetZoom));
}

void WorldPanning::OnExitEditLayoutMode() {
    zoomSettings.SwitchCamera(CameraZoomSettings::CameraState::WORLD_VIEW, zoomSettings.screenState);
}

void WorldPanning::OnScreenSizeChanged(float aspect) {
    zoomSettings.SwitchCamera(zoomSettings.cameraState, zoomSettings.CalculateScreenState(aspect));
}

void WorldPanning::ReadMouseWheel() {
    const float scroll = engine::Input::mouseScrollDelta().y;
    if (Approximately(scroll, 0.0f) || std::abs(scroll) < 1e-6f) return;
    const engine::Camera* cam = camera.Get();
    if (!cam) return;
    const engine::Vector3 v =
        cam->ScreenToViewportPoint(engine::Vector3(engine::Input::mousePosition(), 0.0f));
    // The wheel is polled rather than delivered as a pointer event, so this has to reject a
    // pointer outside the camera's view.
    if (v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f || !CanControlCamera()) return;
    UpdateZoomTarget(-(scroll * zoomSettings.scrollWheelStrength));
}

void WorldPanning::LateUpdate() {
    engine::Transform* pivot = lookAtTarget.Get();
    if (!pivot || !camera) return;
    const float dt = engine::Time::deltaTime();
    // Recomputed each frame because the projection changes as the camera moves. It replaces
    // whatever target a drag or centring has set.
    if (keepPositionOnScreen) targetCellPosition = LimitToKeepPositionInViewport(*keepPositionOnScreen);
    // The permitted position can jump when the nearest visible cell changes. Gaps wider than the
    // radius are damped; smaller ones are taken at once and left to the pivot's own smoothing.
    if (SquaredLength(targetCellPosition - currentCellPosition) >
        cellJumpSmoothingRadius * cellJumpSmoothingRadius)
        currentCellPosition =
            SmoothDamp(currentCellPosition, targetCellPosition, cellVelocity, smoothStrengthEdgeSnapping, dt);
    else
        currentCellPosition = targetCellPosition;
    // `t` is how far the aim is pulled back from the requested centre towards the permitted one,
    // at most half way. With the default curve at zoom 0.5, `extra` is 12: a request 3 units
    // outside gets t = 0.25 and overshoots by 2.25, one 6 outside gets 0.5 and overshoots by 3.
    // Dragging thus meets growing resistance.
    const float d = glm::length(centrePosition - currentCellPosition);
    const float extra = maximumExtraDragLength.Evaluate(GetCurrentZoom());
    const float t = extra > 0.0f ? std::clamp(d / extra, 0.0f, 0.5f) : 0.5f;
    const engine::Vector3 aim = centrePosition + (currentCellPosition - centrePosition) * t;
    // A drag uses the shorter smoothing time so the ground keeps up with the finger; other
    // movement glides.
    const float smoothing = CanControlCamera() && isPanningMap ? manualSmoothStrength : autoSmoothStrength;
    pivot->SetPosition(SmoothDamp(pivot->position(), aim, panVelocity, smoothing, dt));
    // Done after the aim is computed. Once the drag ends, the request falls back to the permitted
    // position, and the following frames glide out of the overshoot.
    if (!isPanningMap) centrePosition = targetCellPosition;
    zoomSettings.Step(dt, engine::Time::time());
    // Read after the zoom step, so a wheel movement starts to show on the next frame.
    ReadMouseWheel();
}

}  // namespace sy
