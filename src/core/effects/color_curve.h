#pragma once
// ColorCurve: a colour between two by a curve: at t, the blend of `min` and `max` by curve(t), the blend
// clamped to 0..1. Authored as {"min": [r, g, b, a], "max": [...], "curve": {"keys": [...]}} (the curve
// defaults to the straight line from (0, 0) to (1, 1)).
#include <utility>

#include "engine/math/animation_curve.h"
#include "engine/math/types.h"

namespace engine {
class FieldReader;
}

namespace sy {

class ColorCurve {
  public:
    ColorCurve() = default;
    ColorCurve(engine::Color min, engine::Color max) : min_(min), max_(max) {}
    ColorCurve(engine::Color min, engine::Color max, engine::AnimationCurve curve)
        : min_(min), max_(max), curve_(std::move(curve)) {}

    /// Reads the object under `key`; a malformed one is an AssetError naming the field.
    static ColorCurve Read(const engine::FieldReader& r, std::string_view key, ColorCurve fallback);

    engine::Color GetValue(float t) const;
    const engine::Color& Min() const { return min_; }
    const engine::Color& Max() const { return max_; }
    const engine::AnimationCurve& Curve() const { return curve_; }

  private:
    engine::Color min_ = engine::Color::Black();
    engine::Color max_ = engine::Color::White();
    engine::AnimationCurve curve_ = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace sy
