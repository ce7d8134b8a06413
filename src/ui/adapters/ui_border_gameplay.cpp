/*
 * Computes how much of the screen the camera may use and covers the rest with border graphics.
 * Awake finds the scaler and camera, lays everything out and subscribes to screen changes; Update
 * repeats the layout when the scaler's match value moves. UpdateBorders sizes the bars in canvas
 * units, but the camera rectangle in fractions of the screen.
 */
#include "ui/adapters/ui_border_gameplay.h"

#include <cmath>

#include "core/device/screen_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(UIBorderGameplay);

namespace {
void SetBorder(engine::ui::Graphic* border, bool on, engine::ui::Axis axis, float size) {
    if (!border) return;
    border->gameObject().SetActive(on);
    engine::ui::RectTransform::Of(border->gameObject()).SetSizeWithCurrentAnchors(axis, size);
}
}  // namespace

void UIBorderGameplay::Awake() {
    if (!canvasScalar.IsAlive()) canvasScalar = gameObject().GetComponentInParent<engine::ui::CanvasScaler>();
    if (!gameCamera.IsAlive()) gameCamera = engine::Camera::main();
    const engine::ui::CanvasScaler* scaler = canvasScalar.Get();
    UpdateBorders(static_cast<float>(ScreenManager::Width()), static_cast<float>(ScreenManager::Height()),
                  ScreenManager::AspectRatio(), scaler ? scaler->matchWidthOrHeight : 0.0f);
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int w, int h, float aspect) {
        const engine::ui::CanvasScaler* s = canvasScalar.Get();
        UpdateBorders(static_cast<float>(w), static_cast<float>(h), aspect, s ? s->matchWidthOrHeight : 0.0f);
    });
}

void UIBorderGameplay::Update() {
    const engine::ui::CanvasScaler* scaler = canvasScalar.Get();
    // UpdateBorders stores the match it used, so this stays false until the scaler's value changes
    // again.
    if (scaler && std::abs(scaler->matchWidthOrHeight - lastMatchWidthOrHeight_) > 1e-6f) {
        UpdateBorders(static_cast<float>(ScreenManager::Width()), static_cast<float>(ScreenManager::Height()),
                      ScreenManager::AspectRatio(), scaler->matchWidthOrHeight);
    }
}

void UIBorderGameplay::OnDestroy() {
    // Ends the callback, which captures this.
    screenSize_ = {};
}

void UIBorderGameplay::UpdateBorders(float w, float h, float aspect, float match) {
    if (const engine::ui::CanvasScaler* scaler = canvasScalar.Get()) {
        const engine::Vector2 ref = scaler->referenceResolution;
        // Weighted scale between the width and height ratios. For a 1920 x 1080 reference, a 3840
        // x 1080 screen and match 0, s is 2 and the canvas measures 1920 x 540; with match 1, s is
        // 1 and it measures 3840 x 1080.
        const float s = std::pow(h / ref.y, match) * std::pow(w / ref.x, 1.0f - match);
        // Dividing by a zero scale would give unusable sizes, so the pixel sizes stay in that
        // case.
        if (s > 0.0f) {
            w /= s;
            h /= s;
        }
    }
    engine::Camera* camera = gameCamera.Get();
    float sideWidth = 0.0f;
    float barHeight = 0.0f;
    if (aspect < MIN_VERTICAL_ASPECT_RATIO) {
        // The share of the height left over. At aspect 1.0, b is 0.25: each bar takes 0.125 of the
        // height and the camera rectangle runs from 0.125 with height 0.75.
        const float b = 1.0f - aspect / MIN_VERTICAL_ASPECT_RATIO;
        barHeight = b * h / 2.0f;
        if (camera) {
            camera->aspectOverride = MIN_VERTICAL_ASPECT_RATIO;
            camera->rect = engine::Rect{0.0f, b / 2.0f, 1.0f, 1.0f - b};
        }
    } else if (aspect > MAX_HORIZONTAL_ASPECT_RATIO) {
        // The share of the width left over, measured against the crop ratio and not the threshold.
        // At aspect 2.6, a is about 0.167, so each side bar takes about 0.083 of the width. At
        // exactly 2.25 this branch is not entered and the picture stays whole.
        const float a = 1.0f - HORZCROP_TO_ASPECT_RATIO / aspect;
        sideWidth = a * w / 2.0f;
        if (camera) {
            camera->aspectOverride = HORZCROP_TO_ASPECT_RATIO;
            camera->rect = engine::Rect{a / 2.0f, 0.0f, 1.0f - a, 1.0f};
        }
    } else if (camera) {
        // Both camera values must be reset here, or a crop from an earlier screen shape would
        // remain.
        camera->aspectOverride = 0.0f;  // the screen's own
        camera->rect = engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    }
    // All four are set on each pass, so bars left from the previous shape are switched off when
    // their size is 0.
    SetBorder(leftBorder.Get(), sideWidth > 0.0f, engine::ui::Axis::Horizontal, sideWidth);
    SetBorder(rightBorder.Get(), sideWidth > 0.0f, engine::ui::Axis::Horizontal, sideWidth);
    SetBorder(topBorder.Get(), barHeight > 0.0f, engine::ui::Axis::Vertical, barHeight);
    SetBorder(bottomBorder.Get(), barHeight > 0.0f, engine::ui::Axis::Vertical, barHeight);
    lastMatchWidthOrHeight_ = match;
}

}  // namespace sy
