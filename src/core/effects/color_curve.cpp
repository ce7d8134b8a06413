/*
 * Reads a colour range with its blend curve and evaluates it.
 */
#include "core/effects/color_curve.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"

namespace sy {

ColorCurve ColorCurve::Read(const engine::FieldReader& r, std::string_view key, ColorCurve fallback) {
    if (!r.Has(key)) return fallback;
    const engine::FieldReader c = r.Child(key);
    // Starts as the fallback, so a field the reader leaves alone keeps the fallback's value.
    ColorCurve out = fallback;
    c.Read("min", out.min_);
    c.Read("max", out.max_);
    c.Read("curve", out.curve_);
    return out;
}

engine::Color ColorCurve::GetValue(float t) const {
    // The clamp is on the curve's result, not on t: a curve value of 1.2 gives max_.
    const float k = std::clamp(curve_.Evaluate(t), 0.0f, 1.0f);
    return engine::Color::Lerp(min_, max_, k);
}

}  // namespace sy
