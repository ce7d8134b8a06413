// A whole round of the busiest shipped level as the game plays it headless (`switchyard --headless --level`,
// with the game's assembly as the game's entry point makes it):
// the assembled round (states, timer, spawning, trains, input, statistics, crash aftermath), the engine's
// physics and the null renderer, on bruges_3 (eight tracks, two kinds of train) with its spawn data raised to
// 16 trains at once and its day made three minutes long. Three minutes of 1/60 s frames. Measured: each whole
// engine frame (median and worst), the heap allocations of each frame once the round is under way, the trains
// in play, and the wall time of the whole run. Goals: a median frame under 100 us, no frame over 1 ms, no
// heap allocation per frame in the steady state, three minutes of round in under a second. The allocations
// are told apart: those of the frames where trains came, per train, and those of every other frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "alloc_sites.h"
#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/game_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "trains/crash/crash_lives.h"
#include "trains/trains_container.h"

namespace {

// Every allocation through operator new, counted so that a frame's allocations can be reported.
std::atomic<long> allocations{0};
// With BENCH_ALLOC_SITES=N in the environment, the N commonest call stacks of the steady frames' allocations
// go to stderr after the run.
bench::AllocSites sites;

struct FrameSample {
    double seconds;
    long allocations;
    std::size_t trains;
};

constexpr const char* SPAWN_DATA = R"({
    "type": "SpawnData",
    "startingNumTrains": 16,
    "finalNumTrains": 16,
    "minSpawnTime": {"from": 1.0, "to": 1.0},
    "maxSpawnTime": {"from": 2.0, "to": 2.0},
    "trainWarningTime": {"from": 1.0, "to": 0.8},
    "trainSpeedMultiplier": {"from": 1.1, "to": 1.35},
    "levelTimeToCutoffSpawning": 8,
    "blockOpposingSpawns": true
})";

// The shipped level with its day made three minutes long, so that the whole run is round.
constexpr float DAY_SECONDS = 180.0f;

std::string LongDayLevel(const std::string& data) {
    std::ifstream in(data + "/round/level_data/bruges_3.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t open = text.find('{');
    if (open == std::string::npos) return text;
    return text.insert(open + 1, "\"dayLengthOverride\": " + std::to_string(DAY_SECONDS) + ",");
}

// The steady state: once the first ten seconds of spawning have filled the tracks.
constexpr std::size_t STEADY_FROM = 600;

// The trains in play in the round the run plays: its level's container of live trains.
std::size_t TrainsInPlay(engine::Engine& eng, engine::Ref<sy::RoundContext>& round) {
    // Found once the round is built, then kept.
    for (int i = 0; !round.IsAlive() && i < eng.scenes().sceneCount(); ++i)
        if (const engine::Scene* scene = eng.scenes().GetSceneAt(i))
            round = sy::RoundContext::InScene(*scene);
    const sy::LevelController* level = round ? round->levelController() : nullptr;
    const engine::Transform* holder = level ? level->trainContainer() : nullptr;
    const auto* trains = holder ? holder->gameObject().GetComponent<sy::TrainsContainer>() : nullptr;
    return trains ? trains->trains().size() : 0;
}

void BM_RoundFrame(benchmark::State& state) {
    std::vector<FrameSample> frames;
    frames.reserve(60 * 200);
    double wall = 0.0;
    static engine::Subscription endOfFrame;
    const std::string data = std::string(SWITCHYARD_SOURCE_DIR) + "/data";
    // The game as its entry point runs it: the assembly joins the modules and starts the command line's
    // level.
    sy::GameAssembly game;
    engine::Application::RegisterBeforeSceneLoad([&game](engine::Engine& eng) { game.Install(eng); });
    engine::Application::RegisterAfterSceneLoad(
        [&game](engine::Engine& eng) { game.AfterFirstSceneLoad(eng); });
    engine::Application::RegisterBeforeSceneLoad([&data](engine::Engine&) {
        engine::Resources::Add("round/spawn/bruges_3", engine::Resources::ParseAsset(SPAWN_DATA, "bench"));
        engine::Resources::Add("round/level_data/bruges_3",
                               engine::Resources::ParseAsset(LongDayLevel(data), "bench"));
    });
    struct Clock {
        std::chrono::steady_clock::time_point last;
        long allocations = 0;
    } clock;
    // Recording a stack per allocation slows the frames: only when asked for.
    const bool traceSites = std::getenv("BENCH_ALLOC_SITES") != nullptr;
    static engine::Ref<sy::RoundContext> round;
    engine::Application::RegisterAfterSceneLoad([&frames, &clock, traceSites](engine::Engine& eng) {
        // No player lays connections: the crashes are allowed, so that the round goes on busy.
        if (sy::TrainCrashLives* lives = sy::TrainCrashLives::instance()) lives->numTrainLives = 1 << 20;
        clock = {std::chrono::steady_clock::now(), allocations.load()};
        endOfFrame = eng.onEndOfFrame.Subscribe([&frames, &clock, traceSites, &eng] {
            const auto now = std::chrono::steady_clock::now();
            const long count = allocations.load();
            if (traceSites) sites.SetRecording(false);  // the benchmark's own allocations are not the frame's
            // The count of trains makes a list: its allocation is the benchmark's, not the frame's.
            const std::size_t inPlay = TrainsInPlay(eng, round);
            frames.push_back(
                {std::chrono::duration<double>(now - clock.last).count(), count - clock.allocations, inPlay});
            clock = {now, allocations.load()};
            if (traceSites) {
                sites.SetTag(static_cast<long>(frames.size()));
                sites.SetRecording(frames.size() >= STEADY_FROM);
            }
        });
    });
    const std::string saves = (std::filesystem::temp_directory_path() / "switchyard_bench_round").string();
    const char* argv[] = {"switchyard", "--headless",  "--level",     "data/round/level_data/bruges_3.json",
                          "--seconds",  "180",         "--data",      data.c_str(),
                          "--save-dir", saves.c_str(), "--log-level", "error"};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Application::Run(static_cast<int>(std::size(argv)), argv);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    endOfFrame = {};
    if (const char* top = std::getenv("BENCH_ALLOC_SITES")) {
        // BENCH_ALLOC_QUIET_ONLY: only frames where no train came or went, one frame either side.
        if (std::getenv("BENCH_ALLOC_QUIET_ONLY")) {
            sites.Report(stderr, std::atoi(top), [&frames](long i) {
                const auto k = static_cast<std::size_t>(i);
                if (k == 0 || k + 1 >= frames.size()) return false;
                return frames[k - 1].trains == frames[k].trains && frames[k + 1].trains == frames[k].trains;
            });
        } else {
            sites.Report(stderr, std::atoi(top));
        }
    }
    std::filesystem::remove_all(saves);
    if (const char* dump = std::getenv("BENCH_FRAME_DUMP")) {
        if (std::FILE* f = std::fopen(dump, "w")) {
            for (const FrameSample& s : frames)
                std::fprintf(f, "%.1f %ld %zu\n", s.seconds * 1e6, s.allocations, s.trains);
            std::fclose(f);
        }
    }

    const std::size_t from = std::min(STEADY_FROM, frames.size());
    std::vector<double> times;
    long steadyAllocations = 0;
    std::size_t quietFrames = 0;  // steady frames that allocated nothing
    std::size_t maxTrains = 0;
    double trainSum = 0.0;
    std::vector<std::size_t> slowest;  // the steady frames over 1 ms, by index
    // Frames where trains came (the count rose: a train that came as another went is not told apart),
    // whose allocations are the new trains' making, and the rest.
    long spawnAllocations = 0;
    std::size_t spawned = 0;
    std::size_t otherFrames = 0;
    std::size_t otherFramesWithAllocs = 0;
    for (std::size_t i = from; i < frames.size(); ++i) {
        if (i > 0 && frames[i].trains > frames[i - 1].trains) {
            spawnAllocations += frames[i].allocations;
            spawned += frames[i].trains - frames[i - 1].trains;
        } else {
            ++otherFrames;
            if (frames[i].allocations > 0) ++otherFramesWithAllocs;
        }
        times.push_back(frames[i].seconds);
        if (frames[i].seconds > 1e-3) slowest.push_back(i);
        steadyAllocations += frames[i].allocations;
        if (frames[i].allocations == 0) ++quietFrames;
        maxTrains = std::max(maxTrains, frames[i].trains);
        trainSum += static_cast<double>(frames[i].trains);
    }
    // Which frames were slow, and what they held: allocations point at a spawn or a cache filled late.
    std::sort(slowest.begin(), slowest.end(),
              [&frames](std::size_t a, std::size_t b) { return frames[a].seconds > frames[b].seconds; });
    for (std::size_t k = 0; k < std::min<std::size_t>(slowest.size(), 8); ++k) {
        const FrameSample& f = frames[slowest[k]];
        std::fprintf(stderr, "slow frame %zu: %.0f us, %ld allocations, %zu trains\n", slowest[k],
                     f.seconds * 1e6, f.allocations, f.trains);
    }
    // Three minutes of round: the frames after the scene loaded, up to 10,800 of them.
    double roundSeconds = 0.0;
    for (std::size_t i = 0; i < std::min<std::size_t>(frames.size(), 10800); ++i)
        roundSeconds += frames[i].seconds;
    std::sort(times.begin(), times.end());
    const double steady = static_cast<double>(times.size());
    state.SetIterationTime(times.empty() ? 0.0 : times[times.size() / 2]);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["worst_frame_us"] = times.empty() ? 0.0 : times.back() * 1e6;
    state.counters["p99_frame_us"] = times.empty() ? 0.0 : times[times.size() * 99 / 100] * 1e6;
    state.counters["allocs_per_frame"] = steady > 0 ? static_cast<double>(steadyAllocations) / steady : 0.0;
    state.counters["frames_without_allocs"] = static_cast<double>(quietFrames);
    state.counters["allocs_per_train_spawned"] =
        spawned > 0 ? static_cast<double>(spawnAllocations) / static_cast<double>(spawned) : 0.0;
    state.counters["allocs_per_other_frame"] =
        otherFrames > 0 ? static_cast<double>(steadyAllocations - spawnAllocations) / otherFrames : 0.0;
    state.counters["other_frames_with_allocs"] = static_cast<double>(otherFramesWithAllocs);
    state.counters["trains_mean"] = steady > 0 ? trainSum / steady : 0.0;
    state.counters["trains_max"] = static_cast<double>(maxTrains);
    state.counters["wall_s"] = wall;
    state.counters["round_3min_s"] = roundSeconds;
    state.counters["frames_over_1ms"] = static_cast<double>(slowest.size());
}
BENCHMARK(BM_RoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);

}  // namespace

// Counted, then handed to the library's own allocation (the sized and array forms come through these).
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    sites.Record();
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
// GCC takes the free of the replaced delete for a mismatch with the operator new it pairs with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}

BENCHMARK_MAIN();
