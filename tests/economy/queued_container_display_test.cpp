// The row of queued containers: the save's queue shown on the attach points (overflow beyond them), new
// containers recorded and moved into place, lending the first one and giving it back; and a container
// pack's grid, laid out by the number of containers it holds.
#include <gtest/gtest.h>

#include "economy/shop/containers_grid_ui.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "economy_fixture.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Builds the id a queue entry is compared with. The cargo key has to match the one the tests give
// their RewardBoxData, since the test of a won box compares whole ids.
sy::RewardBoxID Box(const std::string& name) {
    sy::RewardBoxID id;
    id.rewardName = name;
    id.cargoType._name.key = "Cargo_Container";
    return id;
}

// Fixture that builds a row with three attach points and an overflow point, and keeps their
// transforms so that tests can check which one a container hangs from.
class QueuedContainerDisplayTest : public EconomyTest {
  protected:
    // Call it once per test, because the slots are appended to the fixture's list. The row does
    // not start until a frame runs, so a save filled before that frame is what its start shows.
    QueuedContainerDisplay& MakeDisplay() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.layer = engine::ui::UI_LAYER;
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& row = engine::GameObject::Create("Row", &canvas.transform());
        row.layer = engine::ui::UI_LAYER;
        engine::ui::RectTransform::Of(row);
        auto& display = row.AddComponent<QueuedContainerDisplay>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slot = engine::GameObject::Create("Slot", &row.transform());
            // Slots stand at x = 0, 60 and 120, with the overflow point further right at 200, so
            // that moving between them is a real change of position.
            engine::ui::RectTransform::Of(slot).SetAnchoredPosition({60.0f * static_cast<float>(i), 0.0f});
            slots.push_back(&slot.transform());
            display.attachpoints.emplace_back(&slot.transform());
        }
        engine::GameObject& overflow = engine::GameObject::Create("Overflow", &row.transform());
        engine::ui::RectTransform::Of(overflow).SetAnchoredPosition({200.0f, 0.0f});
        display.overflowAttachPoint = &overflow.transform();
        overflowSlot = &overflow.transform();
        return display;
    }
    std::vector<engine::Transform*> slots;
    engine::Transform* overflowSlot = nullptr;
};

TEST_F(QueuedContainerDisplayTest, TheSavedQueueFillsTheSlotsAndOverflows) {
    for (const char* name : {"A", "B", "C", "D", "E"})
        save().QueuedRewards().queuedContainerNames.push_back(Box(name));
    QueuedContainerDisplay& display = MakeDisplay();
    int arrived = 0;
    // Subscribed before the first frame, since the arrivals are raised while the frames below run.
    auto sub = display.OnContainerAddedToQueue.Subscribe([&] { ++arrived; });
    // Forty frames cover the row's start and the end of the arrival animations; the checks on
    // arrivals and scale below depend on both.
    eng().RunFrames(40);
    ASSERT_EQ(display.containers().size(), 5u);
    EXPECT_EQ(display.animationCount(), 5);
    EXPECT_EQ(display.containers()[0].Get()->transform().parent(), slots[0]);
    EXPECT_EQ(display.containers()[2].Get()->transform().parent(), slots[2]);
    // Indices 0 to 2 use up the three attach points, so the fourth and fifth containers share the
    // overflow point.
    EXPECT_EQ(display.containers()[3].Get()->transform().parent(), overflowSlot);
    EXPECT_EQ(display.containers()[4].Get()->transform().parent(), overflowSlot);
    EXPECT_EQ(arrived, 5);
    EXPECT_FLOAT_EQ(display.containers()[0].Get()->transform().localScale.x, 1.0f);
}

TEST_F(QueuedContainerDisplayTest, LendingTheFirstContainerMovesTheOthersUpAndBack) {
    for (const char* name : {"A", "B"})
        save().QueuedRewards().queuedContainerNames.push_back(Box(name));
    QueuedContainerDisplay& display = MakeDisplay();
    eng().RunFrames(40);
    engine::GameObject* lent = display.BorrowFirstDisplayedContainer();
    ASSERT_TRUE(lent);
    // The count covers the latest rearrangement and is no running total: two containers came in,
    // yet it reads 1 because B alone moves up.
    EXPECT_EQ(display.animationCount(), 1);
    // The lent container keeps its place in containers(), so B is still index 1 although it now
    // hangs from the first slot.
    EXPECT_EQ(display.containers()[1].Get()->transform().parent(), slots[0]);
    EXPECT_TRUE(display.BorrowFirstDisplayedContainer());
    EXPECT_EQ(display.BorrowFirstDisplayedContainer(), nullptr);  // all lent: nothing changes
    // The refused third call must not raise this count, or two releases would no longer balance
    // the loans.
    EXPECT_EQ(display.boxesDisplayedElsewhere(), 2);
    // Lent containers still belong to the row, so it has boxes even with both of them away.
    EXPECT_TRUE(display.HasBoxes());
    // One release for each successful loan. With both back, A hangs from the first slot again and
    // the last rearrangement animates two containers.
    display.ReleaseFirstDisplayedContainer();
    display.ReleaseFirstDisplayedContainer();
    eng().RunFrames(40);
    EXPECT_EQ(lent->transform().parent(), slots[0]);
    EXPECT_EQ(display.animationCount(), 2);
}

TEST_F(QueuedContainerDisplayTest, AWonBoxIsRecordedInTheSaveAndJoinsTheRow) {
    QueuedContainerDisplay& display = MakeDisplay();
    // One frame lets the row start. A box given earlier would be saved but not shown at once, as
    // the next test checks.
    eng().RunFrames(1);
    RewardBoxData box;
    box.name = "box";
    // A single entry with chance 1 makes the draw certain, so the recorded name can be compared
    // exactly.
    box.boxChances.Add("ContainerGold", 1.0f);
    box.cargoTypeForRewardQueue._name.key = "Cargo_Container";
    box.GiveItemToPlayer(nullptr, &display);
    ASSERT_EQ(save().QueuedRewards().queuedContainerNames.size(), 1u);
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames[0], Box("ContainerGold"));
    // Checked without running a frame: the container joins the row, and starts moving, within the
    // call that gives it.
    EXPECT_EQ(display.boxesBeingDisplayed(), 1);
    EXPECT_TRUE(display.IsMoving());
    eng().RunFrames(40);
    EXPECT_FALSE(display.IsMoving());
    // Taking them for opening leaves the save's queue as it is.
    EXPECT_EQ(display.RemoveAll().size(), 1u);
    EXPECT_FALSE(display.HasBoxes());
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames.size(), 1u);
}

TEST_F(QueuedContainerDisplayTest, ABoxGivenWithoutARowOrBeforeItStartsIsSavedAndShownOnce) {
    RewardBoxData box;
    box.name = "box";
    box.boxChances.Add("ContainerGold", 1.0f);
    box.cargoTypeForRewardQueue._name.key = "Cargo_Container";
    box.GiveItemToPlayer(nullptr, nullptr);
    ASSERT_EQ(save().QueuedRewards().queuedContainerNames.size(), 1u) << "no row: straight into the save";
    QueuedContainerDisplay& display = MakeDisplay();
    // Were the box shown here as well as saved, the row's start would show it a second time and
    // the final count would be 3 instead of 2.
    box.GiveItemToPlayer(nullptr, &display);  // the row exists but has not started yet
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames.size(), 2u);
    EXPECT_EQ(display.boxesBeingDisplayed(), 0) << "its start shows the saved queue";
    eng().RunFrames(40);
    EXPECT_EQ(display.boxesBeingDisplayed(), 2) << "each saved box once";
}

}  // namespace

namespace {

using namespace sy::economy;

// A container pack's grid: the first row rule holding the count decides; past every rule the layout stays.
TEST_F(QueuedContainerDisplayTest, APacksGridTakesTheRowRuleOfItsCount) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.layer = engine::ui::UI_LAYER;
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& area = engine::GameObject::Create("Grid", &canvas.transform());
    area.layer = engine::ui::UI_LAYER;
    engine::ui::RectTransform::Of(area);
    auto& layout = area.AddComponent<engine::ui::GridLayoutGroup>();
    auto& grid = area.AddComponent<ContainersGridUI>();
    grid.gridLayout = &layout;
    // Each rule holds a range of counts, inclusive at both ends, then the number of rows and the
    // cell size: 1 to 4 containers take one row of 80 by 60 cells, 5 to 8 take two rows of 40 by
    // 30.
    grid.gridLayoutRows = {{{1, 4}, 1, {80.0f, 60.0f}}, {{5, 8}, 2, {40.0f, 30.0f}}};
    RewardBoxData box;
    box.boxChances.Add("ContainerGold", 1.0f);
    const struct {
        int count;
        int rows;
        float cellWidth;
    } steps[] = {{4, 1, 80.0f}, {5, 2, 40.0f}, {8, 2, 40.0f}, {9, 2, 40.0f}};
    for (const auto& step : steps) {
        // The same grid grows from step to step, so this adds just the difference: 4, 1, 3 and 1
        // containers. That history is what gives the count of 9 a layout to keep.
        while (grid.Count() < step.count)
            grid.Add(box);
        SCOPED_TRACE(step.count);
        EXPECT_EQ(layout.constraintCount.get(), step.rows);
        EXPECT_EQ(engine::Vector2(layout.cellSize).x, step.cellWidth);
    }
    ASSERT_EQ(grid.slots().size(), 9u);
    grid.Remove(*grid.slots().front());
    EXPECT_EQ(grid.Count(), 8);
    grid.RemoveAll();
    EXPECT_EQ(grid.Count(), 0);
}

}  // namespace
