// The cities in launch order (the starting city first), the launch configuration a city's round gets,
// and the first-start answers read from the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/save_first_start_state.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"

namespace {

using sy::RoundLauncher;

// Runs each test on a small data set of five levels and three cities written as JSON. Mons is the
// only city marked as the starting one, and SetUp writes the cities in neither name order nor
// launch order, so the order a test sees has to come from the launcher's own sorting.
class RoundLauncherTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* level : {"z1", "z2", "a1", "m1", "m2"})
            data().Write(std::string("round/level_data/") + level + ".json", R"({"type": "LevelData"})");
        data().Write("cities/Zeebrugge.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/z1", "round/level_data/z2"]})");
        data().Write("cities/Antwerp.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/a1"]})");
        data().Write("cities/Mons.json", R"({"type": "CityLocation", "isStartingCity": true,
            "levelDataPerScoreMilestone": ["round/level_data/m1", "round/level_data/m2"]})");
    }
    // The launch configuration is static and outlives a test. Without this reset, the check that
    // nothing has been launched would depend on which test ran before it.
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(RoundLauncherTest, CitiesComeStartingCityFirstThenByName) {
    EXPECT_EQ(RoundLauncher::CityNames(), (std::vector<std::string>{"Mons", "Antwerp", "Zeebrugge"}));
    EXPECT_EQ(RoundLauncher::StartingCity(), "Mons");
}

TEST_F(RoundLauncherTest, PreparedRoundIsTheStaticLaunchConfigurationWithCargo) {
    auto round = RoundLauncher::RoundOfCity("Mons");
    // Stops the test here on an empty result, since the next line dereferences the optional.
    ASSERT_TRUE(round.has_value());
    // The level is picked by hand, so the checks below can tell that Prepare passes on this very
    // level and marks it as an override.
    auto second = RoundLauncher::Round{round->city, round->city->GetLevelLevelData(1)};
    ASSERT_TRUE(RoundLauncher::Prepare(second));
    const sy::LevelLaunchConfig& config = sy::LevelController::StaticLaunchConfiguration();
    EXPECT_EQ(config.CityLocation()->name(), "Mons");
    EXPECT_EQ(config.GetLevelData(), second.level);
    EXPECT_TRUE(config.didOverrideLevelData());
    EXPECT_TRUE(config.deliveringCargo.has_value());
}

TEST_F(RoundLauncherTest, UnknownCityOrMissingLevelLaunchesNothing) {
    EXPECT_FALSE(RoundLauncher::RoundOfCity("Atlantis").has_value());
    // A round with neither city nor level is refused, and the refusal must leave the static
    // configuration unset.
    EXPECT_FALSE(RoundLauncher::Prepare({}));
    EXPECT_FALSE(sy::LevelController::HasStaticLaunchConfiguration());
}

TEST_F(RoundLauncherTest, FirstStartAnswersComeFromTheSave) {
    // Built before any PlayerProgression exists and kept for the whole test: the same object must
    // turn ready later, so it cannot fix its answer at construction.
    sy::SaveFirstStartState state;
    EXPECT_FALSE(state.IsPlayerProgressionReady());
    // City lookup works without a progression, ignores case and returns the city's own spelling;
    // an unknown name gives an empty string.
    EXPECT_EQ(state.LookupCityFromName("mONS"), "Mons");
    EXPECT_EQ(state.LookupCityFromName("Lille"), "");

    engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
    eng().Frame(1.0 / 60.0);
    ASSERT_TRUE(state.IsPlayerProgressionReady());
    EXPECT_FALSE(state.HasPlayedARound());
    // One round in a single city is enough to turn the answer from false to true.
    sy::PlayerProgression::instance()->activePlayerData()->levelProgress["Mons"].roundsPlayed = 1;
    EXPECT_TRUE(state.HasPlayedARound());
}

}  // namespace
