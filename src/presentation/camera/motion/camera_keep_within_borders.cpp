/*
 * Narrows one camera's viewport to a permitted aspect and runs a second camera behind it to fill
 * what is left over. LateUpdate and the pre-render hook both go through ApplyBorders, which
 * returns early while the screen size equals the remembered one. The hook then also calls
 * UpdateBars, so the bars follow a changed background colour or depth even when the size stays the
 * same.
 */
#include "presentation/camera/motion/camera_keep_within_borders.h"

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraKeepWithinBorders);

engine::Rect CameraKeepWithinBorders::ViewportFor(int width, int height, float& aspect) {
    aspect = 0.0f;
    // A screen without area gets the full rectangle, which also keeps the division below away from
    // a zero height.
    if (width <= 0 || height <= 0) return engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const float a = static_cast<float>(width) / static_cast<float>(height);
    if (a < MIN_ASPECT) {
        aspect = MIN_ASPECT;
        // For 1000 x 1000, a is 1 and h is 0.75, so the picture starts at y 0.125 and leaves an
        // eighth of the height free at each end.
        const float h = a / MIN_ASPECT;
        return engine::Rect{0.0f, (1.0f - h) * 0.5f, 1.0f, h};
    }
    if (a > MAX_ASPECT) {
        aspect = MAX_ASPECT;
        // For 2700 x 900, a is 3 and w is 0.75, with x at 0.125.
        const float w = MAX_ASPECT / a;
        return engine::Rect{(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
    }
    return engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

void CameraKeepWithinBorders::Awake() {
    cameraToControl = gameObject().GetComponent<engine::Camera>();
    // The bars' camera: a child that clears the whole screen in the framed camera's colour and draws
    // nothing, one step before the framed camera in the drawing order.
    engine::GameObject& go = engine::GameObject::Create("BorderBars", &transform());
    auto& bars = go.AddComponent<engine::Camera>();
    bars.cullingMask = 0;
    bars.clearFlags = engine::CameraClearFlags::SolidColor;
    bars.SetEnabled(false);
    bars_ = bars;
    ApplyBorders();
}

void CameraKeepWithinBorders::OnEnable() {
    preRender_ = engine::Camera::onPreRender.Subscribe([this](engine::Camera& c) { BeforeRender(c); });
    // Forgetting the size makes ApplyBorders run through to UpdateBars, which switches the bars
    // back on after OnDisable switched them off.
    lastScreenWidth = lastScreenHeight = -1;
    ApplyBorders();
}

void CameraKeepWithinBorders::OnDisable() {
    preRender_.Reset();
    if (engine::Camera* bars = bars_.Get()) bars->SetEnabled(false);
}

void CameraKeepWithinBorders::OnDestroy() {
    preRender_.Reset();
}

void CameraKeepWithinBorders::BeforeRender(engine::Camera& camera) {
    // The event is shared by all cameras, so draws of other cameras, the bars' own included, are
    // passed over.
    if (&camera != cameraToControl.Get()) return;
    ApplyBorders();
    UpdateBars();
}

void CameraKeepWithinBorders::ApplyBorders() {
    engine::Camera* cam = cameraToControl.Get();
    if (!cam) return;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width == lastScreenWidth && height == lastScreenHeight) return;
    float aspect = 0.0f;
    cam->rect = ViewportFor(width, height, aspect);
    cam->aspectOverride = aspect;
    lastScreenWidth = width;
    lastScreenHeight = height;
    UpdateBars();
}

void CameraKeepWithinBorders::UpdateBars() {
    engine::Camera* bars = bars_.Get();
    const engine::Camera* cam = cameraToControl.Get();
    if (!bars || !cam) return;
    const bool barsShow = cam->rect.width < 1.0f || cam->rect.height < 1.0f;
    bars->backgroundColor = cam->backgroundColor;
    bars->depth = cam->depth - 0.5f;
    bars->SetEnabled(barsShow && isActiveAndEnabled());
}

}  // namespace sy
