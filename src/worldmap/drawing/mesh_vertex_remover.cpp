/*
 * Makes changed copies of a mesh and leaves the source as it is: one function drops triangles and
 * renumbers the remaining vertices, the other only moves vertices up.
 */
#include "worldmap/drawing/mesh_vertex_remover.h"

#include <vector>

namespace sy {

engine::MeshData MeshVertexRemover::RemoveVertsFromMesh(
    const engine::MeshData& mesh, const std::function<bool(const engine::Vector3&)>& isPointDead) {
    engine::MeshData out;
    std::vector<std::int64_t> remap(mesh.positions.size(), -1);
    auto keep = [&](std::uint32_t i) {
        // A vertex is copied at its first use and found again through remap afterwards, so shared
        // corners stay shared and unused vertices fall away.
        if (remap[i] >= 0) return static_cast<std::uint32_t>(remap[i]);
        const auto n = static_cast<std::uint32_t>(out.positions.size());
        remap[i] = n;
        out.positions.push_back(mesh.positions[i]);
        if (!mesh.normals.empty()) out.normals.push_back(mesh.normals[i]);
        if (!mesh.uv0.empty()) out.uv0.push_back(mesh.uv0[i]);
        if (!mesh.uv1.empty()) out.uv1.push_back(mesh.uv1[i]);
        if (!mesh.colors.empty()) out.colors.push_back(mesh.colors[i]);
        return n;
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // One dead corner drops the whole triangle, so no hole is patched.
        if (isPointDead(mesh.positions[a]) || isPointDead(mesh.positions[b]) ||
            isPointDead(mesh.positions[c]))
            continue;
        const std::uint32_t ka = keep(a), kb = keep(b), kc = keep(c);
        out.indices.insert(out.indices.end(), {ka, kb, kc});
    }
    return out;
}

engine::MeshData MeshVertexRemover::LimitMeshWallHeight(const engine::MeshData& mesh, float height) {
    engine::MeshData out = mesh;
    for (engine::Vector3& p : out.positions)
        if (p.y < height) p.y = height;
    return out;
}

}  // namespace sy
