// `switchyard bake-graph`: bakes a level file into the graph file beside it, and every level shipped under
// data/level_worlds carries a graph that a fresh bake reproduces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "support/engine_fixture.h"
#include "track/graph/connection_graph.h"
#include "track/graph/connection_graph_data.h"
#include "track/graph/graph_bake.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

namespace {

namespace fs = std::filesystem;

// Two parallel tracks, each 300 long and 40 apart, close enough for the bake to find connections
// between them. The command test bakes it from a file, and the loading test places it in the
// engine's data folder.
const char* SMALL_LEVEL = R"({"type": "LevelWorldData", "tracks": [
  {"name": "A", "nodes": [[-150, 0, 0], [150, 0, 0]],
   "leftGate": {"standardDistanceOnTrack": 0.1, "extendedDistanceOnTrack": 0.05, "destination": "1"},
   "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.95, "destination": "2"}},
  {"name": "B", "nodes": [[-150, 0, -40], [150, 0, -40]],
   "leftGate": {"standardDistanceOnTrack": 0.1, "extendedDistanceOnTrack": 0.05, "destination": "3"},
   "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.95, "destination": "4"}}]})";

// Reads in binary mode so that line endings are not translated and two files can be compared byte
// for byte. A file that cannot be opened gives an empty string, so callers check that it exists
// first.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the command through the application's registry, as the command line would. -1 means it is
// not registered, which keeps that case apart from the command's own results 0, 1 and 2.
int RunBake(const std::vector<std::string>& args) {
    const engine::Application::Command* cmd = engine::Application::FindCommand("bake-graph");
    if (!cmd) return -1;
    return cmd->run(args);
}

TEST(GraphBakeCommandTest, WritesTheGraphBesideTheLevelAndAgainTheSame) {
    testing_support::TempDir dir;
    const fs::path level = dir.Write("level_worlds/small.json", SMALL_LEVEL);
    ASSERT_EQ(RunBake({level.string()}), 0);
    const fs::path graph = dir.path() / "level_worlds/small.graph.json";
    ASSERT_TRUE(fs::exists(graph));
    const std::string first = ReadFile(graph);
    // The second run overwrites the same file using one thread, while the first used the default
    // number. Equal bytes show that neither the thread count nor an existing graph file affects
    // the result.
    ASSERT_EQ(RunBake({level.string(), "--threads", "1"}), 0);
    EXPECT_EQ(ReadFile(graph), first);

    const sy::ConnectionGraphData data = sy::ConnectionGraphData::Parse(first, graph.string());
    EXPECT_EQ(data.currentVersion, sy::ConnectionGraph::LATEST_VERSION);
    ASSERT_EQ(data.graphs.size(), 2u);
    EXPECT_FALSE(data.graphs[0].directlyConnectableGatesRight.empty());
}

TEST(GraphBakeCommandTest, BadArgumentsAndBrokenLevelsFail) {
    testing_support::TempDir dir;
    engine::LogCapture log;
    // 2 stands for wrong usage, here no level at all, and 1 for a level that cannot be read or
    // baked.
    EXPECT_EQ(RunBake({}), 2);
    EXPECT_EQ(RunBake({(dir.path() / "missing.json").string()}), 1);
    const fs::path broken =
        dir.Write("broken.json", R"({"type": "LevelWorldData", "tracks": [{"nodes": []}]})");
    EXPECT_EQ(RunBake({broken.string()}), 1);
    EXPECT_TRUE(log.Contains("broken.json"));
    // A failed bake must not leave a graph file behind, since one lying beside the level would be
    // loaded with it.
    EXPECT_FALSE(fs::exists(dir.path() / "broken.graph.json"));
}

class ShippedLevelsTest : public testing_support::EngineTest {};

// The shipped level worlds (not their graphs), by file name; one test each, so that the bakes run side by
// side.
std::vector<std::string> ShippedLevelWorlds() {
    std::vector<std::string> names;
    const fs::path levels = fs::path(SWITCHYARD_DATA_DIR) / "level_worlds";
    // With an error code a missing folder gives an empty loop instead of an exception. That
    // matters because this function also runs while the tests are being registered, outside any
    // test that could report it.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(levels, ec)) {
        const std::string name = entry.path().filename().string();
        // A graph file also has the extension ".json", so it has to be ruled out by its longer
        // ending.
        if (entry.path().extension() == ".json" && !name.ends_with(".graph.json")) names.push_back(name);
    }
    // The order in which a folder is listed is unspecified; sorting keeps the order of the tests
    // the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedLevelGraphTest : public testing_support::EngineTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedLevelGraphTest, TheLevelCarriesAnUpToDateGraph) {
    const fs::path level = fs::path(SWITCHYARD_DATA_DIR) / "level_worlds" / GetParam();
    const fs::path graph = sy::ConnectionGraphData::GraphPathFor(level.string());
    ASSERT_TRUE(fs::exists(graph)) << "bake it: switchyard bake-graph " << level.string();
    const sy::LevelWorldData data = sy::LevelWorldData::Parse(ReadFile(level), GetParam());
    // Bakes the level afresh and compares the whole text, so a change to the level, to the bake or
    // to the file format makes this fail until the graph is baked again.
    EXPECT_EQ(sy::GraphBake::BakeLevel(data).ToText(), ReadFile(graph))
        << "out of date, bake it again: switchyard bake-graph " << level.string();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelGraphTest, ::testing::ValuesIn(ShippedLevelWorlds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Cuts off the five characters of ".json" and turns what a test name
                             // may not contain into underscores: "yard-2.json" becomes "yard_2".
                             // Names must stay unique, so two levels may not differ only in such
                             // characters.
                             std::string id = info.param.substr(0, info.param.size() - 5);
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

// With an empty list there would be no level for the parameterised test to run on, so a wrong data
// folder could go unnoticed. This test makes it a plain failure.
TEST(ShippedLevelGraphs, EveryLevelWorldIsTested) {
    EXPECT_FALSE(ShippedLevelWorlds().empty()) << "no shipped level worlds found";
}

TEST_F(ShippedLevelsTest, AGraphBesideTheLevelIsLoadedWithIt) {
    data().Write("level_worlds/small.json", SMALL_LEVEL);
    const sy::LevelWorldData level = sy::LevelWorldData::Parse(SMALL_LEVEL, "small.json");
    // The graph is baked from the same text as the level file, so its fingerprint matches the
    // tracks that are loaded later. Both files are written before the engine restarts, so that it
    // comes up with them in place.
    data().Write("level_worlds/small.graph.json", sy::GraphBake::BakeLevel(level, 1).ToText());
    RestartEngine();
    sy::LevelWorld* world = sy::LevelWorldBuilder::Load("level_worlds/small");
    ASSERT_NE(world, nullptr);
    engine::LogCapture log;
    sy::ConnectionGraph* graph = sy::ConnectionGraphData::LoadFor(*world, "level_worlds/small");
    ASSERT_NE(graph, nullptr);
    // The graph is asked for as the current instance only after a frame, which gives the newly
    // added component its start.
    eng().Frame(1.0 / 60.0);
    EXPECT_EQ(sy::ConnectionGraph::instance(), graph);
    EXPECT_NE(graph->GetGraphForTrack(world->Tracks()[0]), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);  // baked from these very tracks
}

}  // namespace
