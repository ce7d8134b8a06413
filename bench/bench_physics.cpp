// A busy round's trigger load: 200 kinematic capsule triggers (carriage-sized) circling through each other,
// one fixed step per iteration, trigger events delivered to a behaviour on every capsule.
// Goal: under 0.5 ms per step on an 8-core machine.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int CAPSULES = 200;
constexpr int STEPS = 1000;
constexpr float STEP = 0.02f;

// Moves its object round a circle in the fixed step, as a train layout moves carriages.
class CircleMover : public engine::Behaviour {
  public:
    engine::Vector3 centre{0.0f};
    float radius = 10.0f;
    float phase = 0.0f;
    float speed = 1.0f;  // radians per second

    void FixedUpdate() override {
        const float a = phase + speed * static_cast<float>(engine::Time::fixedTime());
        transform().SetPositionAndRotation(centre + engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * radius,
                                           engine::AngleAxis(-a * 57.29578f, engine::vec3::up));
    }
};

class EventCounter : public engine::Behaviour {
  public:
    long long* events = nullptr;
    void OnTriggerEnter(engine::Collider&) override { ++*events; }
    void OnTriggerStay(engine::Collider&) override { ++*events; }
    void OnTriggerExit(engine::Collider&) override { ++*events; }
};

void BM_KinematicCapsuleTriggers(benchmark::State& state) {
    engine::EngineConfig config;
    config.fixedDeltaTime = STEP;
    auto eng = std::make_unique<engine::Engine>(config);
    long long events = 0;
    // Twenty circles of ten capsules, the circles' centres close enough for their rings to cross.
    for (int i = 0; i < CAPSULES; ++i) {
        const int ring = i / 10;
        engine::GameObject& go = engine::GameObject::Create("Carriage");
        go.layer = 12;
        auto& rb = go.AddComponent<engine::Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule.isTrigger = true;
        capsule.direction = 0;
        capsule.radius = 1.5f;
        capsule.height = 8.0f;
        auto& mover = go.AddComponent<CircleMover>();
        mover.centre = {static_cast<float>(ring % 5) * 16.0f, 0.0f, static_cast<float>(ring / 5) * 16.0f};
        mover.radius = 10.0f;
        mover.phase = static_cast<float>(i % 10) * 0.628f;
        mover.speed = ring % 2 == 0 ? 1.0f : -1.3f;
        go.AddComponent<EventCounter>().events = &events;
    }
    eng->Frame(STEP);  // the first step builds the world
    events = 0;
    long long pairs = 0;
    for (auto _ : state) {
        eng->Frame(STEP);
        pairs += engine::PhysicsWorld::Current()->TouchingPairCount();
    }
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / STEPS);
    state.counters["pairs/step"] = benchmark::Counter(static_cast<double>(pairs) / STEPS);
    eng.reset();
}
BENCHMARK(BM_KinematicCapsuleTriggers)->Iterations(STEPS)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
