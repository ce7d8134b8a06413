// The automated player in a player's build: without --autoplay it cannot be started, and adverts are not
// counted as watched on its behalf even when its switch is on; a testers' build lets it start and answer.
#include <gtest/gtest.h>

#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_player_runner.h"
#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "game/auto_play_running_link.h"
#include "playerdata/device/build_versions_data.h"
#include "services/ads_helper.h"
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

TEST_F(AutoPlayRunningLinkTest, APlayersBuildNeitherStartsTheAutomatedPlayerNorFinishesItsAdverts) {
    ASSERT_FALSE(engine::Application::commandLine().autoplay);
    struct Case {
        bool testersBuild;
        bool allowed;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.testersBuild);
        build->activeConfig.debugPanelIncluded = c.testersBuild;
        ASSERT_TRUE(AutoPlayerRunner::mayStart);
        EXPECT_EQ(AutoPlayerRunner::mayStart(), c.allowed);
        AutoPlayController::IsRunning = true;  // as if it had been switched on some other way
        ASSERT_TRUE(AdsHelper::isAutomatedPlayerRunning);
        EXPECT_EQ(AdsHelper::isAutomatedPlayerRunning(), c.allowed);
        bool finished = false;
        AdsHelper::ShowAdWithCallback(AdPlacement::rewardedVideo,
                                      [&](AdShowResult r) { finished = r == AdShowResult::Finished; });
        EXPECT_EQ(finished, c.allowed) << "an advert counted as watched without being shown";
        AutoPlayController::IsRunning = false;
    }
}

}  // namespace
