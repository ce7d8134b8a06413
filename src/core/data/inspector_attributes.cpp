/*
 * Converts a float between its stored and its shown form, with one switch serving both directions
 * so that each function stays beside its inverse.
 */
#include "core/data/inspector_attributes.h"

#include <cmath>

#include "engine/log/log.h"

namespace sy {

namespace {
float Apply(FloatFunctionAttribute::FloatFunction func, float v, bool toStored) {
    using F = FloatFunctionAttribute::FloatFunction;
    switch (func) {
        case F::NONE:
            return v;
        // Shown 3 is stored as 9 and shown as 3 again; a shown -3 also comes back as 3, since the
        // root drops the sign.
        case F::SQUARE:
            return toStored ? v * v : std::sqrt(v);
        case F::SQUAREROOT:
            return toStored ? std::sqrt(v) : v * v;
        case F::INVERSE:
            return 1.0f / v;
    }
    engine::Log::Error("Unknown float function {0}; using the value as it is", static_cast<int>(func));
    return v;
}
}  // namespace

float FloatFunctionAttribute::ToStored(FloatFunction func, float shown) {
    return Apply(func, shown, true);
}

float FloatFunctionAttribute::ToShown(FloatFunction func, float stored) {
    return Apply(func, stored, false);
}

}  // namespace sy
