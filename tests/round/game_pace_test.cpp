/*
 * Checks the pace of the round's own clock: named multipliers are multiplied together, a positive
 * count of stoppers forces the result to zero, and waits count real time scaled by that result.
 * The engine's time scale is a separate factor, which some frame times include and waits ignore.
 * The pace is one shared instance, so whatever a case changes has to be undone before the next one
 * starts.
 */
#include "round/spawning/game_pace.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using sy::GamePace;

namespace {

// Does nothing itself; the wait routines need a behaviour to run on.
class Waiter : public engine::Behaviour {};

class GamePaceTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        // The pace outlives tests as it outlives scenes: take back what was added.
        GamePace::Unscale("tutorial");
        GamePace::Unscale("boost");
        // The count can be left on either side of zero, so both directions are unwound.
        while (GamePace::instance().numberOfTimeStoppers() > 0)
            GamePace::instance().UnstopTime();
        while (GamePace::instance().numberOfTimeStoppers() < 0)
            GamePace::instance().StopTime();
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
};

// 0.5 times 2 gives 1; setting "boost" again to 3 gives 1.5 and not 3, as a name holds one
// multiplier. Stopping hides the multipliers without losing them.
TEST_F(GamePaceTest, MultipliersMultiplyAndAStopperHoldsThePace) {
    GamePace& pace = GamePace::instance();
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 1.0f);
    GamePace::Scale("tutorial", 0.5f);
    GamePace::Scale("boost", 2.0f);
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 1.0f);
    GamePace::Scale("boost", 3.0f);  // replaces the earlier multiplier
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 1.5f);
    pace.StopTime();
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 0.0f);
    pace.UnstopTime();
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 1.5f);
    GamePace::Unscale("absent");
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 1.5f);
}

// Only a count above zero stops the pace. After an unmatched unstop it is -1, so the next StopTime
// merely brings it to 0.
TEST_F(GamePaceTest, UnmatchedUnstopLetsTheMultipliersRuleAgain) {
    GamePace& pace = GamePace::instance();
    GamePace::Scale("tutorial", 0.5f);
    pace.UnstopTime();
    EXPECT_EQ(pace.numberOfTimeStoppers(), -1);
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 0.5f);
    pace.StopTime();  // back to 0 stoppers: not stopped
    EXPECT_FLOAT_EQ(GamePace::TimeScale(), 0.5f);
}

TEST_F(GamePaceTest, FrameTimesOfTheThreeKinds) {
    GamePace::Scale("tutorial", 0.5f);
    engine::Time::SetTimeScale(0.5f);
    eng().Frame(0.1);
    // The frame of 0.1 is halved by the engine scale to 0.05, and the pace halves that again to
    // 0.025; real time has neither factor.
    EXPECT_FLOAT_EQ(GamePace::GetDeltaTime(GamePace::TimeScaleType::ScaledTime), 0.05f);
    EXPECT_FLOAT_EQ(GamePace::deltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(GamePace::GetDeltaTime(GamePace::TimeScaleType::GamePace), 0.025f);
    EXPECT_FLOAT_EQ(GamePace::GetDeltaTime(GamePace::TimeScaleType::RealTime), 0.1f);
    engine::Time::SetTimeScale(0.0f);
    eng().Frame(0.1);
    // With the engine scale at zero, real time is expected to be the maximum delta time.
    EXPECT_FLOAT_EQ(GamePace::GetDeltaTime(GamePace::TimeScaleType::RealTime),
                    engine::Time::maximumDeltaTime());
}

// At pace 0.5 one game second takes 2 real seconds: still waiting at 1.9, done by 2.1. If the
// engine scale of 0.25 counted too, it would take 8.
TEST_F(GamePaceTest, WaitCountsPacedRealTimeWhateverTheEngineScale) {
    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    GamePace::Scale("tutorial", 0.5f);
    engine::Time::SetTimeScale(0.25f);
    const engine::RoutineHandle h = sy::GamePaceUtils::WaitForGameSeconds(waiter, 1.0f);
    eng().RunSeconds(1.9, 0.1);
    EXPECT_TRUE(engine::RoutineScheduler::Current()->IsRunning(h));
    eng().RunSeconds(0.2, 0.1);
    EXPECT_FALSE(engine::RoutineScheduler::Current()->IsRunning(h));
}

TEST_F(GamePaceTest, WaitHoldsWhileThePaceIsStoppedAndEndsAtOnceForNoTime) {
    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    EXPECT_FALSE(
        engine::RoutineScheduler::Current()->IsRunning(sy::GamePaceUtils::WaitForGameSeconds(waiter, 0.0f)));
    GamePace::instance().StopTime();
    const engine::RoutineHandle h = sy::GamePaceUtils::WaitForGameSeconds(waiter, 0.5f);
    // Two seconds pass without counting; the 0.5 s wait begins to run down only after the unstop.
    eng().RunSeconds(2.0, 0.1);
    EXPECT_TRUE(engine::RoutineScheduler::Current()->IsRunning(h));
    GamePace::instance().UnstopTime();
    eng().RunSeconds(0.6, 0.1);
    EXPECT_FALSE(engine::RoutineScheduler::Current()->IsRunning(h));
}

}  // namespace
