// The content the game ships: every level loads, carries the connection graph a bake gives today, and plays
// headless — trains are released, some leave, the round ends, and the same seed gives the same round.
// Every train definition, carriage set, the destination list and the connection template load.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "game_process.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_data.h"
#include "round/spawning/spawn_data.h"
#include "support/engine_fixture.h"
#include "track/connections/track_connection.h"
#include "track/destinations/destination_list.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"
#include "trains/train_definition.h"

namespace {

namespace fs = std::filesystem;

// Folder listings, raw file reads and the bake command use paths built on this root, while
// engine::Resources::Load gets names relative to the data folder and without the extension, as in
// "round/level_data/mons_1". Both spellings must name the same files, or a test would list one set
// of content and load another.
const fs::path DATA = SWITCHYARD_DATA_DIR;

// Binary mode keeps line endings as they are, which the byte-for-byte graph comparison relies on.
// A file that can't be opened reads as an empty string, the same as an empty file, so callers that
// care check for the file or the exit code first.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line of a run that printed a JSON summary.
std::string ShippedSummaryLine(const std::string& output) {
    // Only the first character is tested, so a later line that merely starts with a brace would
    // win; callers parse the result themselves. It stays empty when no line qualifies.
    std::string last;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '{') last = line;
    }
    return last;
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // directory_iterator would throw on a missing folder; an empty list lets the caller report it
    // with its own assertion.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the test order the same from run to run and
    // settles which level data FindLevels pairs with a world.
    std::sort(files.begin(), files.end());
    return files;
}

/// One shipped level world, with the level data that plays it ("" when none does: the world plays bare).
struct ShippedLevel {
    std::string world;      // "mons_1": data/level_worlds/mons_1.json
    std::string levelData;  // "round/level_data/mons_1"
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShippedLevel; without it a failing parameter is printed as raw bytes.
void PrintTo(const ShippedLevel& level, std::ostream* os) {
    *os << level.world << " (" << (level.levelData.empty() ? "bare world" : level.levelData) << ")";
}

// Works in two passes: every world is listed bare first, then each level data file fills in the
// world it refers to. Level data that refers to no listed world is dropped here without a word;
// EveryLevelDataPlaysAShippedWorld is the test that reports it.
std::vector<ShippedLevel> FindLevels() {
    std::vector<ShippedLevel> levels;
    for (const fs::path& file : JsonFiles(DATA / "level_worlds")) {
        // "mons_1.graph.json" also has the extension ".json", and would otherwise be listed as a
        // world called "mons_1.graph".
        if (file.filename().string().ends_with(".graph.json")) continue;
        levels.push_back({file.stem().string(), ""});
    }
    for (const fs::path& file : JsonFiles(DATA / "round" / "level_data")) {
        const nlohmann::json j = nlohmann::json::parse(ReadFile(file), nullptr, false);
        // With exceptions off, unreadable JSON parses to a discarded value, which is no object and
        // is skipped here along with files that name no world.
        if (!j.is_object() || !j.contains("worldPrefabRef") || !j["worldPrefabRef"].is_string()) continue;
        const std::string ref = j["worldPrefabRef"].get<std::string>();
        for (ShippedLevel& level : levels) {
            // The first level data in sorted order keeps the world; a second one that refers to
            // the same world changes nothing.
            if (ref == "level_worlds/" + level.world && level.levelData.empty())
                level.levelData = "round/level_data/" + file.stem().string();
        }
    }
    return levels;
}

class ShippedLevelTest : public ::testing::TestWithParam<ShippedLevel> {
  protected:
    fs::path WorldFile() const { return DATA / "level_worlds" / (GetParam().world + ".json"); }
    /// What --level plays: the level data when there is one, else the bare world.
    std::string LevelArgument() const {
        return GetParam().levelData.empty() ? WorldFile().string() : "data/" + GetParam().levelData + ".json";
    }
};

TEST_P(ShippedLevelTest, ItsGraphIsTheOneABakeGivesNow) {
    const fs::path graph = DATA / "level_worlds" / (GetParam().world + ".graph.json");
    ASSERT_TRUE(fs::exists(graph)) << "bake it: switchyard bake-graph data/level_worlds/" << GetParam().world
                                   << ".json";
    // The bake writes to a temporary folder, so the shipped graph it is compared with is left
    // untouched.
    testing_support::TempDir dir;
    const fs::path out = dir.path() / "baked.graph.json";
    const app_test::RunResult bake =
        app_test::RunGame("bake-graph " + WorldFile().string() + " --out " + out.string());
    ASSERT_EQ(bake.exitCode, 0) << bake.output;
    // Comparing inside EXPECT_TRUE keeps both whole graphs out of the failure message. The match
    // is on bytes, so a change in formatting alone also calls for a new bake.
    EXPECT_TRUE(ReadFile(out) == ReadFile(graph))
        << "out of date, bake it again: switchyard bake-graph data/level_worlds/" << GetParam().world
        << ".json";
}

TEST_P(ShippedLevelTest, LoadsWithItsWorldSpawnDataAndTrains) {
    engine::Engine eng;
    // Declared ahead of the loads, so the count at the end covers errors logged by each of them.
    engine::LogCapture log;
    // Every exit is signed with one of the game's seven destinations.
    const nlohmann::json world = nlohmann::json::parse(ReadFile(WorldFile()));
    std::set<std::string> labels;
    for (const nlohmann::json& track : world.at("tracks")) {
        if (track.value("closed", false)) continue;
        for (const char* side : {"leftGate", "rightGate"}) {
            const nlohmann::json& gate = track.at(side);
            // A gate without the key counts as an exit, and so must carry a destination.
            if (!gate.value("allowExit", true)) continue;
            ASSERT_TRUE(gate.contains("destination")) << track.value("name", "?") << " " << side;
            labels.insert(gate["destination"].get<std::string>());
        }
    }
    EXPECT_FALSE(labels.empty());
    for (const std::string& label : labels) {
        // The length is checked before the character: "12" fails although it starts with a valid
        // digit, and an empty label is never indexed.
        EXPECT_TRUE(label.size() == 1 && label[0] >= '1' && label[0] <= '7') << label;
    }
    if (GetParam().levelData.empty()) return;

    auto level = engine::Resources::Load<sy::LevelData>(GetParam().levelData);
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetWorldPrefab(), nullptr);
    EXPECT_NE(sy::SpawnData::LoadForLevel(level->spawnData, level->name), nullptr);
    ASSERT_FALSE(level->defaultTrains.empty());
    for (const sy::LevelData::TrainSpawning& train : level->defaultTrains) {
        EXPECT_NE(engine::Resources::Load<sy::TrainDefinition>(train.trainType), nullptr) << train.trainType;
        EXPECT_GT(train.spawnFrequency, 0) << train.trainType;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

/// A full headless round takes tens of seconds under the sanitizers: it plays each city's last (busiest)
/// level, while every level still loads and bakes above.
std::vector<ShippedLevel> SampleLevels() {
    // Worlds without level data stay in whatever their name, since the "_3" ending is only asked
    // of the others: mons_3 is played, mons_1 with level data is not.
    std::vector<ShippedLevel> sample;
    for (const ShippedLevel& level : FindLevels())
        if (level.levelData.empty() || level.world.ends_with("_3")) sample.push_back(level);
    return sample;
}

// Adds nothing to its base, but gives the slow rounds a suite name of their own, so they can be
// instantiated with the shorter list.
class ShippedLevelRoundTest : public ShippedLevelTest {};

TEST_P(ShippedLevelRoundTest, AHeadlessRoundReleasesTrainsLetsSomeLeaveAndEndsTheSameWayForTheSameSeed) {
    // Each run gets its own save folder; sharing one would let the second start from what the
    // first had saved.
    testing_support::TempDir a, b;
    // Frames of 1/30 s (a phone's rate) play the same round in half the frames.
    const std::string args = "--headless --level " + LevelArgument() +
                             " --seconds 200 --fixed-dt 0.0333333333333333 --seed 1 --save-dir ";
    const app_test::RunResult first = app_test::RunGame(args + a.path().string());
    const app_test::RunResult again = app_test::RunGame(args + b.path().string());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const std::string line = ShippedSummaryLine(first.output);
    ASSERT_FALSE(line.empty()) << first.output;
    const nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << line;
    // A missing endReason falls back to null, which fails is_string just as a written null does.
    EXPECT_TRUE(summary.value("endReason", nlohmann::json()).is_string())
        << "the round did not end: " << line;
    EXPECT_GT(summary.value("trainsSpawned", 0), 0) << line;
    EXPECT_GT(summary.value("trainsExited", 0), 0) << line;
    // The raw text is compared, so every value in the summary has to repeat, not only those
    // checked above.
    EXPECT_EQ(line, ShippedSummaryLine(again.output));
}

// gtest accepts only letters, digits and underscores in these names and wants them unique, so
// "a-b" and "a_b" could not both ship as worlds.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::ValuesIn(FindLevels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                             std::string name = info.param.world;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelRoundTest, ::testing::ValuesIn(SampleLevels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                             std::string name = info.param.world;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ShippedContent, EveryLevelDataPlaysAShippedWorld) {
    std::set<std::string> worlds;
    for (const ShippedLevel& level : FindLevels())
        worlds.insert("level_worlds/" + level.world);
    int count = 0;
    for (const fs::path& file : JsonFiles(DATA / "round" / "level_data")) {
        // Unlike in FindLevels, broken JSON throws here and fails the test instead of being
        // skipped.
        const nlohmann::json j = nlohmann::json::parse(ReadFile(file));
        const std::string ref = j.value("worldPrefabRef", std::string());
        if (ref.empty()) continue;  // the file of defaults
        EXPECT_TRUE(worlds.contains(ref)) << file << " plays " << ref;
        ++count;
    }
    // Guards against the loop passing because the folder was missing or nearly empty.
    EXPECT_GE(count, 36);
}

// gtest builds the fixture anew for each test, so every test loads its content under a fresh
// engine.
class ShippedTrainContentTest : public ::testing::Test {
  protected:
    engine::Engine eng;
};

TEST_F(ShippedTrainContentTest, EveryTrainDefinitionLoads) {
    const std::vector<fs::path> files = JsonFiles(DATA / "trains");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // One capture per file, so a logged error is blamed on the file that caused it.
        engine::LogCapture log;
        EXPECT_NE(engine::Resources::Load<sy::TrainDefinition>("trains/" + file.stem().string()), nullptr)
            << file;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << file;
    }
}

TEST_F(ShippedTrainContentTest, EveryCarriageSetHasALoadableCarriageForEachDestination) {
    auto list = engine::Resources::Load<sy::DestinationList>("trains/destinations/DestinationList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->possibleDestinations.size(), 7u);
    std::vector<sy::Destination> wanted = list->possibleDestinations;
    // Added to a copy, which makes eight destinations to look for: the seven listed and the
    // wildcard.
    wanted.push_back(sy::Destination::Wildcard());

    const std::vector<fs::path> files = JsonFiles(DATA / "trains" / "carriage_sets");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        engine::LogCapture log;
        auto set = engine::Resources::Load<sy::DestinationCarriagePrefabSets>("trains/carriage_sets/" +
                                                                              file.stem().string());
        ASSERT_NE(set, nullptr);
        const auto& carriages = set->GetCarriagesForSkin(0).carriages;
        for (const sy::Destination& d : wanted) {
            const auto found = std::find_if(carriages.begin(), carriages.end(),
                                            [&](const auto& pair) { return pair.Destination() == d; });
            // Has to be an ASSERT, because the next statement dereferences the iterator.
            ASSERT_NE(found, carriages.end()) << d.label;
            EXPECT_NE(sy::DestinationCarriagePrefabSets::LoadCarriageTemplate(found->Component()), nullptr)
                << d.label;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(ShippedTrainContentTest, TheSettingsConnectionTemplateMakesAConnection) {
    engine::LogCapture log;
    const std::string& path = sy::GlobalGameSettings::Settings().defaultTrackConnectionPrefab;
    ASSERT_FALSE(path.empty());
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    ASSERT_NE(prefab, nullptr);
    // Instantiating while the capture is still open means errors from building the object count as
    // well as those from loading it.
    engine::GameObject& made = engine::Instantiate(*prefab);
    EXPECT_NE(made.GetComponent<sy::TrackConnection>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
