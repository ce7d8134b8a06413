#pragma once
// SelectionHighlight: the boxes an input field draws behind the characters the player selected, one per
// line of the selection, in its text's local space.
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

class SelectionHighlight final : public Graphic {
  public:
    SelectionHighlight() = default;
    SelectionHighlight(const SelectionHighlight&) = default;

    const std::vector<Rect>& rects() const { return rects_; }
    void SetRects(std::vector<Rect> rects);

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::vector<Rect> rects_;
};

}  // namespace engine::ui
