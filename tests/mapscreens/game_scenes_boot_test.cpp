// The shipped scenes boot into play: a first start goes from the Preloader straight into Mons's first
// round, whose Game scene releases trains; the World scene waits for the player.
#include <gtest/gtest.h>

#include <filesystem>

#include "../core/boot_fixture.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "mapscreens/round_launcher.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/states/game_state_manager.h"
#include "trains/train.h"

namespace {

class GameScenesBootTest : public boot_test::BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        // The shipped data, scenes and all; the save and stored settings stay in the test's own folder.
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        eng().scenes().ReloadBuildList();
        sy::RoundLauncher::InstallRoundFlow();
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        BootTest::TearDown();
    }
    void WriteScenes() override {}

    /// Steps until the Game scene has a round, at most `seconds`.
    bool StepUntilRound(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (ActiveScene() == "Game" && sy::GameStateManager::instance()) return true;
            Step();
        }
        return false;
    }
    /// The level the round plays ("round/level_data/x"), empty without one.
    std::string RoundLevel() {
        const sy::LevelController* lc = sy::LevelController::instance();
        return lc && lc->levelData() ? lc->levelData()->name : std::string();
    }
};

TEST_F(GameScenesBootTest, AFirstStartGoesFromThePreloaderIntoMonssFirstRound) {
    int spawned = 0;
    engine::Subscription counting = sy::Train::OnTrainSpawned.Subscribe([&](sy::Train&) { ++spawned; });
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    sy::LoadToGameplayIfWanted::AfterFirstSceneLoad();
    ASSERT_TRUE(StepUntilRound(10.0f)) << "scene " << ActiveScene();
    EXPECT_TRUE(sy::LoadToGameplayIfWanted::instance()->IsFirstBoot());
    EXPECT_NE(RoundLevel().find("mons_1"), std::string::npos) << RoundLevel();
    Step(8 * 20);
    EXPECT_GT(spawned, 0);
}

TEST_F(GameScenesBootTest, TheWorldSceneWaitsForThePlayer) {
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(1);
    eng().scenes().LoadSceneNow(1);
    EXPECT_FALSE(StepUntilRound(8.0f)) << "scene " << ActiveScene();
    EXPECT_EQ(ActiveScene(), "World");
    EXPECT_NE(engine::FindObjectOfType<sy::PersistentGameObjectsResource>(), nullptr);
}

}  // namespace
