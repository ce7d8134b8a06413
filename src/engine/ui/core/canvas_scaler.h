#pragma once
// CanvasScaler: the scale factor of a screen-space canvas, so that a layout made for one reference
// resolution fits any screen.
//
// - ConstantPixelSize: `scaleFactor` as set.
// - ScaleWithScreenSize: the screen is compared with `referenceResolution`; MatchWidthOrHeight blends (in
//   log space) between fitting the width (0) and the height (1) by `matchWidthOrHeight`; Expand takes the
//   smaller factor (the whole reference area shows), Shrink the larger. With `swapReferenceWhenPortrait`,
//   an upright screen compares with the reference turned upright (1280 x 720 becomes 720 x 1280).
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine::ui {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Behaviour {
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1280.0f, 720.0f};
    bool swapReferenceWhenPortrait = true;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    float referencePixelsPerUnit = 100.0f;

    /// The factor for a screen of `screenSize` pixels.
    float ScaleFor(Vector2 screenSize) const;
    /// Sets the canvas's scale factor for `screenSize`.
    void Apply(Canvas& canvas, Vector2 screenSize) const;
};

}  // namespace engine::ui
