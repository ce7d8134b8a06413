/*
 * Supplies the arithmetic for one vertex, which depends on the three settings and not on the mesh
 * or the float argument.
 */
#include "core/effects/spline_scale_shift_modifier.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"

namespace sy {

SY_REGISTER_COMPONENT(SplineScaleShiftModifier);

void SplineScaleShiftModifier::Read(const engine::FieldReader& r) {
    r.Read("direction", direction);
    r.Read("scale", scale);
    r.Read("offset", offset);
}

engine::Vector3 SplineScaleShiftModifier::ModifyVertex(const engine::SplineMesh&,
                                                       const engine::Vector3& vertex, float) const {
    // With direction (1, 0, 0), scale 2 and offset 0.5, vertex (3, 4, 5) becomes (6.5, 4, 5).
    return vertex * (engine::Vector3(1.0f) + direction * (scale - 1.0f)) + direction * offset;
}

}  // namespace sy
