// The import of objective tables: names resolve to cities and rewards, defaults fill empty cells, and a
// row is refused with its file and row named when its id is taken by any list, its description uses a
// placeholder past the description's values, or nothing measures its kind. A name that does not parse
// stops the import and keeps the earlier rows.
#include <gtest/gtest.h>

#include <optional>

#include "core/data/csv_data_table.h"
#include "economy/shop/reward_item.h"
#include "objectives/city_objective_descriptions.h"
#include "objectives_fixture.h"
#include "round/level/level_data.h"
#include "ui/localisation/language/language.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace objectives_test;
using sy::objectives::ObjectiveImportContext;
using sy::objectives::ObjectivesList;

// The import tests write table rows as CSV text, run them through a list's ProcessCSV with one
// shared import context, then check which rows the list holds and what the log says. Ids used in
// one import stay taken for the next in the same test, so the order of imports matters. The last
// test needs no table and calls the special train check on rows built in code. The header has nine
// columns and ends in a newline, so rows are appended directly; the first cell of a row is only a
// label.
const char* HEADER =
    "**Objectives,ObjectiveID,ObjectiveType,HostLocation,X,Y,TargetLocation(C),Reward,FlavourText\n";

// The context holds plain pointers to the cities, the descriptions and usedIds, so those members
// have to live as long as an import may run. GoogleTest builds a new fixture for each test, so the
// ids taken in one test are free again in the next.
class ImportTest : public ObjectivesTest {
  protected:
    // The base set-up comes first because it loads the cities whose pointer goes into the context.
    void SetUp() override {
        ObjectivesTest::SetUp();
        descriptions = sy::objectives::CityObjectiveDescriptions::Load();
        ASSERT_NE(descriptions, nullptr);
        context = ObjectiveImportContext{cities.get(), descriptions.get(), &usedIds};
        auto english = std::make_shared<sy::Language>();
        english->language = sy::LanguageId::English;
        // A row with an empty FlavourText is described under its kind's name, so the kinds
        // imported below have their texts here. Test_Bad_Placeholder is present but asks for {8},
        // while No_Such_Key is left out on purpose: the two failures are different.
        for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"SCORE_X_IN_ROUND", "Score {0} at {2}"},
                 {"FINISH_FULL_DAY", "A whole day at {2}"},
                 {"GBL_SCORE_X_IN_C_IN_ROUND", "Score {0} at {3}"},
                 {"GBL_BUY_TILE_PACK", "Buy tiles"},
                 {"RECEIVE_X_TOTAL_FREIGHT", "Receive {0} at {2}"},
                 {"RECEIVE_X_TOTAL_FREIGHT_FROM_C_", "Receive {0} at {2} from {3}"},
                 {"Test_Bad_Placeholder", "Score {0} in {8} rounds"}})
            english->Add(k, v);
        localisation = std::make_shared<sy::Localisation>();
        localisation->enabledLanguages = {sy::LanguageId::English};
        localisation->languages.languages = {english};
        localisation->languages.SetLang(sy::LanguageId::English);
        // This replaces the localisation for the whole process, which is why TearDown clears it
        // again before the engine goes down.
        sy::Localisation::SetCurrentForTest(localisation);
    }
    void TearDown() override {
        sy::Localisation::SetCurrentForTest(nullptr);
        ObjectivesTest::TearDown();
    }
    // An empty city makes the global list, any other name a city list. The returned list holds
    // just the accepted rows, so a test compares its size with the rows it wrote.
    std::shared_ptr<ObjectivesList> Import(const std::string& rows, const std::string& city,
                                           const std::string& file) {
        auto list = List({}, city);
        // The file name has to be set before the import, since the error messages quote it, also
        // when a later table reuses the id.
        list->table = file;
        list->ProcessCSV(sy::CSVDataTable(std::string(HEADER) + rows, false), context);
        return list;
    }
    std::shared_ptr<const sy::objectives::CityObjectiveDescriptions> descriptions;
    std::map<int, std::string> usedIds;
    ObjectiveImportContext context;
    std::shared_ptr<sy::Localisation> localisation;
};

TEST_F(ImportTest, RowsTakeTheirNamesAndDefaults) {
    const auto list = Import(
        "a,26,score_x_in_round,Paris,300,,Bruges,Container,\n"
        "b,27,FINISH_FULL_DAY,,,,,,\n",
        "Mons", "objectives/Test.csv");
    ASSERT_EQ(list->objectiveData.size(), 2u);
    const CityObjectiveData& row = list->objectiveData[0];
    // The save key is the id in upper-case hexadecimal: 26 is 1 * 16 + 10, hence "1A".
    EXPECT_EQ(row.SaveKey(), "1A");
    EXPECT_EQ(row.objective, ObjectiveType::SCORE_X_IN_ROUND);
    EXPECT_EQ(row.fromLocation, City("Mons"));  // a city list ignores the host column
    EXPECT_EQ(row.targetLocation, City("Bruges"));
    EXPECT_EQ(row.X, 300);
    ASSERT_NE(row.reward, nullptr);
    EXPECT_EQ(row.reward->resourcePath, "economy/rewards/container_box");
    // The second row leaves X and the reward empty, which gives 0 and a null reward and not an
    // error.
    EXPECT_EQ(list->objectiveData[1].X, 0);
    EXPECT_EQ(list->objectiveData[1].reward, nullptr);
    // The default depends on the kind: an empty X means one shipment here, but 0 for the train
    // deliveries below.
    EXPECT_EQ(ObjectivesList::DefaultXForObjectiveType(ObjectiveType::GBL_SHIP_FROM_C1_TO_C2), 1);
    EXPECT_EQ(ObjectivesList::DefaultXForObjectiveType(ObjectiveType::DELIVER_X_TRAINS_IN_ROUND), 0);
}

// With no home city on the list, the host column decides: the same "Paris" that a city list
// ignores becomes fromLocation here.
TEST_F(ImportTest, TheGlobalListTakesItsHostFromTheTable) {
    const auto list =
        Import("a,40,GBL_SCORE_X_IN_C_IN_ROUND,Paris,300,,Bruges,,\n", "", "objectives/Global.csv");
    ASSERT_EQ(list->objectiveData.size(), 1u);
    EXPECT_EQ(list->objectiveData[0].fromLocation, City("Paris"));
}

TEST_F(ImportTest, RefusedRowsAreNamedByFileAndRow) {
    // The capture starts before the first import, so the counts below cover both tables.
    engine::LogCapture log;
    Import("a,1,FINISH_FULL_DAY,,,,,,\n", "Mons", "objectives/Mons.csv");
    const auto second = Import(
        "a,2,FINISH_FULL_DAY,,,,,,\n"
        "b,1,SCORE_X_IN_ROUND,,10,,,,\n"
        "c,3,SCORE_X_IN_ROUND,,10,,,,Test_Bad_Placeholder\n"
        "d,4,GBL_BUY_TILE_PACK,,,,,,\n"
        "e,5,SCORE_X_IN_ROUND,,10,,,,No_Such_Key\n"
        "f,6,SCORE_X_IN_ROUND,,10,,,,\n",
        "Bruges", "objectives/Bruges.csv");
    // Six rows less three refused: row 1 repeats id 1, row 2 asks for {8} and row 4 names an
    // unknown text. Rows are counted from 0 below the header, and a refused row does not stop
    // those after it.
    ASSERT_EQ(second->objectiveData.size(), 3u);
    EXPECT_EQ(second->objectiveData[0].uniqueId, 2);
    EXPECT_EQ(second->objectiveData[1].uniqueId, 4);  // every kind is measured now
    EXPECT_EQ(second->objectiveData[2].uniqueId, 6);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "objectives/Bruges.csv row 1: objective id 1 is used already by objectives/Mons.csv row 0"),
        1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "objectives/Bruges.csv row 2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "{8}"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no calculator"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid localisation string [No_Such_Key]"), 1);
}

// The two receive kinds parse as tables name them, in either spelling ("RECIEVE_…" as first written).
TEST_F(ImportTest, TheReceiveKindsParseInBothSpellings) {
    // The four ids differ so that no row is refused as a duplicate; the last row is in lower case,
    // as kinds are matched without regard to case.
    const auto list = Import(
        "a,30,RECIEVE_X_TOTAL_FREIGHT,,3,,,,\n"
        "b,31,RECIEVE_X_TOTAL_FREIGHT_FROM_C_,,2,,Bruges,,\n"
        "c,32,RECEIVE_X_TOTAL_FREIGHT,,3,,,,\n"
        "d,33,receive_x_total_freight_from_c_,,2,,Bruges,,\n",
        "Mons", "objectives/Mons.csv");
    ASSERT_EQ(list->objectiveData.size(), 4u);
    EXPECT_EQ(list->objectiveData[0].objective, ObjectiveType::RECEIVE_X_TOTAL_FREIGHT);
    EXPECT_EQ(list->objectiveData[1].objective, ObjectiveType::RECEIVE_X_TOTAL_FREIGHT_FROM_C_);
    EXPECT_EQ(list->objectiveData[2].objective, ObjectiveType::RECEIVE_X_TOTAL_FREIGHT);
    EXPECT_EQ(list->objectiveData[3].objective, ObjectiveType::RECEIVE_X_TOTAL_FREIGHT_FROM_C_);
    EXPECT_EQ(sy::objectives::Name(ObjectiveType::RECEIVE_X_TOTAL_FREIGHT), "RECEIVE_X_TOTAL_FREIGHT")
        << "the description key keeps the mended spelling";
}

TEST_F(ImportTest, ANameThatDoesNotParseStopsTheImportAndKeepsTheRows) {
    auto list = Import("a,1,FINISH_FULL_DAY,,,,,,\n", "Mons", "objectives/Mons.csv");
    // Capturing begins after the good import, so only the second table's messages are counted.
    engine::LogCapture log;
    list->ProcessCSV(
        sy::CSVDataTable(std::string(HEADER) + "a,2,FINISH_FULL_DAY,,,,,,\nb,3,NOT_A_KIND,,,,,,\n", false),
        context);
    // Id 2 is missing although its own row is valid and comes before the bad one: a table with a
    // name that does not parse adds none of its rows, whereas a refused row costs only itself.
    ASSERT_EQ(list->objectiveData.size(), 1u);
    EXPECT_EQ(list->objectiveData[0].uniqueId, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "objectives/Mons.csv row 1, column \"ObjectiveType\""), 1);
}

}  // namespace

namespace {

// The level runs a single train, trains/starred, and ValidateSpecialTrain returns the problem as
// text, or nullopt when the row may stay.
TEST_F(ImportTest, ASpecialTrainRowNeedsATrainThatRunsInItsRound) {
    auto level = std::make_shared<sy::LevelData>();
    level->name = "only_starred";
    level->defaultTrains.push_back({});
    level->defaultTrains.back().trainType = "trains/starred";
    struct Case {
        const char* what;
        sy::objectives::ObjectiveType type;
        const char* asset;
        bool ownLevel;
        std::optional<std::string> problem;
    };
    using T = sy::objectives::ObjectiveType;
    // The asset is looked at before the level: an empty or unknown path gives the same "NOT a
    // TRAIN" text, and only a real train is compared with the level's trains. The last case has an
    // empty asset too, yet passes because its kind is not about special trains.
    const Case cases[] = {
        {"no asset", T::DELIVER_X_SPECIAL_TRAINS_IN_ROUND, "", true, "Scriptable Object is NOT a TRAIN"},
        {"a missing asset", T::DELIVER_TOTAL_X_SPECIAL_TRAINS, "trains/none_such", true,
         "Scriptable Object is NOT a TRAIN"},
        {"a train the round has not", T::DELIVER_TOTAL_X_SPECIAL_TRAINS, "trains/basic", true,
         "Train trains/basic is not in LevelData only_starred"},
        {"the round's own train", T::DELIVER_X_SPECIAL_TRAINS_IN_ROUND, "trains/starred", true, std::nullopt},
        {"another kind never asks", T::SCORE_X_IN_ROUND, "", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sy::objectives::CityObjectiveData row;
        row.objective = c.type;
        row.scriptableObject = c.asset;
        // The override supplies the trains to compare with, and its name is the one quoted in the
        // message.
        if (c.ownLevel) row.levelDataOverride = level;
        EXPECT_EQ(ObjectivesList::ValidateSpecialTrain(row), c.problem);
    }
}

}  // namespace
