// The split grid: the cell budget and size that fit both grids, the right grid hidden when it has
// nothing, cells made and removed to match the counts, and the panel size by the screen's aspect.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "support/engine_fixture.h"
#include "ui/layout/split_grid_layout.h"

namespace {

using engine::ui::GridLayoutGroup;
using engine::ui::RectTransform;

// Checks how the split layout sizes, creates, removes and hides the cells of two grids in a panel
// of known size. The fixture builds the canvas, panel, grids and cell prefab in code, then the
// tests call UpdateLayout or PanelSizeFor directly and read the result without running a frame.
// The expected cell sizes are worked out from the fixture's panel size, spacing and largest cell
// size, so changing one of those means changing the sums in the tests.
class SplitGridTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& panelGo = engine::GameObject::Create("Cargo", &canvas.transform());
        RectTransform& panel = RectTransform::Of(panelGo);
        panel.SetSizeDelta({1000, 400});
        panelGo.AddComponent<engine::ui::HorizontalLayoutGroup>();
        split = &panelGo.AddComponent<sy::SplitGridLayout>();
        split->leftGrid =
            &engine::GameObject::Create("Left", &panelGo.transform()).AddComponent<GridLayoutGroup>();
        split->rightGrid =
            &engine::GameObject::Create("Right", &panelGo.transform()).AddComponent<GridLayoutGroup>();
        // Caps the cell size; in these tests the cap takes effect with a single cell.
        split->maxSize = {500, 500};
        split->panelSpacing = 20;
        // A cell needs nothing but a RectTransform here, as the tests look at counts and sizes and
        // not at content.
        split->prefab =
            std::make_shared<engine::Prefab>("Cell", [](engine::GameObject& go) { RectTransform::Of(go); });
        split->layoutGroup = panelGo.GetComponent<engine::ui::HorizontalLayoutGroup>();
    }
    sy::SplitGridLayout* split = nullptr;
};

TEST_F(SplitGridTest, CellsFitBothGridsAndFollowTheCounts) {
    EXPECT_EQ(sy::SplitGridLayout::CellBudget(4, 2), 9);
    EXPECT_EQ(sy::SplitGridLayout::CellBudget(0, 0), 0);
    // Panel 1000 x 400, spacing 20: cells of sqrt(400 * 980 / 9).
    split->UpdateLayout(4, 2);
    // The spacing leaves 1000 - 20 = 980 of the width, and the budget for 4 + 2 cells is 9, so a
    // cell's side is about 208.7, well under the cap of 500.
    EXPECT_NEAR(split->leftGrid->cellSize.x, std::sqrt(400.0f * 980.0f / 9.0f), 0.01f);
    EXPECT_EQ(split->leftGrid->cellSize, split->rightGrid->cellSize);
    EXPECT_EQ(split->leftAttachPoints.size(), 4u);
    EXPECT_EQ(split->rightAttachPoints.size(), 2u);
    EXPECT_EQ(split->leftGrid->transform().childCount(), 4);
    // Index 7 is past the two cells on the right and gives the last one; -1 on the left gives the
    // first.
    EXPECT_EQ(split->GetRight(7), split->rightAttachPoints.back().Get()) << "an index is clamped";
    EXPECT_EQ(split->GetLeft(-1), split->leftAttachPoints.front().Get());

    // Fewer cells: the first ones are kept, the rest removed; the right grid hidden when it has none.
    engine::Transform* first = split->GetLeft(0);
    split->UpdateLayout(1, 0);
    EXPECT_EQ(split->GetLeft(0), first);
    EXPECT_FALSE(split->rightGrid->gameObject().activeSelf());
    EXPECT_EQ(split->layoutGroup->spacing, 0.0f);
    // With the right grid hidden there is no gap, so the full width of 1000 counts. One cell would
    // be about 632.5 wide and is cut to 500.
    EXPECT_NEAR(split->leftGrid->cellSize.x, std::min(500.0f, std::sqrt(400.0f * 1000.0f / 1.0f)), 0.01f);
    // Clamping needs at least one cell; an empty side gives null, which callers must expect.
    EXPECT_EQ(split->GetRight(0), nullptr);
    split->UpdateLayout(1, 1);
    EXPECT_TRUE(split->rightGrid->gameObject().activeSelf());
}

TEST_F(SplitGridTest, ThePanelTakesTheWideSizeOnlyAboveTheWideAspect) {
    struct Case {
        int w, h;
        bool wide;
    };
    // The aspects are about 2.22, 1.78 and exactly 2. The last still takes the normal size, so the
    // wide one starts above 2.
    for (const Case c : {Case{2400, 1080, true}, Case{1920, 1080, false}, Case{2000, 1000, false}})
        EXPECT_EQ(split->PanelSizeFor(c.w, c.h),
                  c.wide ? split->sizeForWideAspectRatio : split->sizeForNormalAspectRatio)
            << c.w << "x" << c.h;
}

}  // namespace
