/*
 * Copies a shared mesh into the canvas vertices whenever the graphic is populated; with no mesh it
 * draws nothing.
 */
#include "ui/effects/ui_canvas_mesh.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/graphics/vertex_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(UICanvasMesh);

void UICanvasMesh::SetMesh(std::shared_ptr<engine::Mesh> m) {
    // The comparison is by pointer, so data edited inside the same mesh does not trigger a rebuild
    // here.
    if (m == mesh_) return;
    mesh_ = std::move(m);
    SetVerticesDirty();
}

void UICanvasMesh::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    if (!mesh_) return;
    const engine::MeshData& d = mesh_->data();
    // The counts must match exactly, which keeps uv0[i] in range for each position.
    const bool hasUv = d.uv0.size() == d.positions.size();
    const engine::Color c = color();
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
        const engine::Vector2 uv = hasUv ? d.uv0[i] : NO_UV;
        vh.AddVert(d.positions[i], c, uv);
    }
    // An incomplete last triangle is skipped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3)
        vh.AddTriangle(static_cast<int>(d.indices[i]), static_cast<int>(d.indices[i + 1]),
                       static_cast<int>(d.indices[i + 2]));
}

}  // namespace sy
