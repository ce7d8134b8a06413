#pragma once
// D::MeshHolder: a coloured debug mesh built a triangle or a quad at a time and drawn with the debug
// material (see D's debug drawing in core/debug_log.h).
#include <vector>

#include "core/debug/debug_log.h"
#include "engine/math/types.h"
#include "engine/render/assets/mesh.h"

namespace sy {

class D::MeshHolder {
  public:
    std::vector<engine::Vector3> positions;
    std::vector<engine::Color> colours;
    std::vector<std::uint32_t> triangles;

    /// The triangle facing up whatever the order given: a, b, c when (b - a) x (c - a) does not point down,
    /// else a, c, b.
    void AddTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color colour);
    /// Four points and the triangles (a, b, c) and (b, c, d).
    void AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                 engine::Color colour);
    engine::Mesh ConstructMesh() const;
    /// Draws it in the next frame with the debug material, untransformed.
    void Draw() const;
};

}  // namespace sy
