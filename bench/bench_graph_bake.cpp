// The bake of a level's connection graph: 8 straight tracks 600 units long, nodes every 20 units (about
// 100,000 trial connections), on one thread and on every core. The result is the same either way.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "engine/engine.h"
#include "track/graph/connection_graph_data.h"
#include "track/graph/graph_bake.h"
#include "track/world/level_world_data.h"

namespace {

sy::LevelWorldData EightTracks() {
    sy::LevelWorldData data;
    for (int i = 0; i < 8; ++i) {
        sy::TrackData t;
        t.name = "Track" + std::to_string(i);
        const float z = -60.0f * static_cast<float>(i);
        t.nodes = {{-300.0f, 0.0f, z}, {0.0f, 0.0f, z + 10.0f}, {300.0f, 0.0f, z}};
        t.leftGate = sy::TrackGate(0.1f, 0.05f);
        t.rightGate = sy::TrackGate(0.9f, 0.95f);
        t.leftGate.destination = sy::Destination(std::to_string(i % 7 + 1));
        t.rightGate.destination = sy::Destination(std::to_string((i + 3) % 7 + 1));
        data.tracks.push_back(t);
    }
    return data;
}

void BM_GraphBake(benchmark::State& state) {
    engine::Engine eng;
    const sy::LevelWorldData level = EightTracks();
    const int threads = static_cast<int>(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        const sy::ConnectionGraphData baked = sy::GraphBake::BakeLevel(level, threads);
        nodes = 0;
        for (const auto& g : baked.graphs)
            nodes += g.nodes.size();
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["trials"] = static_cast<double>(nodes * nodes * 2);
    state.counters["threads"] =
        threads > 0 ? threads : static_cast<double>(std::thread::hardware_concurrency());
}
// 1: one thread; 0: every core.
BENCHMARK(BM_GraphBake)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
