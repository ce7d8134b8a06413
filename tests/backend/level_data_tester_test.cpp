// The level data tester: counters in the stored settings, the judgement of each level and the report.
#include <gtest/gtest.h>

#include "backend/debug/level_data_tester.h"
#include "engine/settings/settings.h"

namespace {

using namespace sy;

class LevelDataTesterTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Settings::Main().DeleteAll(); }
    void TearDown() override { engine::Settings::Main().DeleteAll(); }
};

TEST_F(LevelDataTesterTest, AFreshInstallSetsEveryCounter) {
    LevelDataTester tester({"LD_Mons_1", "LD_Mons_2", "LD_Namur_1"}, {{"Mons", "CityLocation_Mons"}});
    EXPECT_EQ(tester.unattemptedReleaseData().size(), 3u);
    EXPECT_TRUE(engine::Settings::Main().HasKey("LDT_NUM_ATTEMPT_LD_Namur_1"));
    EXPECT_EQ(engine::Settings::Main().GetInt("LDT_NUM_TEST_CYCLES", -1), 0);
    EXPECT_EQ(tester.GetCityLocation("LD_Mons_2"), "CityLocation_Mons");
    EXPECT_EQ(tester.GetCityLocation("LD_Namur_1"), std::nullopt);
    EXPECT_EQ(tester.GetCityLocation("Mons"), std::nullopt);
    tester.AddCityLocation("CityLocation_Namur");
    EXPECT_EQ(tester.GetCityLocation("LD_Namur_1"), "CityLocation_Namur");
}

TEST_F(LevelDataTesterTest, RoundsThatEndAreValidOthersInvalidAndTheCycleEnds) {
    LevelDataTester tester({"LD_Mons_1", "LD_Mons_2"}, {}, false, 1, 42);
    std::string ended, stuck;
    for (int round = 0; round < 2; ++round) {
        const std::optional<std::string> level = tester.GetCurrentLevelDataToTest();
        ASSERT_TRUE(level);
        tester.HandleOnLoadedGameScene();
        if (round == 0) {
            ended = *level;
            tester.HandleOnLevelEnded();
        } else {
            stuck = *level;  // this round never ends
        }
    }
    EXPECT_NE(ended, stuck);
    EXPECT_EQ(tester.GetCurrentLevelDataToTest(),
              std::nullopt);  // the last level judged: the player's choice
    std::string heading;
    engine::Color colour;
    tester.showAlert = [&](const std::string& h, const std::string&, const std::string&) { heading = h; };
    tester.colourRenderers = [&](const engine::Color& c) { colour = c; };
    EXPECT_EQ(tester.HandleOnLoadedWorldMap(), stuck + "(0completes / 1 attempts)\n");
    EXPECT_EQ(heading, "Found Invalid Level Data");
    EXPECT_EQ(colour.r, 1.0f);
    // The next round that ends starts a new cycle.
    tester.HandleOnLevelEnded();
    EXPECT_EQ(engine::Settings::Main().GetInt("LDT_NUM_TEST_CYCLES"), 1);
    // The counters carry over, so the refilled list's first pick is judged at once; no index leaves it.
    EXPECT_LT(tester.testIndex(), static_cast<int>(tester.unattemptedReleaseData().size()));
}

TEST_F(LevelDataTesterTest, CountersSurviveARestart) {
    {
        LevelDataTester tester({"LD_Mons_1"}, {}, false, 5, 1);
        tester.HandleOnLoadedGameScene();
    }
    LevelDataTester again({"LD_Mons_1"}, {}, false, 5, 1);
    EXPECT_EQ(LevelDataTester::Attempts("LD_Mons_1"), 1);
    LevelDataTester forced({"LD_Mons_1"}, {}, true, 5, 1);
    EXPECT_EQ(LevelDataTester::Attempts("LD_Mons_1"), 0);
}

}  // namespace
