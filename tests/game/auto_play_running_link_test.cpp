// The automated player in a player's build: without --autoplay it cannot be started (while it runs,
// adverts count as watched), not even through its runner; a testers' build lets it start.
#include <gtest/gtest.h>

#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_player_runner.h"
#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "game/auto_play_running_link.h"
#include "playerdata/device/build_versions_data.h"
#include "support/engine_fixture.h"

namespace {

using namespace sy;

class AutoPlayRunningLinkTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        build = BuildVersionsData::instance();
        ASSERT_NE(build, nullptr);
        saved = build->activeConfig;
        AutoPlayRunningLink::Install();
    }
    void TearDown() override {
        AutoPlayController::IsRunning = false;
        AutoPlayRunningLink::Uninstall();
        if (build) build->activeConfig = saved;
        EngineTest::TearDown();
    }
    BuildVersionsData* build = nullptr;
    BuildConfig saved;
};

TEST_F(AutoPlayRunningLinkTest, APlayersBuildCannotStartTheAutomatedPlayer) {
    ASSERT_FALSE(engine::Application::commandLine().autoplay);
    // The runner with its controller, as the Preloader holds them.
    engine::GameObject& go = engine::GameObject::Create("AutoPlayer");
    engine::GameObject& child = engine::GameObject::Create("AutoPlayController", &go.transform());
    child.SetActive(false);
    child.AddComponent<AutoPlayController>();
    go.AddComponent<AutoPlayerRunner>();
    eng().Frame(0.0);
    ASSERT_NE(AutoPlayerRunner::instance(), nullptr);
    ASSERT_NE(AutoPlayerRunner::instance()->controller(), nullptr);
    struct Case {
        bool testersBuild;
        bool starts;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.testersBuild);
        build->activeConfig.debugPanelIncluded = c.testersBuild;
        ASSERT_TRUE(AutoPlayerRunner::mayStart);
        EXPECT_EQ(AutoPlayerRunner::mayStart(), c.starts);
        AutoPlayerRunner::StartAutoPlayer();
        EXPECT_EQ(child.activeSelf(), c.starts) << "the controller is switched on only when it may start";
    }
}

}  // namespace
