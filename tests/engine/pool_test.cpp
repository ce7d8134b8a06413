/*
 * Exercises object pooling: a Pool hands out instances of a template, takes them back at once or
 * after a delay, and reuses them. The fixture makes a pool named GamePool and a Carriage template
 * whose parts write their callbacks to a shared list, so tests can compare the exact order of
 * calls. Later tests cover misuse, instances destroyed at awkward moments, and finding pools by
 * name through PoolManager. Delays pass only when a test runs engine frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/pool/poolable.h"
#include "engine/scene/object_builder.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Behaviours are created inside the template's builder, where the fixture is out of reach, so they
// record through this pointer. While it is null, Record does nothing.
std::vector<std::string>* g_poolCalls = nullptr;

// Writes down the enable and pool callbacks it receives, prefixed with its label, so the order
// across root and child shows up in one list.
class Pooled : public Behaviour, public IPoolable {
  public:
    std::string label = "P";
    bool despawnAgain = false;  // despawns itself from its own despawn callback
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    // The root object is the pooled one; it is already spawned when its behaviours hear it.
    void OnSpawned(Pool& pool) override {
        // A parent without a Pooled does not count, so a carriage under "Train" is still a root.
        // The wheel has a Pooled parent and skips the check, since the pool tracks the root
        // object. "Spawned?" marks a callback that ran before the pool listed the object.
        const bool root = !transform().parent() || !transform().parent()->gameObject().GetComponent<Pooled>();
        Record(root && !pool.IsSpawned(gameObject()) ? "Spawned?" : "Spawned");
    }
    void OnDespawned(Pool& pool) override {
        Record("Despawned");
        // Calls back into the pool while it is still busy with this object's despawn.
        if (despawnAgain) pool.Despawn(gameObject());
    }

  private:
    void Record(const char* what) {
        if (g_poolCalls) g_poolCalls->push_back(label + "." + what);
    }
};

using Calls = std::vector<std::string>;

// Gives each test a fresh pool, an empty call list and the Carriage template.
class PoolTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_poolCalls = &calls;
        pool = &GameObject::Create("GamePool").AddComponent<Pool>();
    }
    void TearDown() override {
        // The list must outlast the base tear-down, because behaviours may still record while
        // objects go away. The pointer is cleared afterwards, before the list dies with the
        // fixture.
        EngineTest::TearDown();
        g_poolCalls = nullptr;
    }
    // Empties the list as it returns it, so a check sees just the calls made since the last Take.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    Pool* pool = nullptr;
    Prefab carriage{"Carriage", [](GameObject& go) {
                        go.AddComponent<Pooled>();
                        GameObject& child = GameObject::Create("Wheel", &go.transform());
                        child.AddComponent<Pooled>().label = "W";
                        child.SetActive(false);  // inactive parts hear the pool too
                    }};
};

TEST_F(PoolTest, SpawnsDespawnsAndRespawnsTheSameObjectWithCallbacks) {
    Transform& parent = GameObject::Create("Train").transform();
    Transform* first = pool->Spawn(carriage, {1, 2, 3}, Euler(0, 90, 0), &parent);
    ASSERT_NE(first, nullptr);
    // The root is enabled before any spawn callback, and parent comes before child. The inactive
    // wheel is never enabled, so it has no OnEnable entry.
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "P.Spawned", "W.Spawned"}));
    EXPECT_TRUE(pool->IsSpawned(first->gameObject()));
    EXPECT_EQ(first->parent(), &parent);
    EXPECT_NEAR(first->position().y, 2.0f, 1e-5f);

    pool->Despawn(*first);
    // Despawn callbacks run while the object is still active; OnDisable follows them.
    EXPECT_EQ(Take(), (Calls{"P.Despawned", "W.Despawned", "P.OnDisable"}));
    EXPECT_FALSE(pool->IsSpawned(first->gameObject()));
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Idle instances are parked under the pool, away from the parent they were spawned with.
    EXPECT_EQ(first->parent(), &pool->transform());

    Transform* again = pool->Spawn(carriage, {5, 0, 0}, IdentityQuaternion(), nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "P.Spawned", "W.Spawned"}));
    // A null parent takes the reused object out from under the pool and makes it a root.
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_NEAR(again->position().x, 5.0f, 1e-5f);
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
}

TEST_F(PoolTest, NeverHandsOutOneObjectTwice) {
    Transform* a = pool->Spawn(carriage, {}, IdentityQuaternion());
    Transform* b = pool->Spawn(carriage, {}, IdentityQuaternion());
    EXPECT_NE(a, b);
    pool->Despawn(*a);
    EXPECT_EQ(pool->Spawn(carriage, {}, IdentityQuaternion()), a);
    // The one idle object, a, has just gone out again, so a third has to be made. With b still
    // out, that leaves three spawned.
    EXPECT_NE(pool->Spawn(carriage, {}, IdentityQuaternion()), b);
    EXPECT_EQ(pool->SpawnedCount(), 3);
}

TEST_F(PoolTest, TemplatesKeepTheirOwnInstances) {
    Prefab other{"Cargo", [](GameObject&) {}};
    Transform* c = pool->Spawn(carriage, {}, IdentityQuaternion());
    pool->Despawn(*c);
    // An idle Carriage is waiting here, but idle objects belong to their template and must not
    // serve another.
    Transform* o = pool->Spawn(other, {}, IdentityQuaternion());
    EXPECT_NE(o, c);
    EXPECT_EQ(o->gameObject().GetComponent<Pooled>(), nullptr);
}

TEST_F(PoolTest, SpawnsCopiesOfAnInactiveTemplateObject) {
    GameObject& templ = GameObject::Create("Indicator");
    GameObject::Create("Arrow", &templ.transform());
    templ.SetActive(false);
    Transform* t = pool->Spawn(templ, {0, 1, 0}, IdentityQuaternion());
    ASSERT_NE(t, nullptr);
    EXPECT_NE(&t->gameObject(), &templ);
    // The copy is switched on although its template is off, and the template itself stays off.
    EXPECT_TRUE(t->gameObject().activeInHierarchy());
    EXPECT_EQ(t->childCount(), 1);
    EXPECT_FALSE(templ.activeSelf());
    pool->Despawn(*t);
    EXPECT_EQ(pool->Spawn(templ, {}, IdentityQuaternion()), t);
}

// One frame length and time scale, with the number of frames a 0.3 s delay must survive.
struct DelayCase {
    const char* name;
    double frame;
    float timeScale;
    int framesStillSpawned;  // after these frames the object is still out
};

class PoolDelayTest : public PoolTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(PoolDelayTest, DelayedDespawnHappensOnTheFirstFramePastTheDelay) {
    const DelayCase& c = GetParam();
    // The delay runs in scaled time, so half speed needs twice as many frames.
    Time::SetTimeScale(c.timeScale);
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    pool->Despawn(*t, 0.3f);
    eng().RunFrames(c.framesStillSpawned, c.frame);
    EXPECT_TRUE(pool->IsSpawned(t->gameObject()));
    eng().Frame(c.frame);
    EXPECT_FALSE(pool->IsSpawned(t->gameObject()));
}

// Reaching the delay is enough. Tenths give 0.2 after two frames and 0.3 on the third. Quarters
// give 0.25, then 0.5. Sixtieths give about 0.283 after 17 and 0.3 on the 18th. At half speed a
// tenth counts 0.05, so five frames give 0.25 and the sixth 0.3.
INSTANTIATE_TEST_SUITE_P(Frames, PoolDelayTest,
                         ::testing::Values(DelayCase{"TenthsLandOnIt", 0.1, 1.0f, 2},
                                           DelayCase{"QuartersGoPast", 0.25, 1.0f, 1},
                                           DelayCase{"SixtiethsLandOnIt", 1.0 / 60.0, 1.0f, 17},
                                           DelayCase{"HalfSpeedTakesTwiceAsLong", 0.1, 0.5f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, DelayedDespawnIsDroppedWhenTheObjectCameBackEarlier) {
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    pool->Despawn(*t, 0.3f);
    // Ends the stay that the 0.3 s request belonged to. The object then goes out again, and the
    // old request must not cut the new stay short when 0.5 s have passed.
    pool->Despawn(*t);
    ASSERT_EQ(pool->Spawn(carriage, {}, IdentityQuaternion()), t);
    LogCapture log;
    eng().RunSeconds(0.5);
    EXPECT_TRUE(pool->IsSpawned(t->gameObject()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PoolTest, DoubleDespawnIsLoggedAndIgnored) {
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    pool->Despawn(*t);
    Take();
    LogCapture log;
    pool->Despawn(*t);
    // The delayed form complains at the call, not when its time is up: no frame is run here, yet
    // two warnings are counted.
    pool->Despawn(*t, 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "already despawned"), 2);
    EXPECT_TRUE(Take().empty());
    // A second idle entry for one object would let two later spawns hand it out twice.
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST_F(PoolTest, DespawnFromItsOwnDespawnCallbackIsCaught) {
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    t->gameObject().GetComponent<Pooled>()->despawnAgain = true;
    Take();
    LogCapture log;
    pool->Despawn(*t);
    // The inner call can be caught because the object already counts as despawned when its
    // callbacks run. The outer despawn then finishes as usual, with each callback heard once.
    EXPECT_EQ(log.Count(LogLevel::Warning, "already despawned"), 1);
    EXPECT_EQ(Take(), (Calls{"P.Despawned", "W.Despawned", "P.OnDisable"}));
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST_F(PoolTest, DespawnOfAnObjectFromElsewhereIsLoggedAndIgnored) {
    GameObject& stranger = GameObject::Create("Stranger");
    LogCapture log;
    pool->Despawn(stranger);
    EXPECT_EQ(log.Count(LogLevel::Error, "wasn't spawned by pool GamePool"), 1);
    // The refused object is left as it was: still active and not moved under the pool.
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), nullptr);
}

TEST_F(PoolTest, AnInstanceDestroyedBehindThePoolsBackIsReplaced) {
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    pool->Despawn(*t);
    // The pool still lists the object as idle, so the next Spawn has to notice it is gone and drop
    // the entry. The counts of 1 and 0 below show that no dead entry remains.
    DestroyImmediate(&t->gameObject());
    Transform* fresh = pool->Spawn(carriage, {}, IdentityQuaternion());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(pool->IsSpawned(fresh->gameObject()));
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(pool->IdleCount(), 0);
}

// Destroys its object when the pool hands it out, once armed.
class DestroyedOnSpawn : public Behaviour, public IPoolable {
  public:
    // Static, so that it also reaches instances that have not been built yet.
    static inline bool armed = false;
    void OnSpawned(Pool&) override {
        if (armed) DestroyImmediate(&gameObject());
    }
    void OnDespawned(Pool&) override {}
};

TEST_F(PoolTest, AnInstanceDestroyedWhileBeingHandedOutGivesNothing) {
    Prefab fragile{"Fragile", [](GameObject& go) { go.AddComponent<DestroyedOnSpawn>(); }};
    Transform* idle = pool->Spawn(fragile, {}, IdentityQuaternion());
    ASSERT_NE(idle, nullptr);
    pool->Despawn(*idle);
    // Armed only after one instance lies idle, so the two spawns below take the reuse path and
    // then the creation path.
    DestroyedOnSpawn::armed = true;
    EXPECT_EQ(pool->Spawn(fragile, {}, IdentityQuaternion()), nullptr);  // the idle one, reused
    EXPECT_EQ(pool->Spawn(fragile, {}, IdentityQuaternion()), nullptr);  // a new one
    // The flag outlives the test. The checks above do not return early once it is set, so this
    // line is reached.
    DestroyedOnSpawn::armed = false;
}

TEST_F(PoolTest, NewInstanceIsSpawnedBeforeItsOwnCallbacksRun) {
    Transform* t = pool->Spawn(carriage, {}, IdentityQuaternion());
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "P.Spawned", "W.Spawned"}));  // not "Spawned?"
    EXPECT_TRUE(pool->IsSpawned(t->gameObject()));
}

TEST_F(PoolTest, BrokenTemplateIsLoggedAndGivesNothing) {
    Prefab broken;
    broken.name = "Broken";
    // Described by data instead of a builder, with a component type that is not registered, so
    // making the object fails.
    broken.object = nlohmann::json{{"components", nlohmann::json::array({{{"type", "NoSuchType"}}})}};
    broken.file = "templates/broken";
    LogCapture log;
    EXPECT_EQ(pool->Spawn(broken, {}, IdentityQuaternion()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "couldn't make"), 1);
}

TEST_F(PoolTest, PoolsAreFoundByName) {
    GameObject& other = GameObject::Create("Effects");
    Pool& particles = other.AddComponent<Pool>();
    particles.poolName = "Particles";
    // This pool never set a poolName, so it goes by the name of its object.
    EXPECT_EQ(PoolManager::Find("GamePool"), pool);
    EXPECT_EQ(PoolManager::Find("Particles"), &particles);
}

TEST_F(PoolTest, AFoundPoolThatGoesOrIsRenamedIsLookedForAgain) {
    GameObject& first = GameObject::Create("Effects");
    first.AddComponent<Pool>().poolName = "Particles";
    // This first lookup succeeds, so the later ones test that an earlier answer is not trusted
    // blindly.
    ASSERT_EQ(PoolManager::Find("Particles"), first.GetComponent<Pool>());

    // Gone: the next pool of that name is found.
    Destroy(first);
    // Runs a frame so that the Destroy has taken effect before the next lookup.
    eng().Frame(1.0 / 60.0);
    GameObject& second = GameObject::Create("MoreEffects");
    Pool& replacement = second.AddComponent<Pool>();
    replacement.poolName = "Particles";
    EXPECT_EQ(PoolManager::Find("Particles"), &replacement);

    // Renamed: no longer found by its old name, found by its new one.
    replacement.poolName = "Sparks";
    // The name is a plain field and changing it tells nobody, so a lookup has to compare the
    // current name.
    EXPECT_EQ(PoolManager::TryFind("Particles"), nullptr);
    EXPECT_EQ(PoolManager::TryFind("Sparks"), &replacement);
}

TEST_F(PoolTest, MissingPoolIsALoggedErrorNotACrash) {
    LogCapture log;
    EXPECT_EQ(PoolManager::Find("TrackIndicators"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "TrackIndicators"), 1);
    // Code that makes a missing pool asks quietly first.
    EXPECT_EQ(PoolManager::TryFind("TrackIndicators"), nullptr);
    EXPECT_EQ(PoolManager::TryFind("GamePool"), pool);
    EXPECT_EQ(log.Count(LogLevel::Error, "TrackIndicators"), 1);
}

TEST_F(PoolTest, PoolIsAuthoredInSceneData) {
    // The first pool has no poolName and is found as its object; the second is found as
    // "Particles" although its object is called "Other".
    const nlohmann::json j = {
        {"name", "Pools"},
        {"children",
         nlohmann::json::array(
             {{{"name", "TrackIndicators"}, {"components", {{{"type", "Pool"}}}}},
              {{"name", "Other"}, {"components", {{{"type", "Pool"}, {"poolName", "Particles"}}}}}})}};
    BuildObject(FieldReader(j, "scenes/test"), nullptr);
    Pool* indicators = PoolManager::Find("TrackIndicators");
    Pool* particles = PoolManager::Find("Particles");
    ASSERT_NE(indicators, nullptr);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->gameObject().name, "Other");
}

}  // namespace
