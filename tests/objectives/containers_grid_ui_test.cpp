// The grid of a container pack for sale: one cell per added reward box with a container drawn from the
// box's chances, the row rule that holds the number of containers, bounces one after another, removal.
#include <gtest/gtest.h>

#include "economy/shop/reward_box_data.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/containers_grid_ui.h"
#include "objectives_fixture.h"

namespace {

using namespace objectives_test;
using sy::objectives::ContainerQueueSlot;
using sy::objectives::ContainersGridUI;

// The fixture builds a small UI scene by hand: a canvas, a grid object with a fixed-row layout,
// and one cell under it that serves as the template for added cells. The raw pointers it keeps
// refer to objects in that scene, and every test drives the grid through them with the same
// one-entry box.
class ContainersGridUITest : public ObjectivesTest {
  protected:
    void SetUp() override {
        ObjectivesTest::SetUp();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.layer = engine::ui::UI_LAYER;
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& gridObject = engine::GameObject::Create("Grid", &canvas.transform());
        gridObject.layer = engine::ui::UI_LAYER;
        engine::ui::RectTransform::Of(gridObject).SetSizeDelta({400.0f, 300.0f});
        layout = &gridObject.AddComponent<engine::ui::GridLayoutGroup>();
        layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
        engine::GameObject& cell = engine::GameObject::Create("Cell", &gridObject.transform());
        cell.layer = engine::ui::UI_LAYER;
        engine::ui::RectTransform::Of(cell);
        cell.AddComponent<engine::ui::LayoutElement>();
        auto& slot = cell.AddComponent<ContainerQueueSlot>();
        grid = &gridObject.AddComponent<ContainersGridUI>();
        grid->containerSlot = &slot;
        // Each rule is a range of counts, a number of rows and a cell size, and both ends of the
        // range belong to it: 4 containers still give one row of 80 by 80, 5 give two rows of 60
        // by 60.
        grid->gridLayoutRows = {{{1, 4}, 1, {80.0f, 80.0f}}, {{5, 8}, 2, {60.0f, 60.0f}}};
        templateCell = &cell;
        box.name = "grid_box";
        // With a single entry in the chances the draw has one possible outcome, so the tests can
        // name the container without seeding the random generator.
        box.boxChances.Add("ContainerSilver", 1.0f);
        box.cargoTypeForRewardQueue = sy::Cargo{{"Cargo_Container"}};
        // The grid has to start before a test body runs, because the first test expects the
        // template to be hidden already.
        eng().Frame(1.0 / 60);
    }
    engine::ui::GridLayoutGroup* layout = nullptr;
    ContainersGridUI* grid = nullptr;
    engine::GameObject* templateCell = nullptr;
    sy::economy::RewardBoxData box;
};

TEST_F(ContainersGridUITest, EachBoxGetsACellWithItsContainer) {
    EXPECT_FALSE(templateCell->activeSelf());  // the template hides when the grid starts
    ContainerQueueSlot* cell = grid->Add(box);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject().activeSelf());
    // The new cell is a sibling of the template, so the same layout group arranges it.
    EXPECT_EQ(cell->transform().parent(), templateCell->transform().parent());
    ASSERT_NE(cell->GetContainer(), nullptr);
    EXPECT_EQ(cell->GetContainer()->transform().localScale.x, 1.0f);
    ASSERT_EQ(grid->ids().size(), 1u);
    EXPECT_EQ(grid->ids()[0].rewardName, "ContainerSilver");
    EXPECT_EQ(grid->ids()[0].cargoType, box.cargoTypeForRewardQueue);
    // A box with nothing to draw adds no cell.
    sy::economy::RewardBoxData empty;
    EXPECT_EQ(grid->Add(empty), nullptr);
    EXPECT_EQ(grid->Count(), 1);
}

TEST_F(ContainersGridUITest, TheRowRuleFollowsTheNumberOfContainers) {
    const struct {
        int count;
        int rows;
        float cell;
    } cases[] = {{1, 1, 80.0f}, {4, 1, 80.0f}, {5, 2, 60.0f}, {8, 2, 60.0f}, {9, 2, 60.0f}};
    // The total carries over from case to case and the loop only adds, so the counts in the table
    // must rise.
    int added = 0;
    for (const auto& c : cases) {
        while (added < c.count) {
            grid->Add(box);
            ++added;
        }
        EXPECT_EQ(layout->constraintCount, c.rows) << c.count;  // 9 matches no rule: the last layout stays
        EXPECT_EQ(layout->cellSize.x, c.cell) << c.count;
    }
    // Five removals take 9 down to 4, back into the first range, so removal must apply the row
    // rule just as adding does. The last slot is looked up again each time because the list has
    // changed.
    grid->Remove(*grid->slots().back());
    grid->Remove(*grid->slots().back());
    grid->Remove(*grid->slots().back());
    grid->Remove(*grid->slots().back());
    grid->Remove(*grid->slots().back());
    EXPECT_EQ(grid->Count(), 4);
    EXPECT_EQ(layout->constraintCount, 1);
    grid->RemoveAll();
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(grid->ids().empty());
}

TEST_F(ContainersGridUITest, CellsBounceOneAfterAnother) {
    grid->focusTilePopDelay = 0.1f;
    for (int i = 0; i < 3; ++i)
        grid->Add(box);
    // A container still in flight could have a height of its own and upset the exact zero checks
    // below.
    eng().RunFrames(30);  // every container has flown into its cell
    const auto cells = grid->slots();
    grid->PopTiles();
    eng().RunFrames(3);  // 0.05 s: only the first has lifted
    // The height is read from the container, not from the cell, whose place belongs to the layout
    // group.
    const auto lift = [](ContainerQueueSlot* c) {
        return engine::ui::RectTransform::Of(*c->GetContainer()).anchoredPosition().y;
    };
    EXPECT_GT(lift(cells[0]), 0.0f);
    EXPECT_EQ(lift(cells[1]), 0.0f);
    EXPECT_EQ(lift(cells[2]), 0.0f);
    // 3 + 9 = 12 frames make 0.2 s. The second cell was due at 0.1 s, while the third is due right
    // at 0.2 s, so it is not checked here.
    eng().RunFrames(9);  // 0.2 s: the second has lifted too
    EXPECT_GT(lift(cells[1]), 0.0f);
}

}  // namespace
