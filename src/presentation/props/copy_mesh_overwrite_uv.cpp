/*
 * Replaces an object's mesh with a copy whose texture coordinates all hold one value. Start puts
 * an empty mesh in the filter and keeps the source in copyFrom; the first Update fills the new
 * mesh and lets go of the source, which ends the work. The source mesh is never changed.
 */
#include "presentation/props/copy_mesh_overwrite_uv.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(CopyMeshOverwriteUV);

void CopyMeshOverwriteUV::Read(const engine::FieldReader& r) {
    r.Read("uv", uv);
}

void CopyMeshOverwriteUV::DoCopyMeshOverwriteUV(const engine::Mesh& copyFrom, engine::Mesh& copyTo,
                                                const engine::Vector2& uv) {
    const engine::MeshData& from = copyFrom.data();
    engine::MeshData to;
    to.positions = from.positions;
    to.colors = from.colors;
    to.indices = from.indices;
    // A source without texture coordinates gives a copy without them.
    to.uv0.assign(from.uv0.size(), uv);
    // Normals worked out again from the triangles, each weighted by its area.
    to.normals.assign(to.positions.size(), engine::Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < to.indices.size(); i += 3) {
        const std::uint32_t a = to.indices[i], b = to.indices[i + 1], c = to.indices[i + 2];
        // A triangle that points past the vertices adds nothing to the normals, but its indices
        // stay in the copy.
        if (a >= to.positions.size() || b >= to.positions.size() || c >= to.positions.size()) continue;
        // Left at its full length, which is twice the triangle's area and so serves as the weight.
        const engine::Vector3 n =
            glm::cross(to.positions[b] - to.positions[a], to.positions[c] - to.positions[a]);
        to.normals[a] += n;
        to.normals[b] += n;
        to.normals[c] += n;
    }
    for (engine::Vector3& n : to.normals) {
        const float len = glm::length(n);
        // Vertices without a usable triangle point up, which avoids dividing by 0.
        n = len > 1e-12f ? n / len : engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    copyTo.SetData(std::move(to));
}

void CopyMeshOverwriteUV::Start() {
    if (copyFrom) return;
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    copyFrom = filter->sharedMesh;
    copyTo = std::make_shared<engine::Mesh>(engine::MeshData{}, copyFrom->name);
    filter->SetMesh(copyTo);
}

void CopyMeshOverwriteUV::Update() {
    if (!copyFrom) return;
    if (copyTo) DoCopyMeshOverwriteUV(*copyFrom, *copyTo, uv);
    copyFrom.reset();
}

}  // namespace sy
