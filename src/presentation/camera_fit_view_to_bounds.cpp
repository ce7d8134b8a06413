/*
 * Derives a camera's place, clip planes and field of view from the level's box, then applies them
 * to the camera. The placement is recomputed from the current fields at each call, and only the
 * last pixel size is remembered, which Update compares to decide on a refit. A box that moves or
 * changes therefore waits for the next resize, resume or direct FixCamera call.
 */
#include "presentation/camera_fit_view_to_bounds.h"

#include <algorithm>
#include <cmath>

#include "core/device/screen_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"

namespace sy {
namespace {
// A box with no height would put both clip planes on one plane.
constexpr float kMinClipDepth = 1.0f;
}  // namespace

CameraFit CameraFit::Compute(const engine::Bounds& box, const engine::Quaternion& rotation, float fov,
                             const engine::Vector3& shift, float nearMultiplier, float farMultiplier) {
    CameraFit fit;
    const engine::Vector3 size = box.size();
    // Inverse of the depth term in MinFieldOfView, so the two must change together. A depth of 20
    // at 30 degrees gives 10 / asin(0.2618), about 37.75, and that distance gives 30 degrees back.
    // The clamp keeps asin defined for angles above about 114.6 degrees; `fov` must be above zero
    // because it ends up in the divisor.
    fit.cameraDistance =
        (size.z * 0.5f) / std::asin(std::clamp(fov * 0.5f * engine::Mathf::Deg2Rad, -1.0f, 1.0f));
    fit.cameraShift = shift;
    fit.lookAtPosition = box.center + glm::inverse(rotation) * shift;
    fit.cameraPosition = fit.lookAtPosition + rotation * engine::Vector3(0.0f, fit.cameraDistance, 0.0f);
    const float distance = glm::length(fit.lookAtPosition - fit.cameraPosition);
    // Multipliers 0 and 1 span the box's height around the look-at distance: distance 37.75 and
    // height 4 give 35.75 and 39.75.
    fit.nearClip = distance + size.y * nearMultiplier - size.y * 0.5f;
    fit.farClip = distance + size.y * farMultiplier - size.y * 0.5f;
    // A tall box seen from close by would put the near plane behind the camera: distance 3 and
    // height 10 give -2.
    fit.nearClip = std::max(fit.nearClip, 0.01f);
    fit.farClip = std::max(fit.farClip, fit.nearClip + kMinClipDepth);
    return fit;
}

float CameraFit::MinFieldOfView(const engine::Bounds& box, float d, float aspect) {
    if (d <= 0.0f || aspect <= 0.0f) return 0.0f;
    const engine::Vector3 size = box.size();
    const float depthTerm = 2.0f * std::sin((size.z * 0.5f) / d);
    // The width is fitted exactly at the box's middle plane (the sine form falls a few per cent short on
    // wide boxes, cutting the level's ends off).
    const float widthTerm = 2.0f * std::atan((size.x * 0.5f) / (d * aspect));
    // The larger angle satisfies both fits. For a box 40 wide and 20 deep at distance 37.75,
    // aspect 16:9 needs about 33.2 degrees for the width, which beats the depth's 30; at aspect 2
    // the width needs only 29.7, so 30 stands.
    return std::max(depthTerm, widthTerm) * engine::Mathf::Rad2Deg;
}

engine::BoxCollider* CameraFitViewToBounds::box() const {
    if (engine::BoxCollider* own = _extents.Get()) return own;
    return gameObject().GetComponent<engine::BoxCollider>();
}

engine::Camera* CameraFitViewToBounds::camera() const {
    if (engine::Camera* own = _camera.Get()) return own;
    return engine::Camera::main();
}

engine::Bounds CameraFitViewToBounds::extents() const {
    const engine::BoxCollider* b = box();
    if (!b) return engine::Bounds(transform().position(), engine::Vector3(0.0f));
    const engine::Vector3 scale = transform().localScale;
    return engine::Bounds(b->center * scale + transform().position(), b->size * scale);
}

CameraFit CameraFitViewToBounds::Fit() const {
    return CameraFit::Compute(extents(), transform().rotation(), fieldOfViewFor16x9,
                              cameraShift.Evaluate(ScreenManager::AspectRatio()), nearClipMultiplier,
                              farClipMultiplier);
}

// The override changes only what is reported here; FixCamera still aims at the computed point.
engine::Vector3 CameraFitViewToBounds::GetLookAtPosition() const {
    if (const engine::Transform* t = overrideLookAt.Get()) return t->position();
    return LookAtPosition();
}

float CameraFitViewToBounds::GetMinFOVForAspect(float aspect) const {
    return CameraFit::MinFieldOfView(extents(), cameraDistance(), aspect);
}

void CameraFitViewToBounds::FixCamera() {
    engine::Camera* cam = camera();
    if (!cam) return;
    const CameraFit fit = Fit();
    engine::Transform& t = cam->transform();
    t.SetPosition(fit.cameraPosition);
    // World up would be parallel to the view of a camera looking straight down, so forward serves
    // as the up direction.
    t.LookAt(fit.lookAtPosition, engine::Vector3(0.0f, 0.0f, 1.0f));
    cam->orthographic = false;
    cam->fieldOfView = CameraFit::MinFieldOfView(extents(), fit.cameraDistance, cam->aspect());
    cam->nearClipPlane = fit.nearClip;
    cam->farClipPlane = fit.farClip;
    previousWidth = cam->pixelWidth();
    previousHeight = cam->pixelHeight();
    CameraUpdatedForResolution.Invoke();
}

void CameraFitViewToBounds::OnEnable() {
    FixCamera();
    // The box only frames the level; it must not catch touch rays.
    if (engine::BoxCollider* b = box()) b->SetEnabled(false);
}

void CameraFitViewToBounds::Update() {
    const engine::Camera* cam = camera();
    // The stored size starts at zero, so a camera that was absent on enabling is fitted once it
    // appears.
    if (cam && (cam->pixelWidth() != previousWidth || cam->pixelHeight() != previousHeight)) FixCamera();
}

void CameraFitViewToBounds::OnApplicationPause(bool paused) {
    if (!paused) FixCamera();
}

}  // namespace sy
