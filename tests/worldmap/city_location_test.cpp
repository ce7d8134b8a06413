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
#include "round/cargo_test_rows.h"
#include "round/level/level_data.h"
#include "round/level/level_launch_config.h"
#include "support/engine_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"

namespace {

namespace fs = std::filesystem;
using sy::CityLocation;

// Writes its own small level and city files for each test, so the expected paths and day lengths
// can be read off here. Nothing creates a save until a test calls Progress(), which is how the
// tests choose between a city with and without player progress.
class CityLocationTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These levels set no day length, which leaves the city's defaultDayLength of 80 to apply.
        for (const char* level : {"a", "b", "c"})
            data().Write(std::string("round/level_data/") + level + ".json", R"({"type": "LevelData"})");
        // Not listed by Lille, so it serves both as a level foreign to that city and as one with a
        // day of its own.
        data().Write("round/level_data/long.json", R"({"type": "LevelData", "dayLengthOverride": 150})");
        data().Write("cities/Lille.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/a", "round/level_data/b", "round/level_data/c"],
            "defaultDayLength": 80, "maximumDayLength": 140})");
    }
    // EXPECT is used because ASSERT cannot return from a function with a result; it records a
    // failure and carries on, so each caller asserts the pointer again before using it.
    std::shared_ptr<CityLocation> Lille() {
        auto city = CityLocation::LoadCity("Lille");
        EXPECT_NE(city, nullptr);
        return city;
    }
    // Creates the player's save and returns Lille's record in it by reference: what a test writes
    // there is what the city reads on its next call.
    sy::LevelProgress& Progress() {
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        // A frame runs between adding the component and asking for its store, so the component has
        // had an update of the engine to start in.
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
    // The highest level index, not the number of levels: three levels give 2.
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
    // A level that was never loaded from a file belongs to no city, so nothing follows it.
    EXPECT_EQ(city->GetLevelAfter(sy::LevelData{}), nullptr);
    // Level numbers outside the city are clamped into it.
    EXPECT_EQ(city->GetLevelLevelData(-1), first);
    // Compares pointers: 9 is clamped to 2 and must yield the very object that walking the levels
    // reached.
    EXPECT_EQ(city->GetLevelLevelData(9), third);
}

TEST_F(CityLocationTest, WithoutASaveTheFirstLevelPlaysWithTheCitysDay) {
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    // Level a has no dayLengthOverride, so the city's 80 is used.
    EXPECT_FLOAT_EQ(city->daylength(nullptr), 80.0f);
    EXPECT_FLOAT_EQ(city->maximumDayLength(), 140.0f);
    EXPECT_EQ(city->activeSpawnData(), nullptr);  // the level names none
}

TEST_F(CityLocationTest, ALevelThatSetsItsOwnDayWinsOverTheCitys) {
    data().Write("cities/Long.json",
                 R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/long"]})");
    auto city = CityLocation::LoadCity("Long");
    ASSERT_NE(city, nullptr);
    // The level's 150 is taken over the city's default. The file names no maximum either, so that
    // one falls back to the constant.
    EXPECT_FLOAT_EQ(city->daylength(nullptr), 150.0f);
    EXPECT_FLOAT_EQ(city->maximumDayLength(), CityLocation::DEFAULT_MAXIMUM_DAY_LENGTH);
}

TEST_F(CityLocationTest, TheRoundPlaysTheChosenLevelWithinTheUnlockedOnes) {
    sy::LevelProgress& progress = Progress();
    auto city = Lille();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->UnlockedCityLevel(), 0);
    // The vector holds one entry per level that can unlock another, so three levels need two.
    // UnlockedCityLevel() above did the padding, which is what makes indexing entries 0 and 1
    // valid below.
    EXPECT_EQ(progress.cityLevels.size(), 2u);  // padded: the top level keeps no entry

    // Completing level 0 opens level 1. No choice has been made yet, so the level played moves
    // along with it.
    progress.cityLevels[0].complete = true;
    EXPECT_EQ(city->UnlockedCityLevel(), 1);
    EXPECT_EQ(city->activeLevelData()->resourcePath,
              "round/level_data/b");  // the choice follows the unlocked

    progress.selectedCityLevel = 0;
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    // With only level 0 complete the highest open level is 1, so a stored choice of 2 is read as
    // 1.
    progress.selectedCityLevel = 2;  // beyond the unlocked level
    EXPECT_EQ(city->SelectedCityLevel(), 1);

    // Unlocking counts from the highest completed entry and not from the first gap: entry 0 open
    // and entry 1 complete give 1 + 1 = 2. A selection of -1 means no choice, so the round takes
    // that level.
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
    // Both are completed so that all three levels are open and the unlock limit cannot hide the
    // effect of the minimum.
    progress.cityLevels[0].complete = true;
    progress.cityLevels[1].complete = true;
    progress.selectedCityLevel = 0;  // the player picked the easiest level
    EXPECT_EQ(city->GetMinimumAllowedLevel(), 0) << "nothing asks for more without objectives";
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");

    // The objective asks for the second level: the round plays it, the choice stays as it was.
    sy::MapLocationBase::MinimumAllowedLevel() = [](const CityLocation&) { return 1; };
    EXPECT_EQ(city->GetMinimumAllowedLevel(), 1);
    // The higher of choice and minimum is played: 0 against 1 gives 1 here, and 2 against 1 gives
    // 2 below.
    EXPECT_EQ(city->CityLevelForCurrentObjective(), 1);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/b");
    EXPECT_EQ(city->SelectedCityLevel(), 0);
    progress.selectedCityLevel = 2;  // a harder choice than the minimum wins
    EXPECT_EQ(city->CityLevelForCurrentObjective(), 2);
    // The hook is shared by the whole process, so it is emptied again; left in place, it would
    // raise the minimum to 1 in later tests too. The checks after it was set are all EXPECTs, so a
    // failed one still reaches this line.
    sy::MapLocationBase::MinimumAllowedLevel() = {};
}

// Cargo waiting at a city: the order it waits in, the cargo and level its next round plays, and what the
// city's current objective changes of both.
class CityWaitingCargoTest : public CityLocationTest {
  protected:
    // The base SetUp comes first because Lens lists the levels a and b that it writes. PARCEL is
    // the only important cargo and COAL the only one with a level of its own, so WOOD stands for
    // the plain case in the tests below.
    void SetUp() override {
        CityLocationTest::SetUp();
        sy::CargoData parcel = cargo_test::Row("PARCEL", 9);
        parcel.priority = sy::CargoPriority::Important;
        cargo_test::UseRows({cargo_test::Row("COAL", 1), cargo_test::Row("WOOD", 2), parcel});
        data().Write("round/level_data/coal.json", R"({"type": "LevelData", "dayLengthOverride": 45})");
        data().Write("cities/Lens.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/a", "round/level_data/b"], "maxWaitingCargo": 3,
            "levelDataForCargoTypes": [{"cargo": "COAL", "levelData": "round/level_data/coal",
                                        "specialRoundType": "Targets"}]})");
        // Called only to create the save; the Lille record it returns is not needed for Lens.
        Progress();
        city = CityLocation::LoadCity("Lens");
        // A fatal failure in SetUp keeps the test body from running, so the tests use the city
        // without checking it again.
        ASSERT_NE(city, nullptr);
    }
    /// The waiting cargo's keys, first to last.
    std::vector<std::string> Waiting() const {
        // An entry without cargo is listed as "-", so it shows up as a mismatch in the comparison
        // instead of a null dereference.
        std::vector<std::string> keys;
        for (const sy::WaitingPlayableCargo& w : *city->WaitingCargo())
            keys.push_back(w.cargo ? w.cargo->name() : "-");
        return keys;
    }
    std::shared_ptr<CityLocation> city;
};

TEST_F(CityWaitingCargoTest, ImportantCargoWaitsFirstAndOnlyOnce) {
    using Keys = std::vector<std::string>;
    EXPECT_FALSE(city->HasWaitingCargo());
    // WOOD is queued, PARCEL goes ahead of it as important cargo, COAL joins the end and the
    // second PARCEL is dropped. That leaves three entries, equal to maxWaitingCargo.
    for (const char* key : {"WOOD", "PARCEL", "COAL", "PARCEL"})
        city->AddWaitingCargo(sy::cargo::Make(key));
    EXPECT_EQ(Waiting(), (Keys{"PARCEL", "WOOD", "COAL"}));
    EXPECT_TRUE(city->IsAtCargoCapacity());
    // Adding does not enforce the capacity: the list grows to four although the city already
    // reported itself full.
    city->AddWaitingCargo(sy::cargo::Make("WOOD"));  // normal cargo may repeat
    EXPECT_EQ(Waiting(), (Keys{"PARCEL", "WOOD", "COAL", "WOOD"}));
    // Only the important entry goes; the rest keep their order and their repeats.
    city->RemoveImportantCargo();
    EXPECT_EQ(Waiting(), (Keys{"WOOD", "COAL", "WOOD"}));
}

TEST_F(CityWaitingCargoTest, TheFirstWaitingCargoPicksTheLevelItHasOne) {
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    city->AddWaitingCargo(sy::cargo::Make("WOOD"));
    city->AddWaitingCargo(sy::cargo::Make("COAL"));
    EXPECT_EQ(city->GetCurrentCargoBasedLevelData(), nullptr) << "wood is first and has no level";
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/a");
    EXPECT_EQ(city->GetNextCargoSpecialRoundType(), sy::LevelData::SpecialRound::None);

    // WaitingCargo() gives access to the live list, so erasing here changes what the city answers
    // next: COAL moves to the front and its level takes over.
    city->WaitingCargo()->erase(city->WaitingCargo()->begin());  // the wood round was played
    ASSERT_NE(city->GetCurrentCargoBasedLevelData(), nullptr);
    EXPECT_EQ(city->activeLevelData()->resourcePath, "round/level_data/coal");
    // The cargo's level stands in for the city's numbered ones as well: index 1 would otherwise be
    // level b.
    EXPECT_EQ(city->GetLevelLevelData(1)->resourcePath, "round/level_data/coal");
    EXPECT_FLOAT_EQ(city->daylength(nullptr), 45.0f);
    EXPECT_EQ(city->GetNextCargoSpecialRoundType(), sy::LevelData::SpecialRound::Targets);

    // An objective that plays its own level and keeps the cargo holds the delivery back.
    sy::CityCargoObjective ownLevel;
    // COAL is still first in the list, yet both the delivery and its level are withheld for this
    // objective.
    ownLevel.preventsCargo = true;
    EXPECT_EQ(city->GetCargoDelivery(&ownLevel), nullptr);
    EXPECT_EQ(city->GetCurrentCargoBasedLevelData(&ownLevel), nullptr);
}

// One objective and the outcome of setting up a round with WOOD already waiting. The first field
// also becomes the test's name; the last is the key of the cargo the round carries, which need not
// be the first one waiting.
struct ObjectiveCargoCase {
    const char* what;
    bool singleAttempt;
    bool attempted;
    bool preventsCargo;
    std::vector<std::string> waiting;  // after the round's cargo is set up
    const char* delivered;
};

class ObjectiveCargoTest : public CityWaitingCargoTest,
                           public ::testing::WithParamInterface<ObjectiveCargoCase> {};

TEST_P(ObjectiveCargoTest, SetsTheRoundsCargo) {
    const ObjectiveCargoCase& c = GetParam();
    // WOOD waits beforehand, so each case shows whether the objective's PARCEL is put ahead of it
    // or left out.
    city->AddWaitingCargo(sy::cargo::Make("WOOD"));
    sy::CityCargoObjective objective;
    objective.customCargo = sy::cargo::Make("PARCEL");
    objective.singleAttempt = c.singleAttempt;
    objective.attempted = c.attempted;
    objective.preventsCargo = c.preventsCargo;
    sy::LevelLaunchConfig config;
    city->SetupNextRoundCargo(config, &objective);
    EXPECT_EQ(Waiting(), c.waiting);
    // Has to be fatal, since the next line dereferences the delivery.
    ASSERT_TRUE(config.hasCargo());
    EXPECT_EQ(config.deliveringCargo->cargo->name(), c.delivered);
    // Setting up again (the map and then the loading round both do) changes nothing.
    city->SetupNextRoundCargo(config, &objective);
    EXPECT_EQ(Waiting(), c.waiting);
}

// The custom cargo is left out only when a single attempt has been used up: attempted alone, as in
// the first case, does not stop it. In the last case PARCEL is still queued ahead of WOOD, but
// preventsCargo keeps it off the round.
INSTANTIATE_TEST_SUITE_P(
    Objectives, ObjectiveCargoTest,
    ::testing::Values(
        ObjectiveCargoCase{"repeatable", false, true, false, {"PARCEL", "WOOD"}, "PARCEL"},
        ObjectiveCargoCase{"single attempt not tried", true, false, false, {"PARCEL", "WOOD"}, "PARCEL"},
        ObjectiveCargoCase{"single attempt tried", true, true, false, {"WOOD"}, "WOOD"},
        // The objective's own level without cargo: the waiting cargo stays, the round carries the default.
        ObjectiveCargoCase{"own level", false, false, true, {"PARCEL", "WOOD"}, "CARGO_COAL"}),
    [](const ::testing::TestParamInfo<ObjectiveCargoCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "own
        // level" becomes "own_level".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(CityWaitingCargoTest, WithoutAnObjectiveImportantCargoLeavesAndTheDefaultRides) {
    city->AddWaitingCargo(sy::cargo::Make("PARCEL"));
    sy::LevelLaunchConfig config;
    // Without an objective the PARCEL is removed and not delivered. The list is then empty, yet
    // the round still gets a cargo, the default one.
    city->SetupNextRoundCargo(config, nullptr);
    EXPECT_TRUE(Waiting().empty());
    ASSERT_TRUE(config.hasCargo());
    EXPECT_EQ(config.deliveringCargo->cargo->name(), CityLocation::DefaultCargo().name());
}

// A city file's text and the words its refusal must log: usually the path of the offending field,
// or the level's path where the file it names does not exist.
struct BrokenCity {
    const char* text;
    const char* field;
};

class BrokenCityTest : public CityLocationTest, public ::testing::WithParamInterface<BrokenCity> {};

TEST_P(BrokenCityTest, IsRefusedWithTheFieldNamed) {
    data().Write("cities/Broken.json", GetParam().text);
    // Has to exist before the load to collect what the load logs.
    engine::LogCapture log;
    EXPECT_EQ(CityLocation::LoadCity("Broken"), nullptr);
    // These cases have no name generator and are only numbered, so the field is printed to tell
    // which one failed.
    EXPECT_TRUE(log.Contains("Broken.json")) << GetParam().field;
    EXPECT_TRUE(log.Contains(GetParam().field)) << GetParam().field;
}

// Apart from the fault under test the entries are valid, and the levels a and b exist through the
// fixture, so the refusal can be pinned to one field. Indexes in the logged path count from 0: the
// empty second level is levelDataPerScoreMilestone[1].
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
                   "maximumDayLength"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a"],
                       "levelDataForCargoTypes": [{"levelData": "round/level_data/b"}]})",
                   "levelDataForCargoTypes[0].cargo"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a"],
                       "levelDataForCargoTypes": [{"cargo": "COAL", "levelData": "round/level_data/z"}]})",
                   "levelDataForCargoTypes[0].levelData"},
        BrokenCity{R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/a"],
                       "levelDataForCargoTypes": [{"cargo": "COAL", "levelData": "round/level_data/b",
                                                   "specialRoundType": "Race"}]})",
                   "levelDataForCargoTypes[0].specialRoundType"}));

// The shipped cities: each loads, has at least three levels, and every level loads in its order.
TEST(ShippedCities, EveryCityLoadsWithItsLevelsInOrder) {
    // Runs its own engine on the shipped data directory instead of the fixture's written files.
    engine::EngineConfig config;
    config.dataDir = SWITCHYARD_DATA_DIR;
    engine::Engine eng(config);
    int cities = 0;
    bool mons = false;
    for (const auto& entry : fs::directory_iterator(fs::path(SWITCHYARD_DATA_DIR) / "cities")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        // Adds the city's name to each failure reported in this pass of the loop.
        SCOPED_TRACE(name);
        // Made anew for each city, so the error count at the end of the pass belongs to that city
        // alone.
        engine::LogCapture log;
        auto city = CityLocation::LoadCity(name);
        ASSERT_NE(city, nullptr);
        EXPECT_GE(city->MaxLevel(), 2);
        auto level = city->GetLevelLevelData(0);
        // Index and level advance together, so after MaxLevel() + 1 steps the walk must have run
        // off the end and left null. A path listed twice would fail here, as one level cannot
        // report two indexes.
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
    // Without these two checks an empty or wrong directory would pass, because the loop would have
    // nothing to test.
    EXPECT_GE(cities, 4);
    EXPECT_TRUE(mons);
}

}  // namespace
