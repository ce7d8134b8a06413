#pragma once
// HorizontalAlignedLayoutGroup: a horizontal layout group that can lay its children out from the right
// (the first child at the right edge, the others following leftward). It always sets its children's
// sizes; across, each child stands at the top with the inner height, kept between its minimum and (when
// flexible) the full height or (else) its preferred height.
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace sy {

class HorizontalAlignedLayoutGroup : public engine::ui::HorizontalOrVerticalLayoutGroup {
  public:
    enum class Alignment { Left = 0, Right = 1 };
    Alignment childAlignmentPosition = Alignment::Left;

    HorizontalAlignedLayoutGroup() {
        childControlWidth = true;
        childControlHeight = true;
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace sy
