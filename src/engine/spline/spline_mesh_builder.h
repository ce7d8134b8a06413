#pragma once
// Bends meshes along a span of a spline: the geometry behind a spline mesh (rails, highlight strips).
//
// The span from..to (normalised parameters) is cut into `segmentCount` equal slots. Each slot gets one copy
// of the segment mesh, its local +Z (from its smallest to its largest z) laid along the curve through the
// slot, its X across the curve (to the right of the direction of travel) and its Y along the curve's
// normal. A start cap takes the first slot's place and an end cap the last's (with a single slot the start
// cap wins). Without a segment mesh the slots are a flat ribbon of `ribbonWidth`, uv0.x across (0 left,
// 1 right) and uv0.y along each slot; its triangles turn counter-clockwise about the normal.
#include <functional>

#include "engine/math/types.h"
#include "engine/render/assets/mesh_data.h"
#include "engine/spline/spline_curve.h"

namespace engine {

/// The meshes to bend, none of them owned; any may be missing.
struct SplineMeshParts {
    const MeshData* segment = nullptr;
    const MeshData* startCap = nullptr;
    const MeshData* endCap = nullptr;
    float ribbonWidth = 1.0f;
    /// Changes each vertex (position, uv0 and normal in the segment mesh's own space) before it is bent,
    /// given the spline parameter it is bent to; none leaves them as they are.
    std::function<void(Vector3& position, Vector2& uv, Vector3& normal, float t)> modify = {};
};

/// The bent mesh; `curveToMesh` takes the curve's local space into the space of the result (identity when
/// the mesh lives on the curve's own object). Fewer than one segment is logged and built as one.
MeshData BuildSplineMesh(const SplineCurve& curve, float from, float to, int segmentCount,
                         const SplineMeshParts& parts, const Matrix4x4& curveToMesh = Matrix4x4(1.0f));

}  // namespace engine
