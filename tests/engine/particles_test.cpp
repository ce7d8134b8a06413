/*
 * Checks how particle systems emit, age, draw, stop and load their settings. Most tests build a
 * quiet system through the fixture, switch on just the rate or bursts they need, and advance it
 * with Step, so that the expected counts follow from elapsed time. Others run whole engine frames,
 * where time scale and play-on-awake come in. Which systems hold particles is state shared by all
 * systems, so one test starts by checking that nothing is left over. The last tests read settings
 * from JSON, good and malformed, and measure the speed limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Lets a test compare which systems are listed without depending on the order they are listed in.
std::vector<ObjectId> Sorted(std::vector<ObjectId> ids) {
    std::sort(ids.begin(), ids.end(), [](ObjectId x, ObjectId y) { return x.index < y.index; });
    return ids;
}

class ParticlesTest : public EngineTest {
  protected:
    /// A system that only emits what its test asks for, playing.
    ParticleSystem& MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        ps.settings.rateOverTime = 0.0f;
        // Ranges with equal ends leave nothing to chance: each particle lives exactly one second
        // and moves at one unit a second, so counts can be worked out by hand. Tests that run
        // longer raise the lifetime.
        ps.settings.startLifetime = ScaledRange(1.0f, 1.0f);
        ps.settings.startSpeed = ScaledRange(1.0f, 1.0f);
        return ps;
    }
};

TEST_F(ParticlesTest, ABurstOfNMakesNLiveParticles) {
    ParticleSystem& ps = MakeSystem();
    // The numbers are time, count, cycles and the interval between cycles. The second burst thus
    // gives 3 particles at 0.5 s and 3 more at 0.6 s, 13 in all with the first 7.
    ps.settings.bursts = {ParticleBurst{0.0f, 7, 1, 0.01f}, ParticleBurst{0.5f, 3, 2, 0.1f}};
    ps.Play();
    ASSERT_TRUE(ps.isPlaying()) << "playOnAwake started it";
    ps.Step(0.1f);
    EXPECT_EQ(ps.particleCount(), 7);
    ps.Step(0.45f);  // t = 0.55: the second burst's first cycle
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Step(0.1f);  // t = 0.65: its second cycle, and nothing more
    EXPECT_EQ(ps.particleCount(), 13);
    // The clock stands at 0.75 s, still short of the one second lifetime, so the unchanged count
    // means that nothing was born, not that births and deaths cancelled out.
    ps.Step(0.1f);
    EXPECT_EQ(ps.particleCount(), 13);
}

TEST_F(ParticlesTest, BurstsComeAgainEachLoopAndRateEmitsOverTime) {
    ParticleSystem& ps = MakeSystem();
    ps.settings.duration = 1.0f;
    // Ten seconds outlast the 1.5 s of this test, so the count is simply the number of births.
    ps.settings.startLifetime = ScaledRange(10.0f, 10.0f);
    ps.settings.bursts = {ParticleBurst{0.0f, 5, 1, 0.01f}};
    ps.settings.rateOverTime = 4.0f;
    ps.Step(0.5f);
    // The burst gives 5 and half a second at 4 a second gives 2.
    EXPECT_EQ(ps.particleCount(), 5 + 2);
    // The clock goes from 0.5 to 1.5 s and the loop restarts at 1.0 in the middle of this one
    // step. The burst must fire again, 5 more, beside the 4 from a full second of rate: 16 in all.
    ps.Step(1.0f);  // crosses into the second loop
    EXPECT_EQ(ps.particleCount(), 5 + 2 + 5 + 4);
}

TEST_F(ParticlesTest, StopWithChildrenEndsEmissionAndLiveParticlesPlayOut) {
    ParticleSystem& parent = MakeSystem("Smoke");
    ParticleSystem& child = MakeSystem("Sparks", &parent.transform());
    for (ParticleSystem* ps : {&parent, &child})
        ps->settings.rateOverTime = 20.0f;
    // One second at 20 a second is about as long as a particle lives, so the oldest are due to die
    // while the youngest were born in the last step. The stop below therefore meets particles of
    // every age.
    for (int i = 0; i < 10; ++i) {
        parent.Step(0.1f);
        child.Step(0.1f);
    }
    const int parentLive = parent.particleCount();
    const int childLive = child.particleCount();
    ASSERT_GT(parentLive, 10);
    ASSERT_GT(childLive, 10);

    parent.Stop();  // children included
    EXPECT_FALSE(parent.isEmitting());
    EXPECT_FALSE(child.isEmitting());
    EXPECT_FALSE(child.isPlaying());
    EXPECT_TRUE(child.IsAlive()) << "its particles live on";
    EXPECT_EQ(child.particleCount(), childLive);
    int previous = childLive;
    // Nine steps make 0.9 s, just under the one second lifetime. The count may fall but not rise,
    // and those born last must still be there at the end.
    for (int i = 0; i < 9; ++i) {
        parent.Step(0.1f);
        child.Step(0.1f);
        EXPECT_LE(child.particleCount(), previous) << "no new particles after the stop";
        previous = child.particleCount();
    }
    EXPECT_GT(child.particleCount(), 0) << "the youngest are still alive before their lifetime is up";
    // This brings the time since the stop to 1.05 s, past the lifetime of even the youngest
    // particle. With the last one gone, each system turns from stopping to stopped.
    parent.Step(0.15f);
    child.Step(0.15f);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isStopped());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticlesTest, StopWithoutChildrenLeavesThemPlaying) {
    ParticleSystem& parent = MakeSystem("Smoke");
    ParticleSystem& child = MakeSystem("Sparks", &parent.transform());
    // The parent holds no particles, so it is stopped at once. IsAlive still answers true for it,
    // because it counts the child, which goes on playing.
    parent.Stop(false);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(parent.IsAlive()) << "alive through its child";
    child.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isStopped());
    // Play reaches the children as Stop does by default: the child was stopped on its own just
    // above and starts again with its parent.
    parent.Play();
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticlesTest, ClearEmptiesAtOnceAndPlayGoesOn) {
    ParticleSystem& ps = MakeSystem();
    ps.settings.rateOverTime = 50.0f;
    ps.Step(0.5f);
    // Half a second at 50 a second, with no particle old enough to die.
    ASSERT_EQ(ps.particleCount(), 25);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    ps.Step(0.1f);
    EXPECT_EQ(ps.particleCount(), 5);
    // The five particles from the last step keep the system from being stopped here. Clear takes
    // them away, and the state must change right then, without another Step.
    ps.Stop();
    ps.Clear();
    EXPECT_TRUE(ps.isStopped()) << "a stopping system with nothing left is stopped";
}

// Drawers skip their systems while no system anywhere holds a particle: every way particles come and go
// must keep that answer true.
TEST_F(ParticlesTest, WhetherAnySystemHoldsParticlesFollowsEveryWayTheyComeAndGo) {
    // The answer covers every system there is, so particles left over from an earlier test would
    // spoil all the checks below.
    ASSERT_FALSE(ParticleSystem::AnyHasParticles()) << "no particle outlives the test that made it";
    ParticleSystem& a = MakeSystem("A");
    ParticleSystem& b = MakeSystem("B");
    // Emit adds particles at once, with no Step and whatever the rate is, so the two systems are
    // filled directly.
    a.Emit(3);
    b.Emit(2);
    EXPECT_TRUE(ParticleSystem::AnyHasParticles());
    EXPECT_EQ(Sorted(ParticleSystem::SystemsWithParticles()), Sorted({a.id(), b.id()}));
    // Two seconds is past the one second lifetime. Only this system is stepped, so the other's
    // particles do not age.
    a.Step(2.0f);  // a's particles die of age
    EXPECT_EQ(a.particleCount(), 0);
    EXPECT_EQ(ParticleSystem::SystemsWithParticles(), std::vector<ObjectId>{b.id()}) << "b still holds two";
    b.Clear();
    EXPECT_FALSE(ParticleSystem::AnyHasParticles());

    a.Emit(1);
    a.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ParticleSystem::AnyHasParticles());

    b.Emit(4);
    b.Emit(1);  // a second emission into a full list counts the system once
    b.settings.playOnAwake = true;
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);  // shown again: starts afresh
    EXPECT_FALSE(ParticleSystem::AnyHasParticles());

    a.Emit(2);
    // The immediate form matters: the next line asks straight away, with no frame between in which
    // a deferred destruction could happen.
    World::Current()->DestroyImmediate(&a.gameObject());
    EXPECT_FALSE(ParticleSystem::AnyHasParticles()) << "a destroyed system holds nothing";
}

TEST_F(ParticlesTest, EmissionOffStopsRateAndBursts) {
    ParticleSystem& ps = MakeSystem();
    ps.settings.rateOverTime = 10.0f;
    ps.settings.bursts = {ParticleBurst{0.0f, 5, 1, 0.01f}};
    // Time goes on while emission is off: the system keeps playing and passes the burst at time 0
    // in the first step. After emission is back, half a second at 10 a second gives 5, and a late
    // burst would make it 10.
    ps.SetEmissionEnabled(false);
    ps.Step(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    ps.SetEmissionEnabled(true);
    ps.Step(0.5f);
    EXPECT_EQ(ps.particleCount(), 5) << "the burst that passed while emission was off does not come late";
}

TEST_F(ParticlesTest, StartMultipliersApply) {
    ParticleSystem& ps = MakeSystem();
    // The multiplier stands for the upper end of the range and the lower end is scaled with it:
    // setting 4 on the range 1 to 2 doubles both ends, giving 2 to 4.
    ps.settings.startSize = ScaledRange(1.0f, 2.0f);
    ps.SetStartLifetimeMultiplier(0.5f);
    ps.SetStartSizeMultiplier(4.0f);
    ps.SetStartSpeedMultiplier(3.0f);
    ps.SetStartColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(ps.startLifetimeMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(ps.settings.startSize.min(), 2.0f) << "a range keeps its proportions";
    ps.Emit(50);
    ASSERT_EQ(ps.particleCount(), 50);
    for (const Particle& p : ps.particles()) {
        EXPECT_FLOAT_EQ(p.startLifetime, 0.5f);
        EXPECT_GE(p.startSize, 2.0f);
        EXPECT_LE(p.startSize, 4.0f);
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
        EXPECT_EQ(p.startColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // At 0.45 s all are just short of their half second; the next step takes them to 0.55 s.
    ps.Step(0.45f);
    EXPECT_EQ(ps.particleCount(), 50);
    ps.Step(0.1f);
    EXPECT_EQ(ps.particleCount(), 0) << "they lived half a second";
}

TEST_F(ParticlesTest, ColourOverLifetimeAndLiveColoursChangeWhatIsDrawn) {
    ParticleSystem& ps = MakeSystem();
    // The half green channel shows whether the gradient is multiplied with the start colour or
    // replaces it.
    ps.settings.startColor = Color(1.0f, 0.5f, 1.0f, 1.0f);
    ps.settings.colorOverLifetimeEnabled = true;
    ps.settings.colorOverLifetime.SetKeys({{Color::White(), 0.0f}, {Color::Black(), 1.0f}},
                                          {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.Emit(3);
    std::vector<ParticleBillboard> drawn;
    ps.CollectBillboards(drawn);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, Color(1.0f, 0.5f, 1.0f, 1.0f));
    // Halfway through its one second life a particle reads 0.5 from the white to black keys and
    // 0.5 alpha. Multiplied by the start colour (1, 0.5, 1, 1), that gives red 0.5, green 0.25 and
    // alpha 0.5.
    ps.Step(0.5f);
    // Emptied before each collection, so that what is checked can only come from the latest one.
    drawn.clear();
    ps.CollectBillboards(drawn);
    EXPECT_NEAR(drawn[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(drawn[0].color.g, 0.25f, 1e-4f);
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 1e-4f);
    // Only the start colour of the living particles changes, not their age, so the gradient still
    // halves it: green goes from 1 to 0.5 and red stays 0.
    ps.SetLiveParticlesStartColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    drawn.clear();
    ps.CollectBillboards(drawn);
    for (const ParticleBillboard& b : drawn) {
        EXPECT_NEAR(b.color.r, 0.0f, 1e-4f);
        EXPECT_NEAR(b.color.g, 0.5f, 1e-4f);
    }
}

TEST_F(ParticlesTest, BillboardsAreInWorldSpaceForLocalSimulation) {
    ParticleSystem& ps = MakeSystem();
    // With no speed and a box of no size, a particle is born exactly at the system's own position
    // and stays there. What is drawn then depends on the transform alone.
    ps.settings.startSpeed = ScaledRange(0.0f, 0.0f);
    ps.settings.shape.type = ParticleShapeType::Box;
    ps.settings.shape.box = Vector3(0.0f);
    ps.settings.startSize = ScaledRange(2.0f, 2.0f);
    ps.Emit(1);
    // Moved after the particle was born, which is what tells the two simulation spaces apart.
    ps.transform().localPosition = Vector3(5.0f, 0.0f, 0.0f);
    std::vector<ParticleBillboard> drawn;
    ps.CollectBillboards(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].position.x, 5.0f) << "local particles follow their system";
    EXPECT_FLOAT_EQ(drawn[0].size, 2.0f);

    ps.settings.simulationSpace = ParticleSimulationSpace::World;
    // Removes the particle born in local space, so that the first billboard collected below is the
    // new one, born in world space at x = 5.
    ps.Clear();
    ps.Emit(1);
    ps.transform().localPosition = Vector3(-3.0f, 0.0f, 0.0f);
    drawn.clear();
    ps.CollectBillboards(drawn);
    EXPECT_FLOAT_EQ(drawn[0].position.x, 5.0f) << "world particles stay where they were born";
}

TEST_F(ParticlesTest, ASeedGivesTheSameParticlesAndLeavesTheGlobalSourceAlone) {
    // Each call builds a new system and runs it for half a second at 30 a second. The shortest
    // lifetime is 1 s, so none die, and the list holds a position and a lifetime for each
    // particle, both subject to the random source.
    auto positions = [&](int seed) {
        ParticleSystem& ps = MakeSystem();
        ps.settings.shape.type = ParticleShapeType::Sphere;
        ps.settings.startLifetime = ScaledRange(1.0f, 3.0f);
        ps.settings.randomSeed = seed;
        ps.settings.rateOverTime = 30.0f;
        for (int i = 0; i < 10; ++i)
            ps.Step(0.05f);
        std::vector<float> out;
        for (const Particle& p : ps.particles()) {
            out.push_back(p.position.x);
            out.push_back(p.startLifetime);
        }
        return out;
    };
    // A known state of the global source is saved before the seeded run and compared after it: a
    // system with its own seed must not draw from the numbers other code depends on.
    Random::InitState(42);
    const RandomState before = Random::GetState();
    const std::vector<float> a = positions(7);
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(positions(7), a);
    EXPECT_NE(positions(8), a);
}

TEST_F(ParticlesTest, ReplayingAStoppedSystemRepeatsItsSequence) {
    ParticleSystem& ps = MakeSystem();
    ps.settings.shape.type = ParticleShapeType::Sphere;
    ps.settings.bursts = {ParticleBurst{0.0f, 4, 1, 0.01f}};
    ps.Step(0.01f);
    // Kept as a separate list, because the stop below clears the system's own particles before the
    // replay.
    const std::vector<Particle> first = ps.particles();
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps.Play();
    ps.Step(0.01f);
    ASSERT_EQ(ps.particleCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ps.particles()[i].position, first[i].position);
}

TEST_F(ParticlesTest, UnscaledSystemsRunAtTimeScaleZeroAndSpeedZeroFreezes) {
    ParticleSystem& unscaled = MakeSystem("Unscaled");
    unscaled.settings.useUnscaledTime = true;
    unscaled.settings.rateOverTime = 10.0f;
    ParticleSystem& scaled = MakeSystem("Scaled");
    scaled.settings.rateOverTime = 10.0f;
    // Thirty frames of 1/60 s are half a second of real time. At 10 a second the unscaled system
    // makes 5 particles, while the scaled one sees no time pass.
    Time::SetTimeScale(0.0f);
    eng().RunFrames(30, 1.0 / 60);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(unscaled.particleCount(), 5);
    EXPECT_EQ(scaled.particleCount(), 0);

    // Speed zero stops births, ageing and movement together, so after another half second both the
    // count and the first position are unchanged.
    unscaled.SetSimulationSpeed(0.0f);
    const Vector3 before = unscaled.particles()[0].position;
    eng().RunFrames(30, 1.0 / 60);
    EXPECT_EQ(unscaled.particleCount(), 5);
    EXPECT_EQ(unscaled.particles()[0].position, before);
}

TEST_F(ParticlesTest, ANonLoopingRunEndsAfterItsDurationAndLastParticle) {
    ParticleSystem& ps = MakeSystem();
    ps.settings.looping = false;
    ps.settings.duration = 0.5f;
    ps.settings.rateOverTime = 10.0f;
    // One step runs past the end of the duration. Only the 0.5 s inside it emits, 5 particles and
    // not 6, and the system counts as playing until the last of them has died.
    ps.Step(0.6f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Step(1.0f);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticlesTest, AnAuthoredSystemReadsItsSettingsAndCopiesStartFresh) {
    data().Write("fx/puff.json", R"({"type": "Prefab", "object": {"name": "Puff", "components": [
        {"type": "ParticleSystem", "duration": 2, "startLifetime": [1, 4], "startSize": 0.5,
         "startColor": [1, 0, 0, 1], "maxParticles": 6, "simulationSpace": "World", "randomSeed": 3,
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 10}]},
         "shape": {"type": "Sphere", "radius": 2},
         "colorOverLifetime": {"gradient": {"colorKeys": [{"color": [1, 1, 1], "time": 0}]}}}]}})");
    auto prefab = Resources::Load<Prefab>("fx/puff");
    ASSERT_NE(prefab, nullptr);
    GameObject& go = Instantiate(*prefab);
    ParticleSystem* ps = go.GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // The lifetime range was read as 1 to 4, and the multiplier reports its upper end.
    EXPECT_FLOAT_EQ(ps->startLifetimeMultiplier(), 4.0f);
    EXPECT_FLOAT_EQ(ps->settings.startLifetime.min(), 1.0f);
    // The asset sets no flag for this: giving the colorOverLifetime block is enough to switch it
    // on.
    EXPECT_TRUE(ps->settings.colorOverLifetimeEnabled);
    // The first frame reaches the burst at time 0, which asks for 10 particles but finds room for
    // 6.
    eng().Frame(1.0 / 60);
    EXPECT_EQ(ps->particleCount(), 6) << "capped at maxParticles";

    // The copy is made from an object with six live particles. It takes over the settings but not
    // the particles, and plays from its own beginning.
    GameObject& copy = Instantiate(go);
    ParticleSystem* copied = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->particleCount(), 0);
    EXPECT_EQ(copied->settings.maxParticles, 6);
    EXPECT_TRUE(copied->isPlaying()) << "plays on awake";
}

TEST_F(ParticlesTest, MalformedSettingsNameTheField) {
    // A settings fragment with one bad value, and the piece of the error message that must name
    // the field. Nested fields are written with dots and list entries with their index, as in
    // emission.bursts[0].count.
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"shape": {"type": "Torus"}})", "field 'shape.type'"},
        {R"({"startSize": "big"})", "field 'startSize'"},
        {R"({"duration": 0})", "field 'duration'"},
        {R"({"emission": {"bursts": [{"count": -1}]}})", "field 'emission.bursts[0].count'"},
        {R"({"simulationSpace": "Galaxy"})", "field 'simulationSpace'"},
    };
    for (const Case& c : cases) {
        const nlohmann::json j = nlohmann::json::parse(c.json);
        ParticleSystemSettings s;
        try {
            // Read must throw here. An AssetError is searched for the field name, a normal return
            // is reported as a failure, and any other exception leaves the loop and fails the
            // test.
            s.Read(FieldReader(j, "fx/bad.json"));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

TEST_F(ParticlesTest, TheSpeedLimitHoldsOwnAndLifetimeVelocityTogether) {
    struct Case {
        bool limited;
        float limit;
        float moved;  // in one second
    };
    // Own speed 3 plus 4 of lifetime velocity at right angles: 5 a second unless held.
    for (const Case c :
         {Case{false, 2.0f, 5.0f}, Case{true, 2.0f, 2.0f}, Case{true, 10.0f, 5.0f}, Case{true, 0.0f, 0.0f}}) {
        ParticleSystem& ps = MakeSystem();
        ps.settings.startLifetime = ScaledRange(5.0f, 5.0f);
        ps.settings.startSpeed = ScaledRange(3.0f, 3.0f);
        // A cone with no angle and no radius sends every particle from one point in one direction,
        // so its own speed of 3 stands at right angles to the 4 along x and the two add up to
        // sqrt(9 + 16) = 5.
        ps.settings.shape.type = ParticleShapeType::Cone;
        ps.settings.shape.angle = 0.0f;
        ps.settings.shape.radius = 0.0f;
        ps.settings.velocityOverLifetimeEnabled = true;
        ps.settings.velocityMax = Vector3(4.0f, 0.0f, 0.0f);
        ps.settings.limitVelocityEnabled = c.limited;
        ps.settings.limitVelocity = c.limit;
        ps.Emit(1);
        const Vector3 start = ps.particles().front().position;
        // The lifetime of 5 s keeps the particle alive over this whole second, so there is still a
        // front particle to measure.
        ps.Step(1.0f);
        // A limit of 2 cuts the 5 to 2, a limit of 10 leaves it alone and a limit of 0 holds the
        // particle still. The first case shows that a limit has no effect while it is switched
        // off.
        EXPECT_NEAR(glm::distance(ps.particles().front().position, start), c.moved, 1e-3f)
            << "limited " << c.limited << " to " << c.limit;
        engine::DestroyImmediate(&ps.gameObject());
    }
}

}  // namespace
