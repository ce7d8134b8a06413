#pragma once
// UICanvasMesh: a graphic that draws any mesh on a canvas, in the element's local space, in the graphic's
// colour. Each vertex keeps the mesh's texture coordinate, or (0.5, 0.98) for every vertex of a mesh
// without them. The UI vertex carries no normal or tangent, so the mesh's normals are not used, and its
// second uv set stays zero (there it marks font glyphs).
#include <memory>

#include "engine/render/assets/mesh.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

class UICanvasMesh : public engine::ui::Graphic {
  public:
    static constexpr engine::Vector2 NO_UV{0.5f, 0.98f};

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    /// A different mesh rebuilds the vertices; the same one does nothing.
    void SetMesh(std::shared_ptr<engine::Mesh> m);

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

  private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace sy
