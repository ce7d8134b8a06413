/*
 * Turns a screen size into a scale factor and hands it to the canvas together with the reference
 * pixels per unit.
 */
#include "engine/ui/core/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/ui/core/canvas.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // At least 1 on each axis, like the screen below, keeps the divisions and logarithms finite.
    Vector2 ref = glm::max(referenceResolution, Vector2(1.0f));
    if (swapReferenceWhenPortrait && screen.y > screen.x && ref.x > ref.y) std::swap(ref.x, ref.y);
    screen = glm::max(screen, Vector2(1.0f));
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float lw = std::log2(screen.x / ref.x);
            const float lh = std::log2(screen.y / ref.y);
            // A 2560 x 720 screen against 1280 x 720 has logs 1 and 0; halfway gives 2^0.5, about
            // 1.41, where a plain average would give 1.5.
            return std::pow(2.0f, Mathf::Lerp(lw, lh, matchWidthOrHeight));
        }
        case ScreenMatchMode::Expand:
            return std::min(screen.x / ref.x, screen.y / ref.y);
        case ScreenMatchMode::Shrink:
            return std::max(screen.x / ref.x, screen.y / ref.y);
    }
    return 1.0f;
}

void CanvasScaler::Apply(Canvas& canvas, Vector2 screenSize) const {
    canvas.SetScaleFactor(ScaleFor(screenSize));
    canvas.referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine::ui
