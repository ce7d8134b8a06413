// The shipped tutorial data loads, and a first start of the real game marks Mons's first-connection
// tutorial as finished in the save (so the next start is not a first start again).
#include <gtest/gtest.h>

#include <set>

#include "../core/boot_fixture.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "mapscreens/round_launcher.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "tutorials/tutorial_queue.h"
#include "tutorials/tutorials_database.h"
#include "tutorials/tutorials_round_link.h"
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
        RoundLauncher::InstallRoundFlow();
    }
    void TearDown() override {
        LevelController::SetStaticLaunchConfiguration(std::nullopt);
        TutorialQueue::Reset();
        BootTest::TearDown();
    }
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

TEST_F(ShippedTutorialsTest, AFirstStartMarksMonssFirstConnectionTutorialFinished) {
    PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    LoadToGameplayIfWanted::AfterFirstSceneLoad();
    ASSERT_TRUE(StepUntilRound(10.0f)) << "scene " << ActiveScene();
    EXPECT_TRUE(LoadToGameplayIfWanted::instance()->IsFirstBoot());

    ASSERT_TRUE(PlayerProgression::IsLoaded());
    const TutorialProgressData& progress =
        PlayerProgression::instance()->activePlayerData()->tutorialProgress;
    ASSERT_TRUE(progress._tutorialsCompleted.has_value());
    EXPECT_EQ(*progress._tutorialsCompleted, std::vector<std::string>{"Tute_MonsIntro1_ConnectOnly"});
    EXPECT_TRUE(progress.IsSet(F::PlayerHasBeenWelcomed | F::GoConnectFirstTrain));
    EXPECT_FALSE(TutorialQueue::HasTutorialQueued());  // marked, never queued: nothing holds the round

    // Written as the save writes flags.
    const std::string json = PlayerProgression::instance()->HackGetSavedData();
    EXPECT_NE(json.find(R"("tutorialProgress":{"flags":"GoConnectFirstTrain, PlayerHasBeenWelcomed",)"
                        R"("_tutorialsCompleted":["Tute_MonsIntro1_ConnectOnly"]})"),
              std::string::npos)
        << json;
}

}  // namespace
