// `switchyard bake-graph LEVEL.json [--threads N] [--out GRAPH.json]`: bakes the level's connection graph
// and stores it beside the level (LEVEL.graph.json). Runs headless: the level is built in an engine of its
// own, without a window.
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "track/graph/connection_graph_data.h"
#include "track/graph/graph_bake.h"
#include "track/world/level_world_data.h"

namespace sy {
namespace {

constexpr const char* USAGE = "usage: switchyard bake-graph LEVEL.json [--threads N] [--out GRAPH.json]";

// Returns 0 on success, 1 when the level cannot be read or baked or the graph cannot be written,
// and 2 for bad arguments.
int BakeGraphCommand(const std::vector<std::string>& args) {
    std::string level;
    std::string out;
    int threads = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option given last, without its value, fails this test and, as it starts with '-',
        // ends up as an unexpected argument. So does a second level file.
        if ((a == "--threads" || a == "--out") && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (a == "--out") {
                out = v;
            } else {
                try {
                    // Throws for text that does not start with a number and for one too large for
                    // int. Zero or less makes the bake use all cores.
                    threads = std::stoi(v);
                } catch (const std::exception&) {
                    engine::Log::Error("bake-graph: --threads needs a number, not '{0}'", v);
                    return 2;
                }
            }
        } else if (level.empty() && !a.empty() && a[0] != '-') {
            level = a;
        } else {
            engine::Log::Error("bake-graph: unexpected argument '{0}'\n{1}", a, USAGE);
            return 2;
        }
    }
    if (level.empty()) {
        engine::Log::Error("bake-graph: no level file given\n{0}", USAGE);
        return 2;
    }
    // Done after the loop so that --out may stand before or after the level; an empty --out value
    // counts as not given.
    if (out.empty()) out = ConnectionGraphData::GraphPathFor(level);

    std::ifstream in(level, std::ios::binary);
    if (!in) {
        engine::Log::Error("bake-graph: cannot read {0}", level);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    // Must exist before the level is built and outlive the bake, which creates and destroys
    // objects in it.
    engine::Engine eng;
    const auto started = std::chrono::steady_clock::now();
    std::optional<ConnectionGraphData> baked;
    try {
        // The measured time covers parsing, building and baking, but not writing.
        baked.emplace(GraphBake::BakeLevel(LevelWorldData::Parse(text.str(), level), threads));
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}", e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Opened, and thereby emptied, only after the bake has succeeded, so a level that fails to
    // bake leaves an earlier graph file untouched.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << baked->ToText();
    // One test serves for both steps: a failed open leaves the stream in a failed state, and
    // writing to it then does nothing.
    if (!file) {
        engine::Log::Error("bake-graph: cannot write {0}", out);
        return 1;
    }
    std::size_t nodes = 0;
    for (const auto& g : baked->graphs)
        nodes += g.nodes.size();
    engine::Log::Info("bake-graph: {0} tracks, {1} nodes baked in {2:.2f} s into {3}", baked->graphs.size(),
                      nodes, seconds, out);
    return 0;
}

}  // namespace

SY_REGISTER_COMMAND("bake-graph",
                    "bake a level's connection graph: bake-graph LEVEL.json [--threads N] [--out F]",
                    BakeGraphCommand);

}  // namespace sy
