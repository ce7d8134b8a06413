#pragma once
// SplineScaleShiftModifier: scales and shifts a spline mesh's cross-section along one direction: each
// vertex is multiplied, axis by axis, by (1, 1, 1) + direction × (scale − 1) and then moved by
// direction × offset. With the defaults nothing changes.
//
// Authored: "direction" ([x, y, z], default [1, 0, 0]), "scale" (1), "offset" (0).
#include "engine/spline/spline_mesh_modifier.h"

namespace engine {
class FieldReader;
}

namespace sy {

class SplineScaleShiftModifier : public engine::SplineMeshModifier {
  public:
    engine::Vector3 direction{1.0f, 0.0f, 0.0f};
    float scale = 1.0f;
    float offset = 0.0f;

    void Read(const engine::FieldReader& r);
    engine::Vector3 ModifyVertex(const engine::SplineMesh& mesh, const engine::Vector3& vertex,
                                 float t) const override;
    /// Settings changed: the mesh builds again.
    void Changed() const { MarkMeshDirty(); }
};

}  // namespace sy
