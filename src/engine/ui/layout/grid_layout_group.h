#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row (or column by column) from a corner.
// The column (or row) count is fixed by the constraint or follows from the room there is.
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutVector2 cellSize{100.0f, 100.0f};
    LayoutVector2 spacing{0.0f, 0.0f};
    LayoutSetting<Corner> startCorner = Corner::UpperLeft;
    LayoutSetting<StartAxis> startAxis = StartAxis::Horizontal;
    LayoutSetting<Constraint> constraint = Constraint::Flexible;
    LayoutSetting<int> constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine::ui
