// The shipped scenes boot into play: a first start goes from the Preloader straight into Mons's first
// round, whose Game scene releases trains; the World scene waits for the player.
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "support/whole_game/game_tutorials.h"

#include <filesystem>

#include "../core/boot_fixture.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "mapscreens/round_launcher.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/states/game_state_manager.h"
#include "support/played_round.h"
#include "trains/train.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_window_in_game.h"

namespace {

class GameScenesBootTest : public boot_test::BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        // The shipped data, scenes and all; the save and stored settings stay in the test's own folder.
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        eng().scenes().ReloadBuildList();
        sy::RoundLauncher::InstallRoundFlow(&testing_support::GameTutorials());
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
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    sy::LoadToGameplayIfWanted::AfterFirstSceneLoad();
    // The first start shows the welcome screen; its new-game button starts the first round.
    sy::WelcomeScreenUI* welcome = nullptr;
    for (int i = 0; i < 80 && !(welcome && welcome->IsShowing()); ++i) {
        Step();
        welcome = engine::FindObjectOfType<sy::WelcomeScreenUI>();
    }
    ASSERT_TRUE(welcome && welcome->IsShowing()) << "scene " << ActiveScene();
    welcome->newGameButton->onClick.Invoke();
    ASSERT_TRUE(StepUntilRound(10.0f)) << "scene " << ActiveScene();
    // The round's trains, heard from the moment the round is there.
    engine::Subscription counting =
        testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe([&](sy::Train&) { ++spawned; });
    EXPECT_TRUE(sy::LoadToGameplayIfWanted::instance()->IsFirstBoot());
    EXPECT_NE(RoundLevel().find("mons_1"), std::string::npos) << RoundLevel();
    // The round opens with the first tutorial's welcome, which holds it until the player taps; the guided
    // drag that follows brings in the first train.
    Step(8 * 2);
    sy::TutorialWindowInGame* guide = engine::FindObjectOfType<sy::TutorialWindowInGame>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(spawned, 0) << "held by the welcome";
    guide->tutorialRunner.OnPointerClick();  // a tap while typing only finishes the text
    guide->tutorialRunner.OnPointerClick();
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
