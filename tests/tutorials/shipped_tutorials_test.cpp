// The shipped tutorial data loads, and a first start of the real game marks Mons's first-connection
// tutorial as finished in the save (so the next start is not a first start again); its first round has the
// Game scene's XP bar joined to the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../core/boot_fixture.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/shop/queued_container_display.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/ui/controls/button.h"
#include "game/map_assembly.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "support/whole_game/game_tutorials.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/links/map_tutorial_queue_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/city_location.h"

namespace {

using namespace sy;
using F = TutorialCompleteFlags;

class ShippedTutorialsTest : public boot_test::BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        eng().scenes().ReloadBuildList();
        RoundLauncher::InstallRoundFlow(&testing_support::GameTutorials());
        mapAssembly = MapAssembly::Install(eng(), testing_support::GameTutorials(), mapTutorialQueue,
                                           testing_support::GameRoundToMap());
    }
    void TearDown() override {
        LevelController::SetStaticLaunchConfiguration(std::nullopt);
        TutorialQueue::Reset();
        mapAssembly.Reset();
        BootTest::TearDown();
    }
    MapTutorialQueueLink mapTutorialQueue;
    engine::Subscription mapAssembly;
    void WriteScenes() override {}

    bool StepUntilRound(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (ActiveScene() == "Game" && GameStateManager::instance()) return true;
            Step();
        }
        return false;
    }
};

TEST_F(ShippedTutorialsTest, EveryTutorialOfTheDatabaseLoadsWithItsCompletionFlags) {
    engine::LogCapture log;
    TutorialsDatabase* database = TutorialsDatabase::instance();
    ASSERT_NE(database, nullptr);
    ASSERT_FALSE(database->tutorialDatas.empty());
    std::set<std::string> names;
    for (const std::shared_ptr<TutorialData>& tutorial : database->tutorialDatas) {
        SCOPED_TRACE(tutorial->name());
        EXPECT_TRUE(names.insert(tutorial->name()).second) << "two tutorials share a name";
        EXPECT_FALSE(tutorial->IsEmpty());
        EXPECT_NE(tutorial->flagsToBeSetOnCompletion, F::NONE);
        for (const TutorialDataSequence& sequence : tutorial->sequences) {
            EXPECT_TRUE(sequence.flagData.has_value()) << "the runner expects flag data on every sequence";
            for (const TutorialDataStep& step : sequence.steps)
                EXPECT_TRUE(step.flagData.has_value()) << "the runner expects flag data on every step";
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    const std::shared_ptr<CityLocation> mons = CityLocation::LoadCity("Mons");
    ASSERT_NE(mons, nullptr);
    const std::shared_ptr<TutorialData> first =
        TutorialsRoundLink::Load(mons->tutorialToPlayOnFirstConnection);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(database->FindByName(first->name()), first);
    EXPECT_EQ(first->flagsToBeSetOnCompletion, F::PlayerHasBeenWelcomed | F::GoConnectFirstTrain);
}

// A first start goes straight into Mons's first round, which plays the first tutorial: it is not marked as
// completed before the player has gone through it (it was once marked at the start, unplayed).
TEST_F(ShippedTutorialsTest, AFirstStartPlaysMonssFirstTutorialInItsFirstRound) {
    PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    LoadToGameplayIfWanted::AfterFirstSceneLoad();
    // The first start shows the welcome screen; its new-game button starts the first round.
    WelcomeScreenUI* welcome = nullptr;
    for (int i = 0; i < 80 && !(welcome && welcome->IsShowing()); ++i) {
        eng().Frame(1.0 / 30.0);
        welcome = engine::FindObjectOfType<WelcomeScreenUI>();
    }
    ASSERT_TRUE(welcome && welcome->IsShowing()) << "scene " << ActiveScene();
    welcome->newGameButton->onClick.Invoke();
    ASSERT_TRUE(StepUntilRound(10.0f)) << "scene " << ActiveScene();
    EXPECT_TRUE(LoadToGameplayIfWanted::instance()->IsFirstBoot());
    for (int i = 0; i < 60; ++i)
        eng().Frame(1.0 / 30.0);

    ASSERT_TRUE(PlayerProgression::IsLoaded());
    const TutorialProgressData& progress =
        PlayerProgression::instance()->activePlayerData()->tutorialProgress;
    EXPECT_FALSE(progress.IsTutorialCompleteByName("Tute_MonsIntro1_ConnectOnly"));
    EXPECT_FALSE(progress.IsSet(F::GoConnectFirstTrain)) << "set when the guided drag ends";
    EXPECT_TRUE(progress.IsSet(F::PlayerHasBeenWelcomed)) << "set as the tutorial's sequence starts";
    const std::shared_ptr<TutorialData>& running =
        testing_support::GameTutorials().runnerEvents().activeTutorial;
    ASSERT_NE(running, nullptr) << "the round's tutorial window took it from the queue";
    EXPECT_EQ(running->name(), "Tute_MonsIntro1_ConnectOnly");
    EXPECT_FALSE(TutorialQueue::HasTutorialQueued());
    ASSERT_NE(GameStateManager::instance(), nullptr);
    EXPECT_EQ(GameStateManager::instance()->CurrentState(), GameStateManager::GameState::Game_Tutorial_Paused)
        << "the welcome holds the round";
}

}  // namespace

namespace {

// The Game scene places the XP bar; the first round hands it its state stack, so the bar may not buy
// while trains run (an affordable bar stays idle) and may once the round's cargo pass is on top.
TEST_F(ShippedTutorialsTest, TheFirstRoundsXPBarFollowsTheRoundsStates) {
    PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    LoadToGameplayIfWanted::AfterFirstSceneLoad();
    WelcomeScreenUI* welcome = nullptr;
    for (int i = 0; i < 80 && !(welcome && welcome->IsShowing()); ++i) {
        eng().Frame(1.0 / 30.0);
        welcome = engine::FindObjectOfType<WelcomeScreenUI>();
    }
    ASSERT_TRUE(welcome && welcome->IsShowing()) << "scene " << ActiveScene();
    welcome->newGameButton->onClick.Invoke();
    ASSERT_TRUE(StepUntilRound(10.0f)) << "scene " << ActiveScene();
    XPBarScreen* screen = engine::FindObjectOfType<XPBarScreen>();
    ASSERT_NE(screen, nullptr) << "the Game scene places the XP bar";
    economy::AutoPurchaseXPBar* bar = screen->bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameStates.Get(), GameStateManager::instance());
    EXPECT_FALSE(bar->showWhileReceivingCoins) << "in a round the bar comes out by the round's states";
    PlayerProgression::instance()->SetBalance("Coins", 5000);
    for (int i = 0; i < 30; ++i)
        eng().Frame(1.0 / 30.0);
    EXPECT_FALSE(bar->CanPurchaseForGameState()) << "not while trains run";
    EXPECT_TRUE(bar->IsIdle());
    EXPECT_EQ(PlayerProgression::instance()->GetBalance("Coins"), 5000);
    EXPECT_NE(std::find(bar->allowPurchaseInGameStates.begin(), bar->allowPurchaseInGameStates.end(),
                        GameStateManager::GameState::PostGame),
              bar->allowPurchaseInGameStates.end());
}

}  // namespace
