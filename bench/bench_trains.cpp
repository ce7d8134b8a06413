// Train updates of a busy round: 16 trains of 6 carriages on an 8-track level, 3,600 frames of 1/60 s,
// trains that leave replaced at once. Measured: the round's train update and late update per frame (the
// engines moving histories, best exits, look-ahead between every pair of trains, carriage placement);
// the engine's own frame (physics of the carriage triggers) is not counted. Goal: under 60 us per frame on
// an 8-core machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/pool.h"
#include "track/track.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_look_ahead_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/trains_container.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace {

// One step length drives both the pace source and the engine's own frames, so the two advance
// together.
constexpr float FRAME = 1.0f / 60.0f;
constexpr int TRACKS = 8;
constexpr int TRAINS_PER_TRACK = 2;
constexpr int FRAMES = 3600;

// Makes itself the current pace when built and clears it when destroyed, so it has to live as long
// as anything may ask for the pace. Each frame then advances by the same 1/60 s however long the
// machine took over it.
class FixedPace : public sy::IGamePace {
  public:
    FixedPace() { sy::IGamePace::SetCurrent(this); }
    ~FixedPace() override { sy::IGamePace::SetCurrent(nullptr); }
    float deltaTime() const override { return FRAME; }
};

sy::LevelWorldData EightTracks() {
    sy::LevelWorldData data;
    for (int i = 0; i < TRACKS; ++i) {
        sy::TrackData t;
        t.name = "T" + std::to_string(i);
        const float z = -60.0f * static_cast<float>(i);
        // The ends are 1,200 units apart, with the middle node pushed 10 units aside to give the
        // track a bend. Track 1, for example, has z = -60 at both ends and -50 in the middle.
        t.nodes = {{-600.0f, 0.0f, z}, {0.0f, 0.0f, z + 10.0f}, {600.0f, 0.0f, z}};
        t.leftGate = sy::TrackGate(0.05f, 0.02f);
        t.rightGate = sy::TrackGate(0.95f, 0.98f);
        t.leftGate.destination = sy::Destination("L" + std::to_string(i));
        // The names 1 to 7 match the destinations SixCarriageTrain has carriages for. The eighth
        // track wraps round: 7 % 7 + 1 is 1, the same as track 0.
        t.rightGate.destination = sy::Destination(std::to_string(i % 7 + 1));
        data.tracks.push_back(t);
    }
    return data;
}

// The set is given the address of `carriage`, one template for all seven destinations, so the
// template has to outlive the definition returned here.
std::shared_ptr<sy::TrainDefinition> SixCarriageTrain(sy::Carriage& carriage) {
    auto set = std::make_shared<sy::DestinationCarriagePrefabSets>();
    for (int i = 1; i <= 7; ++i)
        set->activeCarriages.emplace_back(&carriage, sy::Destination(std::to_string(i)));
    auto layout = std::make_shared<sy::ComponentLayoutData>();
    // Equal bounds leave nothing to choose, so the number of carriages does not vary between
    // trains.
    layout->numCarriages = sy::IntRange(6, 6);
    sy::ComponentLayoutData::CarriageRule rule;
    rule.end = sy::ComponentLayoutData::CarriageRule::End::ANY;
    rule.SetCarriageSet(set);
    layout->carriageRules.push_back(rule);
    auto engineData = std::make_shared<sy::ComponentEngineData>();
    engineData->enginePower = 12.0f;
    engineData->engineSpeed = 60.0f;
    engineData->engineAccelTime = 2.0f;
    engineData->engineBrakePower = 4000.0f;
    engineData->engineCrashBrakePower = 20000.0f;
    auto lookAhead = std::make_shared<sy::ComponentLookAheadData>();
    lookAhead->lookAheadPoints = {10.0f, 20.0f, 30.0f};
    auto def = std::make_shared<sy::TrainDefinition>();
    def->name = "BenchTrain";
    def->trainBuilder.components = {layout, engineData, lookAhead};
    return def;
}

void BM_TrainUpdates(benchmark::State& state) {
    engine::Engine eng;
    FixedPace pace;
    sy::LevelWorld& world = sy::LevelWorldBuilder::Build(EightTracks());
    eng.Frame(FRAME);
    engine::GameObject::Create("Trains").AddComponent<sy::TrainsContainer>();
    engine::GameObject& poolObject = engine::GameObject::Create("CarriagePool");
    poolObject.AddComponent<engine::Pool>();
    poolObject.AddComponent<sy::CarriageSpawnPoolManager>();

    engine::GameObject& holder = engine::GameObject::Create("Templates");
    // The template carriage sits under an inactive parent, so it serves as the model for the train
    // definition without running in the scene.
    holder.SetActive(false);
    engine::GameObject& carriageObject = engine::GameObject::Create("Carriage", &holder.transform());
    carriageObject.layer = sy::Carriage::TRAINS_LAYER;
    auto& carriage = carriageObject.AddComponent<sy::Carriage>();
    carriage.length = 10.0f;
    carriage.frontConnectionPoint = 1.0f;
    carriage.rearConnectionPoint = 1.0f;
    auto& box = carriageObject.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = engine::Vector3(10.0f, 4.0f, 4.0f);
    auto& body = carriageObject.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    const auto def = SixCarriageTrain(carriage);

    const std::vector<sy::Track*> tracks = world.Tracks();
    std::vector<int> toRespawn;
    // A destroyed train only leaves its track number in `toRespawn`. Its successor is built by the
    // frame loop once the updates and the engine's frame are over, not from inside the callback.
    auto spawn = [&](int track, float warning) {
        sy::Train& t = sy::Train::BuildTrain(def, tracks[track]->rightGate.destination);
        t.Initialise(tracks[track], sy::Heading::Right, nullptr, warning);
        t.OnTrainDestroyed().Subscribe(t.id(),
                                       [&toRespawn, track](sy::ITrainHost&) { toRespawn.push_back(track); });
    };
    // The two trains of a track start with different warnings, 1.0 and 3.5, and not as a
    // coinciding pair.
    for (int i = 0; i < TRACKS; ++i)
        for (int k = 0; k < TRAINS_PER_TRACK; ++k)
            spawn(i, 1.0f + 2.5f * static_cast<float>(k));

    sy::TrainsMovingEvents& moving = sy::TrainsRound::InScene(eng.scenes().GetActiveScene()).moving;
    // Kept in seconds over all iterations, unlike `total`, which starts again with each one.
    double worst = 0.0;
    for (auto _ : state) {
        double total = 0.0;
        for (int f = 0; f < FRAMES; ++f) {
            // Just the two events lie between the clock readings. Building replacement trains
            // further down falls outside them.
            const auto start = std::chrono::steady_clock::now();
            moving.OnTrainsUpdate.Invoke();
            moving.OnTrainsLateUpdate.Invoke();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += s;
            worst = std::max(worst, s);
            eng.Frame(FRAME);
            // A replacement goes onto the track its predecessor left, which keeps the load steady.
            // The list must be emptied afterwards, or one departure would add another train every
            // frame.
            for (int track : toRespawn)
                spawn(track, 1.0f);
            toRespawn.clear();
        }
        // An iteration plays a whole round, but the time handed over is the mean of one frame, in
        // seconds as the library expects. A total of 0.18 s over 3,600 frames is reported as 50
        // µs.
        state.SetIterationTime(total / FRAMES);
    }
    state.counters["trains"] = static_cast<double>(sy::TrainsContainer::instance()->trains().size());
    state.counters["worst_frame_ms"] = worst * 1000.0;
}
// Without manual time the library would ignore the value set above and time the whole loop. Two
// iterations play 7,200 frames, the second going on with the trains the first left behind.
BENCHMARK(BM_TrainUpdates)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
