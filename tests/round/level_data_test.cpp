/*
 * Checks how level data is read from JSON and how it then answers questions about day length,
 * tutorials, scores and its world. Tests of reading parse text directly or write a file into the
 * fixture's data folder and load it by reference; tests of the rules mostly fill in a level in
 * memory. What a level asks of the rest of the game comes in through small doubles, and a null
 * pointer stands for a service that is absent. The resource cache is shared between tests, so the
 * fixture clears it after each one.
 */
#include "round/level/level_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "round/level/level_data_with_ab_changes.h"
#include "round_doubles.h"
#include "support/engine_fixture.h"
#include "track/world/level_world_data.h"

using namespace round_test;
using sy::LevelData;

namespace {

// Takes a path relative to the source tree. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives null both when nothing could be parsed and when the asset is of another type, so callers
// assert on the result before using it. The file name is only a label for the text; no such file
// is read.
std::shared_ptr<LevelData> ParseLevelData(const std::string& text) {
    return std::dynamic_pointer_cast<LevelData>(engine::Resources::ParseAsset(text, "level.json"));
}

// A complete JSON object whose very first character is the opening brace. One test relies on this:
// it cuts that character off to put a type field in front.
constexpr const char* SMALL_WORLD = R"({
  "tracks": [
    {"name": "Upper", "nodes": [[-300, 0, 0], [300, 0, 0]],
     "leftGate":  {"standardDistanceOnTrack": 0.1, "extendedDistanceOnTrack": 0.02, "destination": "1"},
     "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.98, "destination": "2"}}
  ]})";

class LevelDataTest : public testing_support::EngineTest {
  protected:
    // The cache is emptied last, after the engine has been taken down, so that no asset loaded in
    // one test is served to the next.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::Clear();
    }
};

TEST_F(LevelDataTest, ShippedDefaultLevelHoldsTheDefaultsOfANewAsset) {
    const auto shipped = ParseLevelData(ReadSourceFile("data/round/level_data/default.json"));
    ASSERT_NE(shipped, nullptr);
    // Comparing with a new object catches a file and a class that drift apart; the literal values
    // catch both changing together.
    const LevelData fresh;
    EXPECT_EQ(shipped->weatherOverride, fresh.weatherOverride);
    EXPECT_EQ(shipped->weatherOverride, sy::WeatherTypes::Invalid);
    EXPECT_TRUE(shipped->createPrefabsInScene.empty());
    EXPECT_EQ(shipped->worldPrefab, nullptr);
    EXPECT_TRUE(shipped->defaultTrains.empty());
    // Here -1 means "not set", which is why the two ShouldOverride checks at the end are false.
    // The leaderboard uses -1 in the same way.
    EXPECT_FLOAT_EQ(shipped->dayLengthOverride, -1.0f);
    EXPECT_EQ(shipped->dayLengthForNumCities.length(), 0);
    EXPECT_FLOAT_EQ(shipped->overideTrackLengthForEfficiencyPurposes, -1.0f);
    EXPECT_FLOAT_EQ(shipped->breadcrumbTrailSpeedMultiplier, 1.0f);
    EXPECT_FALSE(shipped->invertTrackExitWeighting);
    EXPECT_EQ(shipped->leaderboard, -1);
    EXPECT_EQ(shipped->HUD, fresh.HUD);
    EXPECT_EQ(static_cast<int>(shipped->HUD), 18);
    EXPECT_FLOAT_EQ(shipped->overshootLoopAngle, 10.0f);
    EXPECT_FALSE(shipped->ShouldOverrideDayLength());
    EXPECT_FALSE(shipped->ShouldOverrideTrackLengthForEfficiency());
    EXPECT_FALSE(shipped->HasTutorial(nullptr));
}

TEST_F(LevelDataTest, AuthoredFieldsAreRead) {
    const auto level = ParseLevelData(R"({
      "type": "LevelData", "weatherOverride": "Snowing", "createPrefabsInScene": ["props/snowman"],
      "worldPrefabRef": "level_worlds/mons_1", "spawnData": "spawn/mons",
      "defaultTrains": [{"trainType": "trains/basic"}, {"trainType": "trains/long", "spawnFrequency": 3}],
      "dayLengthOverride": 90, "overideTrackLengthForEfficiencyPurposes": 0,
      "playTutorialDataPerPlay": ["tutorials/a", "tutorials/b"], "repeatTutorialEachPlayNotFirst": "tutorials/r",
      "leaderboard": 4, "HUD": 129, "invertTrackExitWeighting": true, "starTimeData": "stars/fast"})");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->weatherOverride, sy::WeatherTypes::Snowing);
    EXPECT_EQ(level->createPrefabsInScene, (std::vector<std::string>{"props/snowman"}));
    EXPECT_EQ(level->spawnData, "spawn/mons");
    ASSERT_EQ(level->defaultTrains.size(), 2u);
    // The first train gives no frequency and gets the default of 10; the second keeps its own 3.
    EXPECT_EQ(level->defaultTrains[0].spawnFrequency, 10);
    EXPECT_EQ(level->defaultTrains[1].spawnFrequency, 3);
    EXPECT_TRUE(level->DoesTrainSpawnInLevel("trains/long"));
    EXPECT_FALSE(level->DoesTrainSpawnInLevel("trains/short"));
    // The level asks the predicate about its trains by type, and one that can carry cargo is
    // enough: "trains/basic" is refused here and the answer is still true.
    EXPECT_TRUE(level->CanTrainsInLevelCarryCargo([](const std::string& t) { return t == "trains/long"; }));
    EXPECT_FALSE(level->CanTrainsInLevelCarryCargo([](const std::string&) { return false; }));
    EXPECT_TRUE(level->ShouldOverrideDayLength());
    EXPECT_FLOAT_EQ(level->OverriddenDayLength(nullptr), 90.0f);
    // The authored length is 0, so zero counts as a real override and must not be confused with
    // the unset -1.
    EXPECT_TRUE(level->ShouldOverrideTrackLengthForEfficiency());
    EXPECT_TRUE(level->HasLeaderboard());
    // The HUD was given as the number 129, which is 128 + 1: two flags are set and the others,
    // STAR_COUNT among them, are not.
    EXPECT_TRUE(sy::HasFlag(level->HUD, sy::HUDElement::SCORE));
    EXPECT_TRUE(sy::HasFlag(level->HUD, sy::HUDElement::GOAL_PROGRESS));
    EXPECT_FALSE(sy::HasFlag(level->HUD, sy::HUDElement::STAR_COUNT));
    EXPECT_TRUE(level->ShouldInvertTrackExitWeighting());
    EXPECT_EQ(level->MultiplierStarTimeData(), "stars/fast");
}

TEST_F(LevelDataTest, MalformedLevelIsAnErrorNamingFileAndField) {
    // Each row holds one bad field and the text the error must contain. List positions count from
    // 0, so the faulty second train is reported as [1]. Being representable is not enough:
    // 2000000000 fits a 32-bit int and 1e30 fits a float, yet both are refused. 1e400 is too large
    // even for a double, so the parser rejects the whole text and no field is named.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("dayLengthOverride": "long")", "field 'dayLengthOverride'"},
        {R"("weatherOverride": "Foggy")", "field 'weatherOverride'"},
        {R"("weatherOverride": 7)", "field 'weatherOverride'"},
        {R"("HUD": ["SCORE", "BOGUS"])", "field 'HUD'"},
        {R"("HUD": 256)", "field 'HUD'"},
        {R"("defaultTrains": [{"trainType": "trains/a"}, {"trainType": "trains/b", "spawnFrequency": -1}])",
         "field 'defaultTrains[1].spawnFrequency'"},
        {R"("defaultTrains": [{"spawnFrequency": 2}])", "field 'defaultTrains[0].trainType'"},
        {R"("defaultTrains": [{"trainType": "trains/a", "spawnFrequency": 2000000000}])",
         "field 'defaultTrains[0].spawnFrequency'"},
        {R"("defaultTrains": [{"trainType": "trains/a", "spawnFrequency": 1e10}])",
         "field 'defaultTrains[0].spawnFrequency': 10000000000.0 is out of range"},
        {R"("dayLengthOverride": 1e30)", "field 'dayLengthOverride'"},
        {R"("dayLengthOverride": 1e400)", "not valid JSON"},
        {R"("dayLengthForNumCities": {"keys": [{"time": 0, "value": 1e30}]})",
         "field 'dayLengthForNumCities'"},
        {R"("leaderboard": -2)", "field 'leaderboard'"},
        {R"("playTutorialDataPerPlay": ["tutorials/a", ""])", "field 'playTutorialDataPerPlay[1]'"},
        {R"("dayLengthForNumCities": {"keys": [{"time": "x", "value": 1}]})",
         "field 'dayLengthForNumCities'"},
        {R"("worldPrefab": {"tracks": 3})", "field 'worldPrefab.tracks'"},
    };
    for (const auto& [field, expected] : cases) {
        data().Write("round/level_data/bad.json", "{\"type\": \"LevelData\", " + field + "}");
        // Each row reuses the same path, so the cache must be emptied for the new text to be read.
        engine::Resources::Clear();
        // A new capture for each row keeps an earlier row's message from satisfying this one.
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<LevelData>("round/level_data/bad"), nullptr) << field;
        EXPECT_TRUE(log.Contains("bad.json: " + expected)) << field;
    }
}

TEST_F(LevelDataTest, DayFollowsTheCurveOverTheFixedOverride) {
    class Map : public sy::RoundWorldMap {
      public:
        int CountConnectedCities() const override { return 3; }
    } map;
    LevelData level;
    level.dayLengthOverride = 90.0f;
    // The curve rises from 40 at one city to 80 at five, so 10 for each city. The map's three
    // cities give 40 + 2 * 10 = 60, and the fixed 90 set above is not used.
    level.dayLengthForNumCities = engine::AnimationCurve::Linear(1.0f, 40.0f, 5.0f, 80.0f);
    EXPECT_TRUE(level.ShouldOverrideDayLength());
    EXPECT_FLOAT_EQ(level.OverriddenDayLength(nullptr),
                    40.0f);  // no map: no connected city, the curve's start
    EXPECT_FLOAT_EQ(level.OverriddenDayLength(&map), 60.0f);

    // With no keys in the curve the fixed length applies again, whatever the map says.
    level.dayLengthForNumCities = {};
    EXPECT_FLOAT_EQ(level.OverriddenDayLength(&map), 90.0f);
    // Writing -1 takes the override away.
    level.SetOverriddenDayLength(-1.0f);
    EXPECT_FALSE(level.ShouldOverrideDayLength());
}

// Starts each test with two per-play tutorials, "a" and "b", and no repeated one.
class LevelTutorialsTest : public LevelDataTest {
  protected:
    void SetUp() override {
        LevelDataTest::SetUp();
        level.playTutorialDataPerPlay = {"a", "b"};
    }
    FakeTutorials tutorials;
    LevelData level;
};

TEST_F(LevelTutorialsTest, PerPlayTutorialsComeInOrderThenTheRepeatedOne) {
    EXPECT_EQ(level.GetTutorialToPlay(tutorials, nullptr), "a");
    tutorials.completed = {"a"};
    EXPECT_EQ(level.GetTutorialToPlay(tutorials, nullptr), "b");
    tutorials.completed = {"a", "b"};
    // An empty string means there is nothing left to play. HasTutorial stays true because it asks
    // whether the level has tutorials, not whether they are done.
    EXPECT_EQ(level.GetTutorialToPlay(tutorials, nullptr), "");
    EXPECT_FALSE(level.HasIncompleteTutorial(tutorials, nullptr));
    EXPECT_TRUE(level.HasTutorial(nullptr));

    level.repeatTutorialEachPlayNotFirst = "r";
    tutorials.completed = {"a", "b", "r"};
    EXPECT_EQ(level.GetTutorialToPlay(tutorials, nullptr), "r");  // returned although completed
    // The repeated tutorial goes on being played but does not count as incomplete once it has been
    // completed, so the two questions give different answers here.
    EXPECT_FALSE(level.HasIncompleteTutorial(tutorials, nullptr));
}

TEST_F(LevelTutorialsTest, MarkingFinishedMarksEveryPerPlayTutorialThenTheRepeatedOne) {
    level.repeatTutorialEachPlayNotFirst = "r";
    level.MarkTutorialAsFinished(tutorials, nullptr);
    // The order is part of the check: the per-play tutorials in list order, then the repeated one.
    EXPECT_EQ(tutorials.marked, (std::vector<std::string>{"a", "b", "r"}));
    EXPECT_FALSE(level.HasIncompleteTutorial(tutorials, nullptr));
}

TEST_F(LevelTutorialsTest, MarkingFinishedEndsEvenWhenTheMarksAreNotKept) {
    // The double now forgets what it is told, so "a" remains the next tutorial to finish however
    // often it is marked. A loop that waited for the list to run out would never end.
    tutorials.recordMarks = false;
    level.MarkTutorialAsFinished(tutorials, nullptr);
    // The level has two tutorials, so the bound allows one mark more than there are entries.
    EXPECT_EQ(tutorials.marked.size(), 3u);  // bounded instead of endless
}

TEST_F(LevelTutorialsTest, ABGroupReplacesThePerPlayTutorials) {
    class AB : public sy::RoundABTesting {
      public:
        // Answers yes only for the higher half of group 2, so a wrong group number or a wrong half
        // shows up as the level's own tutorials.
        bool IsGroupEnabled(int group, bool higher) const override { return group == 2 && higher; }
    } ab;
    auto asset = std::dynamic_pointer_cast<sy::LevelDataWithABChanges>(engine::Resources::ParseAsset(
        R"({"type": "LevelDataWithABChanges", "playTutorialDataPerPlay": ["a"], "changeTutorialsInGroup": 2,
            "enableWhenInHigherGroup": true, "replacementTutorialDataPerPlay": ["x", "y"]})",
        "ab.json"));
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->UsesABGroup());
    EXPECT_EQ(asset->GetTutorialToPlay(tutorials, nullptr), "a");  // no A/B groups: the level's own
    // The replacement takes the place of the whole list; "a" is not kept in front of it.
    EXPECT_EQ(asset->GetTutorialDataPerPlay(&ab), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(asset->GetTutorialToPlay(tutorials, &ab), "x");
    // The level now wants the other half of the group, where the double says no, and falls back to
    // its own list.
    asset->enableWhenInHigherGroup = false;
    EXPECT_EQ(asset->GetTutorialToPlay(tutorials, &ab), "a");
}

TEST_F(LevelDataTest, WithoutLeaderboardThereAreNoScores) {
    class Scores : public sy::RoundHighScores {
      public:
        // The score depends on the board, so the result shows which one was asked: 200 for board
        // 2. An unset leaderboard passed on as -1 would give -100 instead of the expected 0.
        int GetHighScore(int board) const override { return board * 100; }
        void SetHighscoreFromServer(int board, int score) override { set.emplace_back(board, score); }
        // Two entries whatever the board, so an empty list can only come from the level itself.
        std::vector<int> GetLocalScoreList(int) const override { return {5, 3}; }
        std::vector<std::pair<int, int>> set;
    } scores;
    LevelData level;
    EXPECT_EQ(level.GetHighScore(&scores), 0);
    EXPECT_TRUE(level.GetLocalScoreList(&scores).empty());
    level.SetHighscoreFromServer(&scores, 900);
    EXPECT_TRUE(scores.set.empty());

    level.leaderboard = 2;
    EXPECT_EQ(level.GetHighScore(nullptr), 0) << "no tables: no scores";
    EXPECT_EQ(level.GetHighScore(&scores), 200);
    EXPECT_EQ(level.GetLocalScoreListSize(&scores), 2);
    level.SetHighscoreFromServer(nullptr, 700);
    level.SetHighscoreFromServer(&scores, 900);
    // Only the last call is recorded. The 700 had no tables to go to, and the earlier 900 was
    // dropped because the level had no leaderboard yet.
    EXPECT_EQ(scores.set, (std::vector<std::pair<int, int>>{{2, 900}}));
}

TEST_F(LevelDataTest, WorldGivenInPlaceWinsOverTheReference) {
    // The "+ 1" skips the opening brace of SMALL_WORLD, since the text put before it already opens
    // the object and adds the type that a file of its own carries.
    data().Write("level_worlds/small.json",
                 std::string(R"({"type": "LevelWorldData", )") + (SMALL_WORLD + 1));
    LevelData byRef;
    byRef.worldPrefabRef = "level_worlds/small";
    const auto world = byRef.GetWorldPrefab();
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->tracks.size(), 1u);
    EXPECT_EQ(world->tracks[0].name, "Upper");
    byRef.UnloadWorldPrefab();

    // The reference names a file this test never writes, so a world can only come from the one
    // given in place. The pointer comparison below shows that this very object is returned, not a
    // copy.
    const auto inPlace =
        ParseLevelData(std::string(R"({"type": "LevelData", "worldPrefabRef": "level_worlds/missing",
                                             "worldPrefab": )") +
                       SMALL_WORLD + "}");
    ASSERT_NE(inPlace, nullptr);
    ASSERT_NE(inPlace->GetWorldPrefab(), nullptr);
    EXPECT_EQ(inPlace->GetWorldPrefab(), inPlace->worldPrefab);

    // With neither a world in place nor a reference the result is null, so callers must check it.
    LevelData none;
    EXPECT_EQ(none.GetWorldPrefab(), nullptr);
}

}  // namespace
