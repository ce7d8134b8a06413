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
