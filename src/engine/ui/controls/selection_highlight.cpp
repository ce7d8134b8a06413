/*
 * Stores a list of rectangles and draws each as one quad in the graphic's colour, asking for new
 * vertices when SetRects brings a different list.
 */
#include "engine/ui/controls/selection_highlight.h"

#include "engine/assets/type_registry.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(SelectionHighlight);

void SelectionHighlight::SetRects(std::vector<Rect> rects) {
    if (rects == rects_) return;
    rects_ = std::move(rects);
    SetVerticesDirty();
}

void SelectionHighlight::OnPopulateMesh(VertexHelper& vh) {
    for (const Rect& r : rects_)
        vh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, color());
}

}  // namespace engine::ui
