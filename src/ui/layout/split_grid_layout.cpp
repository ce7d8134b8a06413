/*
 * Sizes and fills two side-by-side grids for a given number of cells on each side. UpdateLayout
 * first works out one cell size from the panel, the gap and the middle panel, then tops up or
 * trims each grid and stores its cells as the attach points that GetLeft and GetRight read. Apart
 * from that, Start and each screen change set the panel's own size; cell sizes are worked out
 * again at the next UpdateLayout or UpdateCellSize.
 */
#include "ui/layout/split_grid_layout.h"

#include <algorithm>
#include <cmath>

#include "core/device/screen_manager.h"
#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"

namespace sy {

SY_REGISTER_COMPONENT(SplitGridLayout);

// Leaves out the attach points, which refer to the source's cells, and the subscription, whose
// callback holds the source's `this`. The copy gets its own from UpdateLayout and Start. A new
// setting has to be added to this list, or copies take its default.
SplitGridLayout::SplitGridLayout(const SplitGridLayout& other)
    : Behaviour(other),
      leftGrid(other.leftGrid),
      rightGrid(other.rightGrid),
      middlePanel(other.middlePanel),
      panelSpacing(other.panelSpacing),
      prefab(other.prefab),
      maxSize(other.maxSize),
      layoutGroup(other.layoutGroup),
      wideAspectRatio(other.wideAspectRatio),
      sizeForNormalAspectRatio(other.sizeForNormalAspectRatio),
      sizeForWideAspectRatio(other.sizeForWideAspectRatio) {}

int SplitGridLayout::CellBudget(int leftCount, int rightCount) {
    const int larger = std::max(leftCount, rightCount);
    // Each quarter is rounded down separately: 6 left and 4 right give 6 + 7 + 1 = 14.
    return larger + (3 * (leftCount + rightCount)) / 4 + larger / 4;
}

engine::Vector2 SplitGridLayout::PanelSizeFor(int width, int height) const {
    // With the default limit of 2, 2400 by 1080 (about 2.22) is wide and 1920 by 1080 (about 1.78)
    // is normal, as is exactly 2. A height of zero gives aspect 0 instead of a division by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    return aspect > wideAspectRatio ? sizeForWideAspectRatio : sizeForNormalAspectRatio;
}

void SplitGridLayout::ApplyPanelSize() {
    if (auto* rt = engine::ui::RectTransform::Find(gameObject()))
        rt->SetSizeDelta(PanelSizeFor(engine::Screen::width(), engine::Screen::height()));
}

void SplitGridLayout::Start() {
    if (!layoutGroup) layoutGroup = GetComponent<engine::ui::HorizontalLayoutGroup>();
    screenSize_ =
        ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) { ApplyPanelSize(); });
    ApplyPanelSize();
}

void SplitGridLayout::OnDestroy() {
    // The callback holds `this`, so it must not stay subscribed once the object is destroyed.
    screenSize_ = {};
}

void SplitGridLayout::UpdateCellSize(int leftCount, int rightCount) {
    const auto* panel = engine::ui::RectTransform::Find(gameObject());
    const engine::Vector2 size = panel ? panel->size() : engine::Vector2(0.0f);
    float spacing = panelSpacing;
    float w = size.x - spacing;
    const float h = size.y;
    engine::GameObject* middle = middlePanel.Get();
    // The middle panel's own switch: the screen around it may still be hidden while it is laid out.
    const bool middleShown = middle && middle->activeSelf();
    if (middleShown) {
        const auto* middleRect = engine::ui::RectTransform::Find(*middle);
        const float middleWidth = middleRect ? middleRect->rect().width : 0.0f;
        const auto* element = middle->GetComponent<engine::ui::LayoutElement>();
        // An ignored middle panel gets no room from the layout group, so the gap itself is widened
        // to hold it. With width 1160, spacing 20 and a middle of 200, the gap becomes 220 and the
        // grids share 940. A middle panel that takes part in the layout has a gap on either side,
        // which leaves 920.
        if (element && element->ignore) {
            spacing = panelSpacing + middleWidth;
            w -= middleWidth;
        } else {
            w -= middleWidth + spacing;
        }
    }
    engine::ui::GridLayoutGroup* right = rightGrid.Get();
    // With nothing to the right of the left grid, it gets the full width and no gap. The right
    // grid is switched on again as soon as this no longer holds.
    if (rightCount == 0 && !middleShown) {
        w = size.x;
        spacing = 0.0f;
        if (right) right->gameObject().SetActive(false);
    } else if (right) {
        right->gameObject().SetActive(true);
    }
    if (engine::ui::HorizontalLayoutGroup* group = layoutGroup.Get()) group->spacing = spacing;
    const int budget = std::max(1, CellBudget(leftCount, rightCount));
    // The cell is a square whose area is the grids' area divided by the budget. Height 490, width
    // 1140 and 24 cells a side (budget 66) give about 92. The budget of at least 1 avoids dividing
    // by zero, and the max keeps a middle panel wider than the space from giving the root of a
    // negative number.
    const float c = std::sqrt(std::max(0.0f, h * w / static_cast<float>(budget)));
    const engine::Vector2 cell(std::min(maxSize.x, c), std::min(maxSize.y, c));
    if (engine::ui::GridLayoutGroup* left = leftGrid.Get()) left->cellSize = cell;
    if (right) right->cellSize = cell;
}

std::vector<engine::Ref<engine::Transform>> SplitGridLayout::SetupGrid(engine::ui::GridLayoutGroup& grid,
                                                                       int count,
                                                                       const engine::Prefab* cell) {
    const auto k = static_cast<std::size_t>(std::max(0, count));
    std::vector<engine::Ref<engine::Transform>> cells;
    // A copy of the child list from before any change, so creating and destroying cells does not
    // disturb the loops. With 3 children, a count of 5 keeps 3 and makes 2, while a count of 2
    // destroys the last one.
    const std::vector<engine::Transform*> children = grid.transform().children();
    for (std::size_t i = 0; i < children.size() && i < k; ++i)
        cells.emplace_back(children[i]);
    // Without a template the result can be shorter than the count.
    while (cells.size() < k && cell)
        cells.emplace_back(&engine::Instantiate(*cell, &grid.transform()).transform());
    for (std::size_t i = k; i < children.size(); ++i)
        engine::Destroy(&children[i]->gameObject());
    return cells;
}

void SplitGridLayout::UpdateLayout(int leftCount, int rightCount) {
    UpdateCellSize(leftCount, rightCount);
    if (engine::ui::GridLayoutGroup* left = leftGrid.Get())
        leftAttachPoints = SetupGrid(*left, leftCount, prefab.get());
    if (engine::ui::GridLayoutGroup* right = rightGrid.Get())
        rightAttachPoints = SetupGrid(*right, rightCount, prefab.get());
}

namespace {
engine::Transform* SplitGridAt(const std::vector<engine::Ref<engine::Transform>>& points, int index) {
    if (points.empty()) return nullptr;
    // With three points, -1 gives the first and 7 the last. The empty list is handled above
    // because the upper bound would be -1.
    const int i = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
    return points[static_cast<std::size_t>(i)].Get();
}
}  // namespace

engine::Transform* SplitGridLayout::GetLeft(int index) const {
    return SplitGridAt(leftAttachPoints, index);
}

engine::Transform* SplitGridLayout::GetRight(int index) const {
    return SplitGridAt(rightAttachPoints, index);
}

}  // namespace sy
