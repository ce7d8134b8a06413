/*
 * Steps an engine by hand and checks what the helpers do at once and what they leave for a later
 * frame. The delay tests queue an action that bumps a counter on the fixture, then move frames,
 * the time scale or a hand-set round clock and read the counter. The hierarchy tests compare
 * lookups with a small fixed tree. The last group covers deferred destruction, template copies,
 * particles and layers.
 */
#include "core/utils/game_object_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "core/time/round_clock.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using sy::GameObjectUtils;
using testing_support::EngineTest;

namespace {

class Host : public engine::Behaviour {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // Empties the member before calling, so the callback runs on one Update only. Left in
        // place, it would queue another action each frame, and the end-of-frame test would count 2
        // after its third frame.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Stands in for the round timer.
class FakeRoundClock : public sy::RoundClock {
  public:
    // Registers itself as the current clock for its lifetime. The destructor clears the slot, so
    // no later test is left with a dangling clock.
    FakeRoundClock() { SetCurrent(this); }
    ~FakeRoundClock() override { SetCurrent(nullptr); }
    float levelTime() const override { return time; }
    float time = 0.0f;
};

class DeferredCallTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &GameObject::Create("host").AddComponent<Host>();
    }
    // A quarter second is exact in binary, so four frames add up to exactly 1.0 and a test can
    // name the very frame on which a delay falls due.
    void Frame() { eng().Frame(0.25); }
    Host* host = nullptr;
    int runs = 0;
    GameObjectUtils::Action Count() {
        return [this] { ++runs; };
    }
};

TEST_F(DeferredCallTest, EndOfFrameRunsOnTheNextFrameNotThisOne) {
    host->onUpdate = [&] { GameObjectUtils::ExecuteEndOfFrame(*host, Count()); };
    Frame();
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    Frame();
    EXPECT_EQ(runs, 1);
}

// Three frames bring 0.75 of the 1.0 second. The eight frames at scale zero add nothing, but the
// 0.75 is kept, so a single frame at normal scale completes the wait.
TEST_F(DeferredCallTest, ScaledDelayWaitsScaledTimeAndHoldsAtTimeScaleZero) {
    GameObjectUtils::ExecuteAfterDelay(*host, 1.0f, Count());
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(DeferredCallTest, RealtimeDelayRunsOnTimeAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    GameObjectUtils::ExecuteAfterRealtimeDelay(*host, 1.0f, Count());
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
}

// No frame is stepped here, so the counter can rise only if the action runs before the call
// returns. A negative delay counts as already over.
TEST_F(DeferredCallTest, ADelayOfZeroOnTheRoundOrRealClockRunsWithinTheCall) {
    FakeRoundClock clock;
    GameObjectUtils::ExecuteAfterGameTimeDelay(*host, 0.0f, Count());
    EXPECT_EQ(runs, 1);
    GameObjectUtils::ExecuteAfterRealtimeDelay(*host, 0.0f, Count());
    EXPECT_EQ(runs, 2);
    GameObjectUtils::ExecuteAfterGameTimeDelay(*host, -1.0f, Count());
    EXPECT_EQ(runs, 3);
}

// The due time is 10 + 2 = 12 on the round clock. Ten frames pass 2.5 engine seconds without
// effect, 11.5 is still short, and reaching 12.0 exactly is enough.
TEST_F(DeferredCallTest, RoundClockDelayFollowsTheRoundClockAndStandsStillWhilePaused) {
    FakeRoundClock clock;
    clock.time = 10.0f;
    GameObjectUtils::ExecuteAfterGameTimeDelay(*host, 2.0f, Count());
    for (int i = 0; i < 10; ++i)
        Frame();  // the round is paused: the clock stands still
    EXPECT_EQ(runs, 0);
    clock.time = 11.5f;
    Frame();
    EXPECT_EQ(runs, 0);
    clock.time = 12.0f;
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(DeferredCallTest, TheActionNeverRunsOnceItsObjectIsGone) {
    // Destroyed in the frame that starts them: gone at its end, before any of them is due.
    host->onUpdate = [&] {
        GameObjectUtils::ExecuteAfterDelay(*host, 0.5f, Count());
        GameObjectUtils::ExecuteAfterRealtimeDelay(*host, 0.5f, Count());
        GameObjectUtils::ExecuteEndOfFrame(*host, Count());
        engine::Destroy(&host->gameObject());
    };
    // Six frames make 1.5 seconds, well past both half-second delays. The host pointer dangles
    // after the first of them, so only the counter is read from here on.
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(runs, 0);
}

// Deactivating cancels the wait and does not merely pause it: after reactivation a full second
// passes, twice the delay, and the action still does not run.
TEST_F(DeferredCallTest, TheActionNeverRunsWhenItsObjectIsDeactivated) {
    GameObjectUtils::ExecuteAfterDelay(*host, 0.5f, Count());
    host->gameObject().SetActive(false);
    for (int i = 0; i < 4; ++i)
        Frame();
    host->gameObject().SetActive(true);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(runs, 0);
}

TEST_F(DeferredCallTest, TheFormWithoutAComponentReturnsARoutineToStart) {
    engine::Routine r = GameObjectUtils::ExecuteAfterDelay(0.5f, Count());
    EXPECT_EQ(runs, 0);
    // The routine does nothing until started, and starting it takes it over, hence the move. Two
    // frames then cover the 0.5 second.
    eng().routines().Start(std::move(r));
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(DeferredCallTest, SafeDestroyIgnoresMissingAndDestroyedObjects) {
    GameObjectUtils::SafeDestroy(nullptr);
    GameObject& go = GameObject::Create("x");
    engine::Ref<GameObject> ref(go);
    GameObjectUtils::SafeDestroy(ref);
    EXPECT_TRUE(ref.IsAlive()) << "at the end of the frame";
    Frame();
    EXPECT_FALSE(ref.IsAlive());
    // The reference now points at a destroyed object, which the call must notice and leave alone.
    GameObjectUtils::SafeDestroy(ref);
}

// Wait returns false while a step is due and true once the frame's time is used up, which ends the
// inner loop. A 0.35 second frame holds 3.5 intervals of 0.1, so the remainder must carry over:
// 100 frames give about 350 steps, while a fixed 3 or 4 per frame would miss the tolerance.
TEST(SubFrameWaitTest, FirstStepIsAtOnceThenAboutOneStepPerInterval) {
    GameObjectUtils::SubFrameWaitForSeconds wait(0.1f);
    EXPECT_FALSE(wait.Wait(0.35f));
    int steps = 1;
    const int frames = 100;
    for (int f = 0; f < frames; ++f) {
        while (!wait.Wait(0.35f))
            ++steps;
    }
    EXPECT_NEAR(static_cast<double>(steps) / frames, 3.5, 0.05);
}

}  // namespace

namespace {

class HierarchyTest : public EngineTest {
  protected:
    // Root with children A (with child A1, which has a child X) and B (with child X).
    void SetUp() override {
        EngineTest::SetUp();
        // Creation order sets child order, so A comes before B in the lookups. The two objects
        // named X sit at different depths to show which one a search by name reaches first.
        root = &GameObject::Create("Root").transform();
        a = &GameObject::Create("A", root).transform();
        a1 = &GameObject::Create("A1", a).transform();
        ax = &GameObject::Create("X", a1).transform();
        b = &GameObject::Create("B", root).transform();
        bx = &GameObject::Create("X", b).transform();
    }
    engine::Transform *root, *a, *a1, *ax, *b, *bx;
};

TEST_F(HierarchyTest, LookupsFollowChildOrder) {
    EXPECT_EQ(GameObjectUtils::GetAllChildren(*root), (std::vector<engine::Transform*>{a, b}));
    EXPECT_EQ(GameObjectUtils::FindChildRecursively(*root, "A1"), a1);
    EXPECT_EQ(GameObjectUtils::FindChildRecursively(*root, "X"), ax) << "the first reached depth first";
    // The search covers descendants only, so the start object's own name finds nothing.
    EXPECT_EQ(GameObjectUtils::FindChildRecursively(*root, "Root"), nullptr);
    // Children come before their parent, and the start object itself comes last.
    EXPECT_EQ(GameObjectUtils::EnumerateChildrenRecursively(*root),
              (std::vector<engine::Transform*>{ax, a1, a, bx, b, root}));
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(root), ".Root");
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(ax), ".Root.A.A1.X");
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(nullptr), "");
}

TEST_F(HierarchyTest, ComponentLookupsAndCreation) {
    a->gameObject().AddComponent<Host>();
    std::vector<Host*> hosts = GameObjectUtils::GetAllChildrenAs<Host>(*root);
    // One entry per direct child, in child order, with null where the component is absent: A has a
    // Host, B does not. Callers must check each entry.
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_NE(hosts[0], nullptr);
    EXPECT_EQ(hosts[1], nullptr);
    EXPECT_TRUE(GameObjectUtils::GetAllChildrenAs<Host>(*bx).empty());

    Host& own = a1->gameObject().AddComponent<Host>();
    // The search begins at the object itself and the nearest match wins: A also has a Host, yet A1
    // finds its own and X stops at A1.
    EXPECT_EQ(GameObjectUtils::FindComponentInParentHierarchy<Host>(a1->gameObject()), &own);
    EXPECT_EQ(GameObjectUtils::FindComponentInParentHierarchy<Host>(ax->gameObject()), &own);

    Host& added = GameObjectUtils::GetOrAddComponent<Host>(b->gameObject());
    EXPECT_EQ(&GameObjectUtils::GetOrAddComponent<Host>(b->gameObject()), &added);
    EXPECT_EQ(b->gameObject().GetComponents<Host>().size(), 1u);

    EXPECT_EQ(&GameObjectUtils::FindCreateChild(*root, "B"), b);
    engine::Transform& made = GameObjectUtils::FindCreateChild(*root, "C");
    EXPECT_EQ(made.parent(), root);
    EXPECT_EQ(root->childCount(), 3);
}

TEST_F(HierarchyTest, SafeDestroyAllChildrenTakesEveryDirectChild) {
    GameObjectUtils::SafeDestroyAllChildren(*root);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(root->childCount(), 0);
}

TEST(ColourChannelTest, OneChannelReplaced) {
    const engine::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(GameObjectUtils::WithRed(c, 1).r, 1);
    EXPECT_FLOAT_EQ(GameObjectUtils::WithGreen(c, 1).g, 1);
    EXPECT_FLOAT_EQ(GameObjectUtils::WithBlue(c, 1).b, 1);
    const engine::Color d = GameObjectUtils::WithAlpha(c, 1);
    EXPECT_FLOAT_EQ(d.a, 1);
    EXPECT_FLOAT_EQ(d.r, 0.1f);
}

}  // namespace

namespace {

class ObjectHelperMarker : public engine::Behaviour {};

class ObjectHelpersTest : public EngineTest {
  protected:
    void Frame() { eng().Frame(0.1); }
};

TEST_F(ObjectHelpersTest, GetInChildrenOrAddFindsAnActiveDescendantElseAddsToTheObject) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root.transform());
    hidden.AddComponent<ObjectHelperMarker>();
    hidden.SetActive(false);
    ObjectHelperMarker& added = GameObjectUtils::GetInChildrenOrAddComponent<ObjectHelperMarker>(root);
    EXPECT_EQ(&added.gameObject(), &root) << "an inactive descendant's is not found";
    GameObject& other = GameObject::Create("Other");
    GameObject& child = GameObject::Create("Child", &other.transform());
    ObjectHelperMarker& inChild = child.AddComponent<ObjectHelperMarker>();
    EXPECT_EQ(&GameObjectUtils::GetInChildrenOrAddComponent<ObjectHelperMarker>(other), &inChild);
    EXPECT_EQ(other.GetComponent<ObjectHelperMarker>(), nullptr);
}

TEST_F(ObjectHelpersTest, RemovingAndDestroyingHappenAtTheEndOfTheFrame) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<ObjectHelperMarker>();
    GameObjectUtils::SafeRemoveComponent<ObjectHelperMarker>(root);
    GameObjectUtils::SafeRemoveComponent<Host>(root);  // none: nothing happens
    for (const char* name : {"A", "B", "C"})
        GameObject::Create(name, &root.transform());
    GameObjectUtils::DestroyChildren(root.transform());
    EXPECT_EQ(root.transform().childCount(), 3) << "deferred while the game runs";
    Frame();
    EXPECT_EQ(root.transform().childCount(), 0);
    EXPECT_EQ(root.GetComponent<ObjectHelperMarker>(), nullptr);
}

// The template's position is taken as local: x is 1 under a parent at 10, which puts the copy at
// 11 in the world. Taking 1 as the world position would make the local x -9.
TEST_F(ObjectHelpersTest, ATemplateCopyKeepsItsOwnLocalPlacementUnderTheParent) {
    engine::Prefab prefab;
    prefab.object = nlohmann::json::parse(
        R"({"name": "Lamp", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {10, 0, 0};
    GameObject& copy = GameObjectUtils::InstantiatePrefabOnTransform(prefab, parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_NEAR(copy.transform().localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(copy.transform().localPosition.z, 3.0f, 1e-5f);
    EXPECT_NEAR(copy.transform().localScale.y, 2.0f, 1e-5f);
    EXPECT_NEAR(copy.transform().position().x, 11.0f, 1e-4f);
}

TEST_F(ObjectHelpersTest, ParticlesPlayOutBeforeTheirObjectGoesAndPlainObjectsGoAtOnce) {
    GameObject& plain = GameObject::Create("Plain");
    engine::Ref<GameObject> plainRef(&plain);
    GameObjectUtils::DestroyGameObjectAndFinishParticles(plain);
    Frame();
    EXPECT_FALSE(plainRef.IsAlive());

    // Emission stops within the call, but the object stays for the particles' 0.5 second lifetime.
    // At 0.1 a frame it is alive at 0.3 and gone by 0.6. The frames between go unchecked, and 0.1
    // does not add up exactly in floating point.
    GameObject& smoke = GameObject::Create("Smoke");
    engine::Ref<GameObject> smokeRef(&smoke);
    auto& particles = smoke.AddComponent<engine::ParticleSystem>();
    particles.SetStartLifetimeMultiplier(0.5f);
    particles.Play();
    GameObjectUtils::DestroyGameObjectAndFinishParticles(smoke);
    EXPECT_FALSE(particles.isEmitting());
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(smokeRef.IsAlive()) << "its particles still play out";
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(smokeRef.IsAlive());
}

// B lacks the component and C is inactive, so both stay on layer 0. The recursive call at the end
// has neither condition.
TEST_F(ObjectHelpersTest, SetLayerOfAllReachesOnlyActiveObjectsWithTheComponent) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    a.AddComponent<ObjectHelperMarker>();
    GameObject& b = GameObject::Create("B", &root.transform());
    GameObject& c = GameObject::Create("C", &root.transform());
    c.AddComponent<ObjectHelperMarker>();
    c.SetActive(false);
    GameObjectUtils::SetLayerOfAll<ObjectHelperMarker>(root, 7);
    EXPECT_EQ(a.layer, 7);
    EXPECT_EQ(b.layer, 0);
    EXPECT_EQ(c.layer, 0);
    GameObjectUtils::SetLayerRecursively(root, 9);
    EXPECT_EQ(c.layer, 9) << "inactive ones included";
}

}  // namespace
