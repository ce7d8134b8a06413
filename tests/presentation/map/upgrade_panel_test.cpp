// The upgrade thank-you window: its tabs must all be seen before Cancel closes it, an uncollected box can
// hold it open, OK collects the box, and showing it twice keeps the first box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/shop/reward_box_data.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo_test_rows.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace {

// The fixture builds an inactive panel with an attach point, box data with a single entry in its
// chances, and a cargo catalogue cut down to one container row, so that CreateReward has a model
// to spawn. The tests then call CreateReward, ProcessCancelButton and ProcessOKButton directly
// instead of opening the window through its state. The result of the Cancel call tells whether the
// window may close. The cargo manager is reached through a shared instance, so its catalogue is
// saved in SetUp and put back in TearDown.
class UpgradePanelTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        engine::GameObject& go = engine::GameObject::Create("UpgradePanel");
        go.SetActive(false);  // a window waits for its state
        panel = &go.AddComponent<sy::UpgradeThankYouPanel>();
        panel->attachPoint = engine::GameObject::Create("Attach");
        box = std::make_shared<sy::economy::RewardBoxData>();
        box->boxChances.Add("ContainerBronze", 1.0f);
        box->cargoTypeForRewardQueue = sy::cargo::Make("CARGO_CONTAINER");
        // A container kind with a model of its own, for this test only.
        sy::CargoManager& manager = *sy::CargoManager::instance();
        // Both members must be copied before UseRows swaps the catalogue below; TearDown writes
        // them back so that the one-row list does not leak into later tests.
        savedRows = manager.cargo;
        savedDefault = manager.defaultContainerCargo;
        model = std::make_shared<engine::Prefab>(
            "container", [](engine::GameObject& go) { go.AddComponent<sy::ContainerCargoObject>(); });
        // The row has the same key as the box's cargoTypeForRewardQueue and holds its model under
        // the default destination, so the container can be found without naming a city.
        sy::CargoData row = cargo_test::Row("CARGO_CONTAINER", 10);
        row.prefabsPerDestination.emplace_back(sy::Destination::Default(), model);
        cargo_test::UseRows({row});
        engine::GameObject& pool = engine::GameObject::Create("CargoSpawnPool");
        pool.AddComponent<engine::Pool>();
        pool.AddComponent<sy::CargoSpawnPool>();
    }
    void TearDown() override {
        sy::CargoManager& manager = *sy::CargoManager::instance();
        manager.cargo = savedRows;
        manager.defaultContainerCargo = savedDefault;
        EngineTest::TearDown();
    }
    sy::CustomTabView& ThreeTabs() {
        engine::GameObject& go = engine::GameObject::Create("Tabs");
        auto& scroll = go.AddComponent<engine::ui::ScrollRect>();
        engine::GameObject& content = engine::GameObject::Create("Content", &go.transform());
        scroll.content = &engine::ui::RectTransform::Of(content);
        auto& view = go.AddComponent<sy::CustomTabView>();
        for (int i = 0; i < 3; ++i)
            view.AddCustomTabViewItem(engine::GameObject::Create("Tab", &content.transform())
                                          .AddComponent<sy::CustomTabViewItem>());
        // No frame runs in this helper, so the layout is forced by hand before a test reads the
        // number of screens or pages through them.
        view.ForceRelayout(0);
        panel->customTabView = view;
        return view;
    }
    sy::UpgradeThankYouPanel* panel = nullptr;
    std::shared_ptr<sy::economy::RewardBoxData> box;
    std::shared_ptr<engine::Prefab> model;
    std::vector<sy::CargoData> savedRows;
    sy::Cargo savedDefault;
};

TEST_F(UpgradePanelTest, CancelPagesThroughEveryTabBeforeItCloses) {
    sy::CustomTabView& tabs = ThreeTabs();
    ASSERT_EQ(tabs.screens(), 3);
    // The view starts on tab 0. The first Cancel moves it to 1, the second to 2, and only the
    // third, with no tab left to show, answers true.
    EXPECT_FALSE(panel->ProcessCancelButton());
    EXPECT_EQ(tabs.activeViewIndex(), 1);
    EXPECT_FALSE(panel->ProcessCancelButton());
    EXPECT_EQ(tabs.activeViewIndex(), 2);
    EXPECT_TRUE(panel->ProcessCancelButton());

    panel->dontCloseUntilViewedAllTabs = false;
    // Going back to tab 0 means that the true below is given with two tabs still to the right, so
    // the position no longer matters once the flag is off.
    tabs.SnapToItem(0);
    EXPECT_TRUE(panel->ProcessCancelButton());
}

TEST_F(UpgradePanelTest, AnUncollectedBoxHoldsTheWindowUntilOkCollectsIt) {
    panel->requireContainerCollectToClose = true;
    panel->CreateReward(*box);
    ASSERT_NE(panel->cargoContainer(), nullptr);
    EXPECT_EQ(&panel->cargoContainer()->transform().parent()->gameObject(), panel->attachPoint.Get());
    // This test builds no tab view, so what changes between the refusal here and the true at the
    // end is that OK has taken the box.
    EXPECT_FALSE(panel->ProcessCancelButton());
    EXPECT_TRUE(panel->ProcessOKButton());
    EXPECT_EQ(panel->cargoContainer(), nullptr);
    EXPECT_TRUE(panel->ProcessCancelButton());
}

TEST_F(UpgradePanelTest, ShowingAgainBeforeTheBoxIsCollectedKeepsTheFirstBox) {
    panel->CreateReward(*box);
    engine::GameObject* first = panel->cargoContainer();
    ASSERT_NE(first, nullptr);
    panel->CreateReward(*box);
    // The object's address is compared, so a second call that swapped in a new container of the
    // same kind would be noticed.
    EXPECT_EQ(panel->cargoContainer(), first);
}

}  // namespace
