#pragma once
// MeshVertexRemover: the two cuts the map's authoring step makes to a piece: dropping every triangle that
// touches a vertex a test calls dead (the walls below the ground, the decorations above it), and raising
// every vertex below a height to that height (walls cut short where a neighbour is lower).
#include <functional>

#include "engine/render/assets/mesh_data.h"

namespace sy {

class MeshVertexRemover {
  public:
    /// Keeps only the triangles none of whose vertices is dead; the kept vertices (with their other
    /// streams) are renumbered in order of first use.
    static engine::MeshData RemoveVertsFromMesh(
        const engine::MeshData& mesh, const std::function<bool(const engine::Vector3&)>& isPointDead);
    /// Raises every vertex lower than `height` to `height`.
    static engine::MeshData LimitMeshWallHeight(const engine::MeshData& mesh, float height);
};

}  // namespace sy
