// A city's levels in order, the level a round plays there (from the save's progress when there is one), the
// level after a given one, the day of its rounds, and refused city files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "round/level/level_data.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"

namespace {

namespace fs = std::filesystem;
using sy::CityLocation;

class CityLocationTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* level : {"a", "b", "c"})
            data().Write(std::string("round/level_data/") + level + ".json", R"({"type": "LevelData"})");
        data().Write("round/level_data/long.json", R"({"type": "LevelData", "dayLengthOverride": 150})");
        data().Write("cities/Lille.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/a", "round/level_data/b", "round/level_data/c"],
            "defaultDayLength": 80, "maximumDayLength": 140})");
    }
    std::shared_ptr<CityLocation> Lille() {
        auto city = CityLocation::LoadCity("Lille");
        EXPECT_NE(city, nullptr);
        return city;
    }
    sy::LevelProgress& Progress() {
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        sy::PlayerDataStore* save = sy::PlayerProgression::instance()->activePlayerData();
        EXPECT_NE(save, nullptr);
        return save->GetLocationProgressFromCityName("Lille");
    }
};

TEST_F(CityLocationTest, LevelsFollowOneAnotherAndTheLastHasNoneAfterIt) {
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->name(), "Lille");
    EXPECT_EQ(city->MaxLevel(), 2);
    auto first = city->GetLevelLevelData(0);
    ASSERT_NE(first, nullptr);
    auto second = city->GetLevelAfter(*first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->resourcePath, "round/level_data/b");
    auto third = city->GetLevelAfter(*second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->resourcePath, "round/level_data/c");
    EXPECT_EQ(city->GetLevelAfter(*third), nullptr);
    // A copy of a level (a round keeps its own) is still known by its path; another city's level is not.
    EXPECT_EQ(city->LevelIndexOf(sy::LevelData(*second)), 1);
    EXPECT_EQ(city->LevelIndexOf(*engine::Resources::Load<sy::LevelData>("round/level_data/long")), -1);
    EXPECT_EQ(city->GetLevelAfter(sy::LevelData{}), nullptr);
    // Level numbers outside the city are clamped into it.
    EXPECT_EQ(city->GetLevelLevelData(-1), first);
    EXPECT_EQ(city->GetLevelLevelData(9), third);
}

TEST_F(CityLocationTest, WithoutASaveTheFirstLevelPlaysWithTheCitysDay) {
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    EXPECT_FLOAT_EQ(city->daylength(), 80.0f);
    EXPECT_FLOAT_EQ(city->maximumDayLength(), 140.0f);
    EXPECT_EQ(city->activeSpawnData(), nullptr);  // the level names none
}

TEST_F(CityLocationTest, ALevelThatSetsItsOwnDayWinsOverTheCitys) {
    data().Write("cities/Long.json",
                 R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/long"]})");
    auto city = CityLocation::LoadCity("Long");
    ASSERT_NE(city, nullptr);
    EXPECT_FLOAT_EQ(city->daylength(), 150.0f);
    EXPECT_FLOAT_EQ(city->maximumDayLength(), CityLocation::DEFAULT_MAXIMUM_DAY_LENGTH);
}

TEST_F(CityLocationTest, TheRoundPlaysTheChosenLevelWithinTheUnlockedOnes) {
    sy::LevelProgress& progress = Progress();
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->UnlockedCityLevel(), 0);
    EXPECT_EQ(progress.cityLevels.size(), 2u);  // padded: the top level keeps no entry

    progress.cityLevels[0].complete = true;
    EXPECT_EQ(city->UnlockedCityLevel(), 1);
    EXPECT_EQ(city->activeLevelData()->resourcePath,
              "round/level_data/b");  // the choice follows the unlocked

    progress.selectedCityLevel = 0;
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    progress.selectedCityLevel = 2;  // beyond the unlocked level
    EXPECT_EQ(city->SelectedCityLevel(), 1);

    progress.cityLevels[0].complete = false;
    progress.cityLevels[1].complete = true;  // only the second complete: the third is open
    progress.selectedCityLevel = -1;
    EXPECT_EQ(city->CityLevelForCurrentObjective(), 2);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/c");
}

TEST_F(CityLocationTest, TheCurrentObjectivesMinimumRaisesTheLevelPlayed) {
    sy::LevelProgress& progress = Progress();
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->UnlockedCityLevel(), 0);  // reading the record pads it to the city's levels
    ASSERT_EQ(progress.cityLevels.size(), 2u);
    progress.cityLevels[0].complete = true;
    progress.cityLevels[1].complete = true;
    progress.selectedCityLevel = 0;  // the player picked the easiest level
    EXPECT_EQ(city->GetMinimumAllowedLevel(), 0) << "nothing asks for more without objectives";
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");

    // The objective asks for the second level: the round plays it, the choice stays as it was.
    sy::MapLocationBase::MinimumAllowedLevel() = [](const CityLocation&) { return 1; };
    EXPECT_EQ(city->GetMinimumAllowedLevel(), 1);
    EXPECT_EQ(city->CityLevelForCurrentObjective(), 1);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/b");
    EXPECT_EQ(city->SelectedCityLevel(), 0);
    progress.selectedCityLevel = 2;  // a harder choice than the minimum wins
    EXPECT_EQ(city->CityLevelForCurrentObjective(), 2);
    sy::MapLocationBase::MinimumAllowedLevel() = {};
}

struct BrokenCity {
    const char* text;
    const char* field;
};

class BrokenCityTest : public CityLocationTest, public ::testing::WithParamInterface<BrokenCity> {};

TEST_P(BrokenCityTest, IsRefusedWithTheFieldNamed) {
    data().Write("cities/Broken.json", GetParam().text);
    engine::LogCapture log;
    EXPECT_EQ(CityLocation::LoadCity("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json")) << GetParam().field;
    EXPECT_TRUE(log.Contains(GetParam().field)) << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(
    CityFiles, BrokenCityTest,
    ::testing::Values(
        BrokenCity{R"({"type": "CityLocation"})", "levelDataPerScoreMilestone"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": []})",
                   "levelDataPerScoreMilestone"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a", ""]})",
                   "levelDataPerScoreMilestone[1]"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/nowhere"]})",
                   "round/level_data/nowhere"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a"],
                       "defaultDayLength": 0})",
                   "defaultDayLength"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a"],
                       "maximumDayLength": -5})",
                   "maximumDayLength"}));

// The shipped cities: each loads, has at least three levels, and every level loads in its order.
TEST(ShippedCities, EveryCityLoadsWithItsLevelsInOrder) {
    engine::EngineConfig config;
    config.dataDir = SWITCHYARD_DATA_DIR;
    engine::Engine eng(config);
    int cities = 0;
    bool mons = false;
    for (const auto& entry : fs::directory_iterator(fs::path(SWITCHYARD_DATA_DIR) / "cities")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        engine::LogCapture log;
        auto city = CityLocation::LoadCity(name);
        ASSERT_NE(city, nullptr);
        EXPECT_GE(city->MaxLevel(), 2);
        auto level = city->GetLevelLevelData(0);
        for (int i = 0; i <= city->MaxLevel(); ++i) {
            ASSERT_NE(level, nullptr) << "level " << i;
            EXPECT_EQ(city->LevelIndexOf(*level), i);
            level = city->GetLevelAfter(*level);
        }
        EXPECT_EQ(level, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        mons = mons || name == "Mons";
        ++cities;
    }
    EXPECT_GE(cities, 4);
    EXPECT_TRUE(mons);
}

}  // namespace
