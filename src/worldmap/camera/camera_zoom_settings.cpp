/*
 * Turns a single zoom number into a camera pose and moves it smoothly. Player input shifts
 * targetZoom, Step draws currentZoom after it, and the active rig, picked by camera state and
 * screen shape, works out field of view, pitch and distance for that zoom. After a rig switch,
 * Step blends from the previous rig's pose to the new one. Init gives the rigs their camera and
 * pivot; without both, a pose is computed but not applied.
 */
#include "worldmap/camera/camera_zoom_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

namespace {

/// The camera's own rotation under its pivot: it looks down the pivot's up axis at the pivot, with its
/// top toward the pivot's back, so a pitched pivot turned half round looks up the map (+z) from above.
const engine::Quaternion& CameraInRig() {
    static const engine::Quaternion q =
        engine::LookRotation(engine::Vector3(0.0f, -1.0f, 0.0f), engine::Vector3(0.0f, 0.0f, -1.0f));
    return q;
}

}  // namespace

engine::Vector2 CameraZoomSettings::ViewportPosition::GetPosition() const {
    // A square screen counts as landscape, since the width must be strictly smaller for portrait.
    return engine::Screen::width() < engine::Screen::height() ? portrait : landscape;
}

void CameraZoomSettings::CameraSettings::Apply(engine::Camera& camera,
                                               engine::Transform& rotationTarget) const {
    camera.fieldOfView = fieldOfView;
    engine::Transform& t = camera.transform();
    // The camera itself gets just its offset and a fixed turn; pitch and yaw go to the pivot, so
    // changing them swings the camera around it.
    t.localPosition = camLocalPos;
    t.localRotation = CameraInRig();
    rotationTarget.localRotation = camRotation;
}

void CameraZoomSettings::CameraSettings::Lerp(const CameraSettings& a, const CameraSettings& b, float t) {
    // The blend comes from a curve that may overshoot, and glm::lerp on quaternions requires a
    // factor from 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    camLocalPos = a.camLocalPos + (b.camLocalPos - a.camLocalPos) * t;
    // A quaternion and its negative are the same rotation, so b is negated when the dot product is
    // below zero to blend the short way round. The linear blend shortens the result, hence the
    // normalize.
    camRotation = glm::normalize(glm::lerp(
        a.camRotation, glm::dot(a.camRotation, b.camRotation) < 0.0f ? -b.camRotation : b.camRotation, t));
}

// Returns the rig's own buffer, which the next call on the same rig overwrites. previousSettings_
// points at such a buffer and relies on the rig that was left not being evaluated during the
// blend.
const CameraZoomSettings::CameraSettings& CameraZoomSettings::ZoomSettings::GetCamSettings(float p) {
    currentZoomSettings.fieldOfView = fovAtZoom.GetValue(p);
    currentZoomSettings.camRotation = engine::Euler(rotationAtZoom.GetValue(p), yRotation, 0.0f);
    // Distance lies on the pivot's up axis because CameraInRig looks down that axis: a distance of
    // 30 puts the camera at (0, 30, 0), facing the pivot.
    currentZoomSettings.camLocalPos = engine::Vector3(0.0f, distanceAtZoom.GetValue(p), 0.0f);
    return currentZoomSettings;
}

void CameraZoomSettings::ZoomSettings::SnapZoom(float p) {
    engine::Camera* cam = camera.Get();
    engine::Transform* target = rotationTarget.Get();
    if (cam && target) GetCamSettings(p).Apply(*cam, *target);
}

void CameraZoomSettings::ZoomSettings::SetZoom(float p, const CameraSettings& previous, float blend) {
    engine::Camera* cam = camera.Get();
    engine::Transform* target = rotationTarget.Get();
    currentLerpedZoomSettings.Lerp(previous, GetCamSettings(p), blend);
    if (cam && target) currentLerpedZoomSettings.Apply(*cam, *target);
}

void CameraZoomSettings::ZoomSettings::Read(const engine::FieldReader& r) {
    r.Read("fovAtZoom", fovAtZoom);
    r.Read("rotationAtZoom", rotationAtZoom);
    r.Read("distanceAtZoom", distanceAtZoom);
    r.Read("yRotation", yRotation);
    r.Read("layerMask", layerMask);
}

void CameraZoomSettings::Read(const engine::FieldReader& r) {
    r.Read("playerZoomRange", playerZoomRange);
    r.Read("zoomFocusPosition", zoomFocusPosition);
    r.Read("zoomUnfocusedPosition", zoomUnfocusedPosition);
    r.Read("manualZoomLerpSpeed", manualZoomLerpSpeed);
    r.Read("autoZoomLerpSpeed", autoZoomLerpSpeed);
    r.Read("scrollWheelStrength", scrollWheelStrength);
    r.Read("pinchStrength", pinchStrength);
    r.Read("cameraSwitchDuration", cameraSwitchDuration);
    r.Read("tallZoomAspectRatio", tallZoomAspectRatio);
    const auto readRigs = [&](const char* key, std::array<ZoomSettings, 2>& rigs) {
        if (!r.Has(key)) return;
        const std::vector<engine::FieldReader> items = r.Array(key);
        if (items.size() != rigs.size())
            engine::Log::Error(
                "CameraZoomSettings: field '{0}' in {1} has {2} rigs, not 2 (world, edit); the "
                "missing ones keep their defaults",
                key, r.file(), items.size());
        // Bounded by both sizes: with three entries the third is ignored, with one entry the
        // second rig is left unread.
        for (std::size_t i = 0; i < items.size() && i < rigs.size(); ++i)
            rigs[i].Read(items[i]);
    };
    readRigs("cameraZooming", cameraZooming);
    readRigs("cameraZoomingTall", cameraZoomingTall);
}

// One event shared by all instances, created on first use, so subscribing does not depend on
// static initialisation order.
engine::Event<>& CameraZoomSettings::OnZoomUpdated() {
    static engine::Event<> e;
    return e;
}

engine::Event<CameraZoomSettings::CameraState>& CameraZoomSettings::OnToggledEditMode() {
    static engine::Event<CameraState> e;
    return e;
}

void CameraZoomSettings::Init(engine::Camera& camera, engine::Transform& rotationTarget, CameraState camState,
                              ScreenState screen, float initialZoom) {
    targetZoom = currentZoom = playerZoomRange.ClampValue(initialZoom);
    for (auto* rigs : {&cameraZooming, &cameraZoomingTall})
        for (ZoomSettings& rig : *rigs) {
            rig.camera = engine::Ref<engine::Camera>(&camera);
            rig.rotationTarget = engine::Ref<engine::Transform>(&rotationTarget);
        }
    // Uses the camera state held so far, because SwitchCamera below compares against it. When that
    // call finds nothing to switch it returns early, and previousSettings_ must already point at a
    // valid pose.
    ZoomSettings& first = GetSettings(cameraState, screen);
    screenState = screen;
    first.GetCamSettings(currentZoom);
    previousSettings_ = &first.currentZoomSettings;
    SwitchCamera(camState, screen);
    // SwitchCamera sets the time to zero on a change; putting it at the full duration makes the
    // first pose appear without a blend.
    cameraSwitchTime = cameraSwitchDuration;
}

CameraZoomSettings::ZoomSettings& CameraZoomSettings::GetSettings(CameraState camState, ScreenState screen) {
    // The index follows the authored order of the rigs, world first and edit second; a state other
    // than EDIT_VIEW uses the first.
    const std::size_t i = camState == CameraState::EDIT_VIEW ? 1 : 0;
    return screen == ScreenState::TALL ? cameraZoomingTall[i] : cameraZooming[i];
}

void CameraZoomSettings::SwitchCamera(CameraState camState, ScreenState screen) {
    if (camState == cameraState && screen == screenState) return;
    ZoomSettings& old = activeZoomSettings();
    // Evaluated at the current zoom before the state fields change, which fixes the pose the blend
    // starts from.
    old.GetCamSettings(currentZoom);
    previousSettings_ = &old.currentZoomSettings;
    cameraState = camState;
    screenState = screen;
    ZoomSettings& now = activeZoomSettings();
    if (engine::Camera* cam = now.camera.Get()) cam->cullingMask = now.layerMask;
    // Also raised when just the screen shape changed, so a listener can receive the camera state
    // it already had.
    OnToggledEditMode().Invoke(camState);
    cameraSwitchTime = 0.0f;
}

CameraZoomSettings::ScreenState CameraZoomSettings::CalculateScreenState(float aspectRatio) const {
    // A ratio equal to the threshold counts as tall.
    return aspectRatio <= tallZoomAspectRatio ? ScreenState::TALL : ScreenState::STANDARD;
}

// Resistance beyond the zoom range, where limit is how far the target is already past the edge. At
// the edge the delta passes whole, halfway through OVER_ZOOM k is 0.5 and a quarter of it passes,
// and at OVER_ZOOM nothing does. The second argument of min keeps the target from going more than
// OVER_ZOOM past the edge.
float CameraZoomSettings::LimitDelta(float delta, float limit) {
    const float m = std::min(OVER_ZOOM, limit);
    const float k = 1.0f - m / OVER_ZOOM;
    return std::min(k * k * delta, OVER_ZOOM - m);
}

void CameraZoomSettings::UpdateZoomTarget(float delta, float now) {
    // Just a push that ends outside the range is damped; moving back inward from beyond an edge
    // keeps its full delta. scrollTime restarts with each such push, which holds off the ease back
    // in Step.
    if (delta > 0.0f && targetZoom + delta > MAX_ZOOM()) {
        delta = LimitDelta(delta, targetZoom - MAX_ZOOM());
        scrollTime = now;
    } else if (delta < 0.0f && targetZoom + delta < MIN_ZOOM()) {
        // LimitDelta works on positive amounts, so both signs are flipped for the lower edge and
        // the result is flipped back.
        delta = -LimitDelta(-delta, MIN_ZOOM() - targetZoom);
        scrollTime = now;
    }
    playerDidSetZoom = true;
    targetZoom += delta;
    OnZoomUpdated().Invoke();
}

void CameraZoomSettings::Step(float deltaTime, float now) {
    // Applies to a zoom the player set. SnapZoom and ZoomTo clear the flag, so their targets may
    // rest outside the player's range.
    if (playerDidSetZoom && now - scrollTime > EASE_BACK_DELAY) {
        if (targetZoom < MIN_ZOOM())
            targetZoom += (MIN_ZOOM() - targetZoom) * 0.2f;
        else if (targetZoom > MAX_ZOOM())
            targetZoom += (MAX_ZOOM() - targetZoom) * 0.2f;
    }
    // Each step covers a fraction of the remaining gap and would only creep toward the target, so
    // a small enough gap is closed outright.
    if (std::abs(currentZoom - targetZoom) <= minLerpDistance)
        currentZoom = targetZoom;
    else
        currentZoom += (targetZoom - currentZoom) * zoomLerpSpeed();
    cameraSwitchTime += deltaTime;
    // A near-zero duration skips the division and takes the curve's end value. Otherwise 0.2 s
    // into a 0.5 s switch evaluates the curve at 0.4, and the clamp holds it at the end as the
    // time keeps growing.
    const float blend =
        cameraSwitchDuration <= 0.001f
            ? cameraSwitchCurve.Evaluate(1.0f)
            : cameraSwitchCurve.Evaluate(std::clamp(cameraSwitchTime / cameraSwitchDuration, 0.0f, 1.0f));
    activeZoomSettings().SetZoom(currentZoom, previousSettings_ ? *previousSettings_ : startPose_, blend);
}

float CameraZoomSettings::GetZoom(ZoomState state) const {
    switch (state) {
        case ZoomState::CLOSEUP:
            return CLOSEUP_ZOOM;
        case ZoomState::PLAYER_ZOOM_MIN:
            return MIN_ZOOM();
        case ZoomState::STANDARD:
            return STANDARD_ZOOM;
        case ZoomState::PLAYER_ZOOM_MAX:
            return MAX_ZOOM();
        case ZoomState::AFAR:
            return AFAR_ZOOM;
        case ZoomState::CAMERA_LIMIT:
            return CAMERA_LIMIT_ZOOM;
        case ZoomState::FOCUSED:
            // Smaller values are closer, so focusing never moves the target outward: with a focus
            // position of 0.3, a target of 0.2 stays at 0.2. UNFOCUSED mirrors this with max.
            return std::min(zoomFocusPosition, targetZoom);
        case ZoomState::UNFOCUSED:
            return std::max(zoomUnfocusedPosition, targetZoom);
        case ZoomState::CURRENT_ZOOM:
            return targetZoom;
    }
    return STANDARD_ZOOM;
}

void CameraZoomSettings::SnapZoom(float zoom) {
    // Sets both values, so the next Step has no gap to close, and takes the zoom as given, without
    // a clamp.
    targetZoom = currentZoom = zoom;
    playerDidSetZoom = false;
    activeZoomSettings().SnapZoom(zoom);
}

void CameraZoomSettings::ZoomTo(ZoomState state) {
    // Moves just the target; currentZoom follows in later Step calls.
    targetZoom = GetZoom(state);
    playerDidSetZoom = false;
}

void CameraZoomSettings::ZoomTo(float zoom) {
    // Clamped to the closeup and camera limits, not to the player's own range.
    targetZoom = std::clamp(zoom, CLOSEUP_ZOOM, CAMERA_LIMIT_ZOOM);
    playerDidSetZoom = false;
}

}  // namespace sy
