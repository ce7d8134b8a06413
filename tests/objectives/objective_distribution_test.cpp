// The main distributor on a fake clock: nothing opens before generation starts and its delay ends, then
// the missing slots open (all at once after the fill time, one per interval before it), never more than
// the connected cities; days are whole local calendar dates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "objectives/objective_distributor_data.h"
#include "objectives_fixture.h"
#include "playerdata/ab/ab_testing_controller.h"

namespace {

using namespace objectives_test;
using sy::objectives::ObjectiveDistributorData;

class DistributionTest : public ObjectivesTest {
  protected:
    void SetUp() override {
        ObjectivesTest::SetUp();
        distributor.cities = cities;
        distributor.hasLevellingList = [](const sy::CityLocation&) { return true; };
        distributor.hasRunOutOfObjectives = [](const sy::CityLocation&) { return false; };
        distributor.normalGenerationData.minutesBetweenNewObjective = sy::FloatRange(10.0f, 10.0f);
    }
    void Connect(std::initializer_list<const char*> names) {
        for (const char* name : names)
            City(name)->SetConnectedToNetwork(true);
    }
    int Slots() { return static_cast<int>(data().objectives.size()); }
    int Ask() {
        return static_cast<int>(distributor.GetLatestLocationsThatShouldHaveObjectives(Now()).size());
    }
    sy::ObjectiveDistributorSaveData& data() { return save().ObjectiveSaveData(); }

    ObjectiveDistributorData distributor;
};

TEST_F(DistributionTest, NothingOpensOverTimeWhileGenerationIsOff) {
    Connect({"Bruges", "Paris"});
    Advance(60 * 24);
    EXPECT_EQ(Ask(), 0);
    distributor.EnsureObjectiveIsAvailableIn(*City("Mons"));
    EXPECT_EQ(Slots(), 1);
}

TEST_F(DistributionTest, AfterTheStartDelayEveryMissingSlotOpensAtOnce) {
    Connect({"Bruges", "Paris", "Amsterdam"});  // four cities with Mons, three slots at most
    ASSERT_TRUE(distributor.EnableObjectiveGeneration());
    EXPECT_FALSE(distributor.EnableObjectiveGeneration());
    EXPECT_EQ(data().nextUpdateTime, Now() + std::chrono::minutes(120));
    Advance(119);
    EXPECT_EQ(Ask(), 0);
    EXPECT_FALSE(distributor.AreNewObjectivesReady());
    Advance(1);
    EXPECT_TRUE(distributor.AreNewObjectivesReady());
    EXPECT_EQ(Ask(), 3);
    EXPECT_TRUE(distributor.AreObjectivesFull());
    EXPECT_EQ(data().numberOfObjectivesGeneratedToday, 3);
    // Both times are worked out from the slots there were before this opening.
    EXPECT_EQ(data().nextUpdateTime, Now() + std::chrono::minutes(10));
    EXPECT_EQ(data().utcTimeObjectivesWillBeFull, Now() + std::chrono::minutes(30));
}

TEST_F(DistributionTest, NoMoreSlotsThanConnectedCities) {
    Connect({"Bruges"});
    distributor.EnableObjectiveGeneration();
    Advance(121);
    EXPECT_EQ(Ask(), 2);
    EXPECT_TRUE(distributor.AreObjectivesFull());  // two connected cities: full at two
    Advance(600);
    EXPECT_EQ(Ask(), 2);
}

TEST_F(DistributionTest, BeforeTheFillTimeOneSlotOpensPerIntervalPassed) {
    Connect({"Bruges", "Paris", "Amsterdam"});
    distributor.EnableObjectiveGeneration();
    Advance(121);
    ASSERT_EQ(Ask(), 3);
    // Two slots freed: the next ones come one interval apart, the fill time after both.
    data().objectives.resize(1);
    data().utcTimeObjectivesWillBeFull = Now() + std::chrono::minutes(25);
    data().nextUpdateTime = Now() + std::chrono::minutes(5);
    Advance(5);
    EXPECT_EQ(Ask(), 1);  // exactly at the next update time: the strict test counts no interval
    Advance(1);
    EXPECT_EQ(Ask(), 2);
    EXPECT_EQ(data().nextUpdateTime, Now() + std::chrono::minutes(9));
    Advance(9.5);
    EXPECT_EQ(Ask(), 3);
}

TEST_F(DistributionTest, SpawningNowOpensOneSlotOrAllMissingOnes) {
    Connect({"Bruges", "Paris", "Amsterdam"});
    distributor.EnableObjectiveGeneration();
    data().utcTimeObjectivesWillBeFull = Now() + std::chrono::hours(10);
    distributor.SpawnNewObjectivesNow(1);
    EXPECT_EQ(Ask(), 1);
    distributor.SpawnNewObjectivesNow(2);
    EXPECT_EQ(Ask(), 3);
}

TEST_F(DistributionTest, TheDaysCountIsKeptPerLocalCalendarDate) {
    sy::ObjectiveDistributorSaveData record;
    record.lastDayObjectivesOpenedUTC = Now();
    record.numberOfObjectivesGeneratedToday = 4;
    struct Case {
        const char* name;
        sy::TimeSpan later;
        int today;
    };
    const std::vector<Case> cases{{"an hour later", std::chrono::hours(1), 4},
                                  {"the next day", std::chrono::hours(24), 0},
                                  {"the same day and month a year later", std::chrono::hours(24 * 365), 0},
                                  {"a year and a day later", std::chrono::hours(24 * 366), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ObjectiveDistributorData::GetNumObjectivesOpenedToday(record, Now() + c.later), c.today)
            << c.name;
    // Recording restarts the count on a new day and adds on the same day.
    record.lastDayObjectivesOpenedUTC = Now() - std::chrono::hours(24 * 365);
    ObjectiveDistributorData::RecordObjectivesOpened(record, 2);
    EXPECT_EQ(record.numberOfObjectivesGeneratedToday, 2);
    ObjectiveDistributorData::RecordObjectivesOpened(record, 1);
    EXPECT_EQ(record.numberOfObjectivesGeneratedToday, 3);
}

TEST_F(DistributionTest, ThePreviewIsKeptWhileNoSlotExistsAndTakenByTheFirstSlot) {
    Connect({"Bruges"});
    distributor.EnableObjectiveGeneration();
    const auto preview = distributor.GetNextObjectiveLocation();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(distributor.GetNextObjectiveLocation(), preview);
    Advance(121);
    ASSERT_EQ(Ask(), 2);
    EXPECT_EQ(data().objectives.front().coord, preview->coordinate);
    EXPECT_EQ(distributor.GetNextObjectiveLocation(), nullptr);
}

TEST_F(DistributionTest, SlotsAtCitiesWithoutAListAreDroppedAndFreeingAMissingSlotIsReported) {
    data().objectives = {{City("Bruges")->coordinate, true}, {{0, 0}, false}};
    EXPECT_EQ(distributor.GetActiveOpenLocations().size(), 1u);
    engine::LogCapture log;
    distributor.RemoveObjectiveAtLocation(*City("Paris"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cant remove objective Paris because that city is not open"),
              1);
    EXPECT_EQ(Slots(), 1);
}

TEST_F(DistributionTest, TheWaitIsClampedToTheLongestIntervalsOfAllSlots) {
    distributor.normalGenerationData.minutesBetweenNewObjective = sy::FloatRange(5.0f, 20.0f);
    data().nextUpdateTime = Now() + std::chrono::hours(5);
    distributor.ClampObjectiveGenerationTime();
    EXPECT_EQ(data().nextUpdateTime, Now() + std::chrono::minutes(60));
}

}  // namespace

namespace {

// The A/B tuning: a player in the asset's group gets the A/B intervals, chosen once; a player in another
// group, or a game without the A/B controller, the normal ones; an unknown group name is logged.
TEST_F(DistributionTest, TheABGroupPicksItsTuningOnceAndOthersKeepTheNormalOne) {
    engine::LogCapture log;
    const nlohmann::json j = nlohmann::json::parse(R"({
        "normalGenerationData": {"minutesBetweenNewObjective": [5, 110]},
        "groupForSpecialData": {"group": "FreeGiftPack_B"},
        "abTestGenerationData": {"maxObjectivesActive": 4, "minutesBetweenNewObjective": [5, 40]}
    })");
    struct Case {
        const char* what;
        bool controller;
        sy::ABGroup player;
        float most;
        int slots;
    };
    const Case cases[] = {
        {"in the group", true, sy::ABGroup::FreeGiftPack_B, 40.0f, 4},
        {"another group", true, sy::ABGroup::FreeGiftPack_A, 110.0f, 3},
        {"no controller", false, sy::ABGroup::FreeGiftPack_B, 110.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& go = engine::GameObject::Create("ABTesting");
        if (c.controller)
            go.AddComponent<sy::ABTestingController>().enabledGroups = {sy::ABGroup::FreeGiftPack_B};
        save().abGroup = c.player;
        ObjectiveDistributorData asset;
        asset.Read(engine::FieldReader(j, "ObjectiveDistribution.json"));
        EXPECT_FLOAT_EQ(asset.ActiveData().minutesBetweenNewObjective.Max(), c.most);
        EXPECT_EQ(asset.maxObjectivesActive(), c.slots);
        save().abGroup = sy::ABGroup::Unassigned;  // chosen once: a later change shows only in a new load
        EXPECT_EQ(asset.maxObjectivesActive(), c.slots);
        engine::DestroyImmediate(&go);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const nlohmann::json unknown = nlohmann::json::parse(R"({"groupForSpecialData": {"group": "Tuesday"}})");
    ObjectiveDistributorData asset;
    asset.Read(engine::FieldReader(unknown, "ObjectiveDistribution.json"));
    EXPECT_EQ(asset.groupForSpecialData.group, sy::ABGroup::Unassigned);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "ObjectiveDistribution.json: field groupForSpecialData.group"), 1);
}

}  // namespace
