/*
 * Lays children out in equal cells, with a fixed number of columns or rows or as many as fit. The
 * two Calculate methods report the size the grid needs, and the two SetLayout methods place the
 * children. Flexible row counts depend on the current width, so the width must be settled before
 * the vertical steps run. Final positions on both axes are set in SetLayoutVertical.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(GridLayoutGroup);

namespace {
// Division rounded up, for lines needed: 7 children in lines of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
int FittingCount(float room, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    // n cells have n - 1 gaps, so one gap is added to the room before dividing. Room 320, cell 100
    // and gap 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that just
    // fits, and at least one cell is reported.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int n = std::max(1, constraintCount.get());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, n);
    } else {
        // Prefers a roughly square grid: 10 children give 4 columns. The minimum stays at one
        // column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // The last column has no gap after it, so one spacing comes off: three cells of 100 with
    // spacing 10 need 320 plus padding.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int n = std::max(1, constraintCount.get());
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, n);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        const float width = rectTransform().size().x;
        minRows = CeilDiv(count, FittingCount(width - padding.horizontal(), cellSize.x, spacing.x));
    }
    const float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sets the cell widths; the zero position is temporary, as SetLayoutVertical places the
    // columns.
    for (RectTransform* child : rectChildren())
        SetChildAlongAxis(*child, 0, 0.0f, cellSize.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& kids = rectChildren();
    const int count = static_cast<int>(kids.size());
    if (count == 0) return;
    const Vector2 size = rectTransform().size();
    const int n = std::max(1, constraintCount.get());
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = n;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = n;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        cellsX = FittingCount(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = FittingCount(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    // Odd corner values fill from the opposite side horizontally; values 2 and 3 do so vertically.
    const int cornerX = static_cast<int>(startCorner.get()) % 2;
    const int cornerY = static_cast<int>(startCorner.get()) / 2;
    // perMain is how many children go in a line before it wraps. The actual counts cover only
    // cells in use, so alignment works on the filled block: 2 children with room for 5 columns
    // give actualX = 2 and actualY = 1.
    int perMain = 0, actualX = 0, actualY = 0;
    if (startAxis == StartAxis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    const Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int px = 0, py = 0;
        if (startAxis == StartAxis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used columns: with perMain 3 and three columns in use, child 3 starts
        // row 1 at column 0 and moves to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px,
                          cellSize.x);
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py,
                          cellSize.y);
    }
}

}  // namespace engine::ui
