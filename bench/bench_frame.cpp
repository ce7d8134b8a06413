// Frame overhead: what the engine itself costs per frame and per behaviour update.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log/log.h"

namespace {

class Idle : public engine::Behaviour {
  public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_EmptyFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Engine eng;
    for (auto _ : state)
        eng.Frame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Engine eng;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("Idle").AddComponent<Idle>();
    eng.Frame(1.0 / 60);  // Start runs once, outside the measurement
    for (auto _ : state)
        eng.Frame(1.0 / 60);
    // Update and LateUpdate both walk the list: report per behaviour update.
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
