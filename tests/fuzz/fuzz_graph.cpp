// A level's stored connection graph: read, written back, and applied to a shipped level's world.
#include <memory>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "fuzz_support.h"
#include "track/graph/connection_graph_data.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"

namespace {
sy::LevelWorld* g_world = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    engine::Engine& running = fuzz::RunningEngine();
    g_world = sy::LevelWorldBuilder::Load("level_worlds/mons_1");
    if (!g_world) fuzz::Fail("the shipped level levels/mons_1 does not load");
    running.Frame(1.0 / 60.0);
    return 0;
}

namespace {

void Check(const sy::ConnectionGraphData& graph) {
    const std::string written = graph.ToText();
    try {
        if (sy::ConnectionGraphData::Parse(written, "written.graph.json").ToText() != written)
            fuzz::Fail("a written graph reads back differently");
    } catch (const engine::AssetError& e) {
        fuzz::Fail("a written graph does not read back:", e.what());
    }
    graph.Apply(*g_world);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<sy::ConnectionGraphData> graph;
    try {
        // Made in place from the parsed value: a data asset is neither copied nor moved.
        graph.reset(new sy::ConnectionGraphData(
            sy::ConnectionGraphData::Parse(fuzz::Text(data, size), "level_worlds/fuzz.graph.json")));
    } catch (const engine::AssetError&) {
        return 0;  // malformed: logged with file and field, the level bakes its graph instead
    }
    Check(*graph);
    return 0;
}
