// Spline queries the game makes every frame: the closest parameter to a point on a track (goal: under 2 µs
// per query on a 600-unit, 12-node track) and the parameter-to-position lookups behind it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/spline/spline_curve.h"

namespace {

engine::SplineCurve MakeTrack() {
    // Twelve nodes winding gently across the ground, about 600 units end to end.
    std::vector<engine::Vector3> nodes;
    for (int i = 0; i < 12; ++i) {
        nodes.push_back(
            {static_cast<float>(i) * 50.0f, 0.0f, 40.0f * std::sin(static_cast<float>(i) * 0.9f)});
    }
    return engine::SplineCurve(std::move(nodes), false, 6);
}

std::vector<engine::Vector3> MakeQueries(const engine::SplineCurve& track) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 256; ++i) {
        const float t = static_cast<float>((i * 37) % 256) / 255.0f;
        const float side = static_cast<float>((i * 11) % 21) - 10.0f;
        points.push_back(track.GetPosition(t) + engine::Vector3(side, 2.0f, -side));
    }
    return points;
}

void BM_ClosestParameterToPoint(benchmark::State& state) {
    const engine::SplineCurve track = MakeTrack();
    const std::vector<engine::Vector3> points = MakeQueries(track);
    state.counters["length"] = track.Length();
    std::size_t i = 0;
    for (auto _ : state) {
        // The track search: between the gates, two refinements, a step of a twentieth of the span.
        benchmark::DoNotOptimize(track.ClosestParameter(points[i++ & 255], 2, 0.02f, 0.98f, 0.96f * 0.05f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClosestParameterToPoint);

void BM_PositionAtParameter(benchmark::State& state) {
    const engine::SplineCurve track = MakeTrack();
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(track.GetPosition(t));
        t += 0.0137f;
        if (t > 1.0f) t -= 1.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PositionAtParameter);

void BM_Recompute(benchmark::State& state) {
    engine::SplineCurve track = MakeTrack();
    for (auto _ : state) {
        track.Recompute();
        benchmark::DoNotOptimize(track.Length());
    }
}
BENCHMARK(BM_Recompute);

}  // namespace

BENCHMARK_MAIN();
