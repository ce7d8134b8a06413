// Track queries that trains and touches make every frame. Goal: TrackUtils::DistanceAlongTrack (the track
// point closest to a world position, searched between the gates) under 2 µs per call on a 600-unit track.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

namespace {

sy::LevelWorldData SixHundredUnitLevel() {
    // Twelve nodes winding gently across the ground, about 600 units end to end, gates near the ends.
    sy::TrackData t;
    t.name = "Bench";
    for (int i = 0; i < 12; ++i) {
        t.nodes.push_back(
            {static_cast<float>(i) * 50.0f, 0.0f, 40.0f * std::sin(static_cast<float>(i) * 0.9f)});
    }
    t.leftGate = sy::TrackGate(0.05f, 0.02f);
    t.rightGate = sy::TrackGate(0.95f, 0.98f);
    t.leftGate.destination = sy::Destination("1");
    t.rightGate.destination = sy::Destination("2");
    sy::LevelWorldData data;
    data.tracks.push_back(t);
    return data;
}

void BM_DistanceAlongTrack(benchmark::State& state) {
    engine::Engine eng;
    sy::LevelWorld& world = sy::LevelWorldBuilder::Build(SixHundredUnitLevel());
    eng.Frame(1.0 / 60.0);
    const sy::Track& track = *world.Tracks()[0];

    // Points around the track, as a train's carriages and a finger give them.
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 256; ++i) {
        const float u = static_cast<float>((i * 37) % 256) / 255.0f;
        const float side = static_cast<float>((i * 11) % 21) - 10.0f;
        points.push_back(sy::TrackUtils::GetPositionAtDistance(track, u) +
                         engine::Vector3(side, 2.0f, -side));
    }
    state.counters["length"] = track.FullLength();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sy::TrackUtils::DistanceAlongTrack(track, points[i++ & 255]));
}
BENCHMARK(BM_DistanceAlongTrack);

}  // namespace

BENCHMARK_MAIN();
