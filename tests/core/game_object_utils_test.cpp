#include "core/game_object_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/round_clock.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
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
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Stands in for the round timer.
class FakeRoundClock : public sy::RoundClock {
  public:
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

TEST_F(DeferredCallTest, ADelayOfZeroOnTheRoundOrRealClockRunsWithinTheCall) {
    FakeRoundClock clock;
    GameObjectUtils::ExecuteAfterGameTimeDelay(*host, 0.0f, Count());
    EXPECT_EQ(runs, 1);
    GameObjectUtils::ExecuteAfterRealtimeDelay(*host, 0.0f, Count());
    EXPECT_EQ(runs, 2);
    GameObjectUtils::ExecuteAfterGameTimeDelay(*host, -1.0f, Count());
    EXPECT_EQ(runs, 3);
}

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
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(runs, 0);
}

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
    GameObjectUtils::SafeDestroy(ref);
}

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
    EXPECT_EQ(GameObjectUtils::FindChildRecursively(*root, "Root"), nullptr);
    EXPECT_EQ(GameObjectUtils::EnumerateChildrenRecursively(*root),
              (std::vector<engine::Transform*>{ax, a1, a, bx, b, root}));
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(root), ".Root");
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(ax), ".Root.A.A1.X");
    EXPECT_EQ(GameObjectUtils::GetFullHierarchyName(nullptr), "");
}

TEST_F(HierarchyTest, ComponentLookupsAndCreation) {
    a->gameObject().AddComponent<Host>();
    std::vector<Host*> hosts = GameObjectUtils::GetAllChildrenAs<Host>(*root);
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_NE(hosts[0], nullptr);
    EXPECT_EQ(hosts[1], nullptr);
    EXPECT_TRUE(GameObjectUtils::GetAllChildrenAs<Host>(*bx).empty());

    Host& own = a1->gameObject().AddComponent<Host>();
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
