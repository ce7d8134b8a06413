// The cargo count's grids: after a crash the delivered boxes fill the left grid's cells and the lost ones
// the right grid's, one box in each cell and every cell inside its side; a second count with fewer boxes
// reuses the cells and drops the rest; a count-up without its grids says so and shows no box.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "round_screens_fixture.h"
#include "roundscreens/postgame/post_game_cargo_unit.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "ui/layout/split_grid_layout.h"

namespace {

using namespace roundscreens_test;

class CargoCountLayoutTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        WithScreens();
        BeginInGame();
    }
    /// Every point lies inside its grid's rectangle.
    static void ExpectInside(const std::vector<engine::Ref<engine::Transform>>& cells,
                             engine::ui::GridLayoutGroup& grid) {
        const engine::ui::RectTransform& side = engine::ui::RectTransform::Of(grid.gameObject());
        for (const engine::Ref<engine::Transform>& ref : cells) {
            ASSERT_NE(ref.Get(), nullptr);
            const engine::Vector3 at = side.transform().InverseTransformPoint(ref.Get()->position());
            const engine::Rect r = side.rect();
            EXPECT_GE(at.x, r.x - 0.5f);
            EXPECT_LE(at.x, r.x + r.width + 0.5f);
            EXPECT_GE(at.y, r.y - 0.5f);
            EXPECT_LE(at.y, r.y + r.height + 0.5f);
        }
    }
};

TEST_F(CargoCountLayoutTest, TheBoxesSitInTheCellsOfTheirSide) {
    for (int i = 0; i < 30; ++i)
        Deliver(i % 3 == 0 ? "B" : "A", i % 2 == 0 ? "1" : "2");
    stats->cargoStats.CrashCargo(0.4f, nullptr);
    EndRound();
    Seconds(1.6);
    sy::PostGameCountUpCargo& count = *screens->countUp;
    sy::SplitGridLayout* split = count.splitLayout.Get();
    ASSERT_NE(split, nullptr) << "the count-up is laid out by the split grid";
    const std::size_t left = count.leftAttachPoints().size();
    const std::size_t right = count.rightAttachPoints().size();
    EXPECT_GT(left, 0u);
    EXPECT_GT(right, 0u) << "the crash lost cargo";
    ASSERT_EQ(split->leftAttachPoints.size(), left);
    ASSERT_EQ(split->rightAttachPoints.size(), right);
    for (std::size_t i = 0; i < left; ++i)
        EXPECT_EQ(count.leftAttachPoints()[i]->transform().parent(), split->leftAttachPoints[i].Get())
            << "box " << i << " sits in its own cell";
    engine::ui::Canvas::ForceUpdateCanvases();
    ExpectInside(split->leftAttachPoints, *split->leftGrid.Get());
    ExpectInside(split->rightAttachPoints, *split->rightGrid.Get());
    EXPECT_LE(split->leftGrid->cellSize.x, split->maxSize.x);

    // Fewer boxes: the first cells are kept, the rest go.
    engine::Transform* first = split->leftAttachPoints.front().Get();
    count.UpdateLayout(3, 0);
    EXPECT_EQ(split->leftAttachPoints.front().Get(), first);
    EXPECT_EQ(count.leftAttachPoints().size(), 3u);
    EXPECT_TRUE(count.rightAttachPoints().empty());
    EXPECT_TRUE(split->rightGrid->gameObject().activeSelf()) << "the divider keeps the right side shown";
}

TEST_F(CargoCountLayoutTest, ACountWithoutItsGridsSaysSoAndShowsNoBox) {
    sy::PostGameCountUpCargo& count = *screens->countUp;
    count.splitLayout = {};
    engine::LogCapture log;
    count.UpdateLayout(4, 2);
    EXPECT_TRUE(count.leftAttachPoints().empty());
    EXPECT_TRUE(count.rightAttachPoints().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no grids"), 1);
}

}  // namespace
