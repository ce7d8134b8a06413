#pragma once
// Shadow: a copy of the graphic's triangles under it, moved by `effectDistance` and drawn in
// `effectColor` (its alpha times each vertex's).
#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

class Shadow final : public BaseMeshEffect {
  public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};

    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui
