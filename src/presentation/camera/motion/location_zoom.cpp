/*
 * Blends the map camera between a recorded start pose and a location's marker, using the map
 * controller's enabled flag as the state: on means free panning, off means flying or zoomed in.
 * DoZoom records the camera pose, switches the controller off and starts FlyIn; UnZoom starts
 * FlyBack, which plays toward that same record and switches the controller on again. Both flights
 * therefore depend on what DoZoom stored. Markers are created from LateUpdate, and a location
 * without one cannot be flown to.
 */
#include "presentation/camera/motion/location_zoom.h"

#include <algorithm>
#include "presentation/camera/draw_viewport.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "engine/time/time.h"
#include "presentation/camera/draw_viewport.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(LocationZoom);

namespace location_zoom_detail {

// Clamping the fraction cuts any overshoot of a curve, so a blended value never leaves the span
// between a and b.
float Blend(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace location_zoom_detail

// Copies the pose and lens as they are now, in world space. Later changes to the source camera do
// not alter the record, though the record can still drive that camera.
CameraTransformSettings::CameraTransformSettings(engine::Camera& from, LocationZoom* zoom)
    : camera(&from),
      pos(from.transform().position()),
      rot(from.transform().rotation()),
      fov(from.fieldOfView),
      ortho(from.orthographicSize),
      clipPlane(from.nearClipPlane, from.farClipPlane),
      controller(zoom) {}

// Moves only this record's own camera; the other record just supplies the end values. Without a
// camera or a controller, as in a default-made record, it does nothing.
void CameraTransformSettings::LerpTo(const CameraTransformSettings& other, float t) const {
    engine::Camera* cam = camera.Get();
    const LocationZoom* zoom = controller.Get();
    if (!cam || !zoom) return;
    using location_zoom_detail::Blend;
    const float y = zoom->yCurve.Evaluate(t);
    const float z = zoom->zCurve.Evaluate(t);
    // Clamped here because the quaternions are mixed by hand below and do not pass through Blend.
    const float r = std::clamp(zoom->rotationCurve.Evaluate(t), 0.0f, 1.0f);
    const float f = zoom->fovCurve.Evaluate(t);
    const float o = zoom->orthoCurve.Evaluate(t);
    // Height follows yCurve while x and z share zCurve, so the ground path stays a straight line
    // even when the camera drops at a different pace.
    const engine::Vector3 at(Blend(pos.x, other.pos.x, z), Blend(pos.y, other.pos.y, y),
                             Blend(pos.z, other.pos.z, z));
    engine::Quaternion b = other.rot;
    // Flips to the equivalent quaternion on the near side so the camera turns the shorter way.
    if (glm::dot(rot, b) < 0.0f) b = -b;
    const engine::Quaternion turned = glm::normalize(rot * (1.0f - r) + b * r);
    cam->transform().SetPositionAndRotation(at, turned);
    cam->fieldOfView = Blend(fov, other.fov, f);
    cam->orthographicSize = Blend(ortho, other.ortho, o);
}

void CameraTransformSettings::UpdateClipPlane(const CameraTransformSettings& other) const {
    if (engine::Camera* cam = camera.Get()) {
        cam->nearClipPlane = other.clipPlane.from;
        cam->farClipPlane = other.clipPlane.to;
    }
}

void LocationZoom::Read(const engine::FieldReader& r) {
    r.Read("duration", duration);
    r.Read("yCurve", yCurve);
    r.Read("zCurve", zCurve);
    r.Read("rotationCurve", rotationCurve);
    r.Read("fovCurve", fovCurve);
    r.Read("orthoCurve", orthoCurve);
    r.Read("lightSwitchDelay", lightSwitchDelay);
    r.Read("markerDistance", markerDistance);
    r.Read("markerPitch", markerPitch);
    r.Read("markerFieldOfView", markerFieldOfView);
    // Both flights divide by the duration and loop while time is below it, so zero or less would
    // end them without a single blend step.
    if (duration <= 0.0f) {
        engine::Log::Error("{0}: field 'duration' is {1}; a flight needs time, 0.8 s is used",
                           r.FieldPath("duration"), duration);
        duration = 0.8f;
    }
}

LocationZoom* LocationZoom::Find() {
    // Prefers the zoom on the map controller's own object and searches the scene only when that
    // fails.
    if (WorldPanning* p = WorldPanning::instance())
        if (LocationZoom* z = p->GetComponent<LocationZoom>()) return z;
    return engine::FindObjectOfType<LocationZoom>();
}

bool LocationZoom::ZoomToLocation(MapTileLocation& location) {
    LocationZoom* zoom = Find();
    return zoom && zoom->ZoomInto(location);
}

bool LocationZoom::ZoomInto(MapTileLocation& location) {
    engine::Camera* marker = location.lookAtMe.Get();
    // A missing marker refuses the flight, but a missing light is allowed: the scene light then
    // simply stays on.
    return marker && DoZoom(*marker, location.takeMyLight.Get());
}

bool LocationZoom::ReturnToNormal() {
    LocationZoom* zoom = Find();
    return zoom && zoom->UnZoom();
}

void LocationZoom::Awake() {
    // A controller assigned beforehand is kept; otherwise the one on the same object is used.
    if (!panning) panning = GetComponent<WorldPanning>();
}

engine::Camera* LocationZoom::cam() const {
    const WorldPanning* p = panning.Get();
    return p ? p->camera.Get() : nullptr;
}

bool LocationZoom::isZoomed() const {
    const WorldPanning* p = panning.Get();
    return p && !p->enabled();
}

// The enabled check refuses a second zoom during a flight or while zoomed in, which also protects
// the recorded start pose from being overwritten by a pose from mid-flight.
bool LocationZoom::DoZoom(engine::Camera& marker, engine::Light* light) {
    WorldPanning* p = panning.Get();
    engine::Camera* camera = cam();
    if (!p || !camera || !p->enabled()) return false;
    // Picked up only while unset, so later zooms hand over from the same scene light as the first
    // one.
    if (!globalLight) globalLight = engine::Light::active();
    newLight = light;
    p->EndPanningInput();
    p->SetEnabled(false);
    initialCameraSettings = CameraTransformSettings(*camera, this);
    // The local pose is kept beside the world pose: the blend works in world space, while the end
    // of the flight back restores the exact offset under the camera's parent.
    cameraLocalPosition_ = camera->transform().localPosition;
    cameraLocalRotation_ = camera->transform().localRotation;
    engine::StartRoutine(*this, FlyIn(CameraTransformSettings(marker, this)));
    return true;
}

// The marker is taken by value so the coroutine owns its copy; the temporary passed by DoZoom is
// gone long before the flight ends.
engine::Routine LocationZoom::FlyIn(CameraTransformSettings marker) {
    ++flights_;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before the blend, so the last step runs at a fraction of 1 or a little
        // more. With 0.8 s, an elapsed 0.82 gives 1.025, and the clamps keep the camera from
        // passing the marker.
        elapsed += engine::Time::deltaTime();
        initialCameraSettings.LerpTo(marker, elapsed / duration);
        engine::Light* own = newLight.Get();
        // The test on the light's own state makes the switch happen once. Without a location light
        // neither light is touched.
        if (elapsed > lightSwitchDelay && own && !own->enabled()) {
            if (engine::Light* global = globalLight.Get()) global->SetEnabled(false);
            own->SetEnabled(true);
        }
        co_await engine::NextFrame{};
    }
    marker.UpdateClipPlane(initialCameraSettings);
    --flights_;
}

bool LocationZoom::UnZoom() {
    const WorldPanning* p = panning.Get();
    engine::Camera* camera = cam();
    if (!p || !camera || p->enabled()) return false;
    CameraTransformSettings start(*camera, this);
    start.UpdateClipPlane(start);
    engine::StartRoutine(*this, FlyBack(start));
    return true;
}

// Runs the fraction from 1 down to 0 between the original pose and the pose the camera had when
// the return began, so the same curves play in reverse.
engine::Routine LocationZoom::FlyBack(CameraTransformSettings start) {
    ++flights_;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        initialCameraSettings.LerpTo(start, 1.0f - elapsed / duration);
        engine::Light* own = newLight.Get();
        // Mirrors the flight in: with 0.8 s and a delay of 0.2 s, the lights change back after 0.6
        // s, when the same part of the path is left.
        if (elapsed > duration - lightSwitchDelay && own && own->enabled()) {
            own->SetEnabled(false);
            if (engine::Light* global = globalLight.Get()) global->SetEnabled(true);
        }
        co_await engine::NextFrame{};
    }
    // The rig takes the camera back exactly as it left it.
    if (engine::Camera* camera = cam()) {
        camera->transform().localPosition = cameraLocalPosition_;
        camera->transform().localRotation = cameraLocalRotation_;
        camera->fieldOfView = initialCameraSettings.fov;
    }
    // Comes after the pose is restored, since isZoomed turns false here and a new DoZoom may then
    // record the camera.
    if (WorldPanning* p = panning.Get()) p->SetEnabled(true);
    --flights_;
}

void LocationZoom::OnPointerClick(engine::ui::PointerEventData& e) {
    // While zoomed in the map controller takes no taps: a tap on the map closes the location instead.
    if (e.dragging || !isZoomed()) return;
    if (WorldPanning::services.clearLocationFocus) WorldPanning::services.clearLocationFocus();
}

// Returns 0 when the map's locations or the camera are not there yet, which lets LateUpdate try
// again.
int LocationZoom::PlaceMarkers() {
    const WorldMapLocations* registry = engine::FindObjectOfType<WorldMapLocations>();
    const engine::Camera* camera = cam();
    if (!registry || !camera) return 0;
    // Along the map camera's heading, looking down at the marker's pitch.
    engine::Vector3 heading = camera->transform().forward();
    heading.y = 0.0f;
    // A camera looking straight down has no heading left once flattened, so +z stands in and
    // normalize never gets a zero vector.
    if (glm::length(heading) < 1e-4f) heading = engine::Vector3(0.0f, 0.0f, 1.0f);
    heading = glm::normalize(heading);
    // Staying below 90 degrees keeps the view direction from lining up with the world up vector
    // given to LookRotation.
    const float pitch = glm::radians(std::clamp(markerPitch, 5.0f, 89.0f));
    const engine::Vector3 look = heading * std::cos(pitch) - engine::Vector3(0.0f, std::sin(pitch), 0.0f);
    int placed = 0;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        MapTileLocation* location = ref.Get();
        // Keeps markers that already exist, so repeated calls do not add a second one.
        if (!location || location->lookAtMe) continue;
        engine::GameObject& go = engine::GameObject::Create("LookAtMe", &location->transform());
        // Stepping back against the view direction puts the town in the centre. At pitch 52 and
        // distance 40 the marker stands about 24.6 units behind it and 31.5 above.
        go.transform().SetPositionAndRotation(location->transform().position() - look * markerDistance,
                                              engine::LookRotation(look, engine::Vector3(0.0f, 1.0f, 0.0f)));
        auto& marker = go.AddComponent<engine::Camera>();
        // The marker only supplies a pose and a lens, so its camera is switched off and renders
        // nothing.
        marker.SetEnabled(false);
        marker.fieldOfView = markerFieldOfView;
        marker.nearClipPlane = camera->nearClipPlane;
        marker.farClipPlane = camera->farClipPlane;
        // With the debug drawing on, the view the flight ends on is outlined over the map.
        go.AddComponent<DrawViewport>();
        location->lookAtMe = marker;
        ++placed;
    }
    return placed;
}

void LocationZoom::LateUpdate() {
    if (markersPlaced_) return;
    markersPlaced_ = PlaceMarkers() > 0;
}

}  // namespace sy
