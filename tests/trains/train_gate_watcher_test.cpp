// The gate watcher on real trains: the entrance held until the train is in, the exit held as the train
// nears it by the round's lock times, blocks moved with a new connection, the timed breadcrumb lock, and
// every block released once: at once from a living train, after a delay from a gone one.
#include <gtest/gtest.h>

#include <memory>

#include "track/gates/track_gate.h"
#include "track/track.h"
#include "train_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/components/driving/train_engine.h"
#include "trains/components/route/train_gate_watcher.h"
#include "trains/data/component_indicator_data.h"
#include "trains/data/component_route_data.h"
#include "trains/feedback/train_flying_indicators.h"

namespace {

using sy::Heading;
using sy::TrainGateWatcher;
using trains_testing::FRAME;

// Trains run on a two-track world while the tests read blockage counts straight from the gates.
// The fixture puts a watched train on the first track heading right, so its left gate is the
// entrance and its right gate the exit. A test that needs its own lock times declares the fake
// round and fills in its times before spawning. Stepping then moves the train and updates its
// watcher, and a gate counts as open again once its blockages are back to 0.
class FakeRound : public sy::IGateWatcherRound {
  public:
    FakeRound() { SetCurrent(this); }
    // The round is a local of the test body and ends before TearDown, so the current pointer is
    // cleared here instead of being left on a dead object.
    ~FakeRound() override { SetCurrent(nullptr); }
    LockTimes ExitLocks() const override { return times; }
    bool HasLoopingTrack() const override { return false; }
    float OvershootLoopAngle() const override { return 10.0f; }
    LockTimes times;
};

class GateWatcherTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);  // gates "1" (left) and "2" (right)
        b = &TrackAt(*world, 1);  // gates "3" and "4"
    }
    // Without `data` the train gets a default watcher. Both carriages come from one template, so
    // trains made here differ only by destination and watcher data.
    sy::Train& WatchedTrain(const std::string& destination,
                            std::shared_ptr<sy::ComponentTrainWatcherData> data = nullptr) {
        auto def = Definition(2);
        def->trainBuilder.components.push_back(data ? data
                                                    : std::make_shared<sy::ComponentTrainWatcherData>());
        return Spawn(def, *a, Heading::Right, destination);
    }
    // The component pointer is dereferenced unchecked, so this is only for trains whose definition
    // holds watcher data, as those from WatchedTrain do.
    static TrainGateWatcher& Watcher(const sy::Train& t) { return *t.GetTrainComponent<TrainGateWatcher>(); }
    /// Steps until the train's time to its exit at its current speed is under `seconds`.
    void StepUntilWithin(sy::Train& t, float seconds) {
        // The cap of 2000 frames is about 33 seconds of play. Running out adds a failure but does
        // not end the calling test.
        for (int i = 0; i < 2000; ++i) {
            const float speed = t.engine()->currentTrainSpeed;
            // A standing train has no arrival time, so speed is tested before the division. The
            // check precedes the step, so a train already near enough is not moved.
            if (speed > 0.0f && t.GetDistanceToCurrentExit() / speed < seconds) return;
            Step();
        }
        ADD_FAILURE() << "never came within " << seconds << " s of its exit";
    }

    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
};

TEST(GateWatcherRulesTest, ALimitBlocksOnceBelowItAndReleasesOnceAbove) {
    sy::TrackGate gate(0.0f, 0.0f);
    struct Case {
        float time;
        bool blockingBefore;
        bool blockingAfter;
        int blockages;
    };
    // The rows share one gate, so each count builds on the row before: 0 to 1, held at 1 without a
    // second block, then back to 0. The third row has time equal to the limit and releases, so
    // only a time strictly below it blocks.
    for (const Case c : {Case{0.5f, false, true, 1}, Case{0.4f, true, true, 1}, Case{1.0f, true, false, 0},
                         Case{2.0f, false, false, 0}}) {
        EXPECT_EQ(TrainGateWatcher::CheckLimit(c.time, 1.0f, &gate, c.blockingBefore), c.blockingAfter);
        EXPECT_EQ(gate.blockages, c.blockages) << c.time;
    }
    // Time 0 is under the limit, but with no gate there is nothing to block and the answer stays
    // false.
    EXPECT_FALSE(TrainGateWatcher::CheckLimit(0.0f, 1.0f, nullptr, false));
}

TEST(GateWatcherRulesTest, LoopAnglesAreSignedAndWrapped) {
    const engine::Vector3 centre{0.0f};
    struct Case {
        engine::Vector3 from, to;
        float expected;
    };
    // Angles turn from x towards z: (0, 0, 10) lies at 90 degrees and (-10, 0, 0) at 180, giving
    // +90. A half turn comes out as +180, not -180, and the last row shows that height is ignored.
    for (const Case c : {Case{{0, 0, 10}, {-10, 0, 0}, 90.0f}, Case{{0, 0, 10}, {10, 0, 0}, -90.0f},
                         Case{{0, 0, -10}, {10, 0, 0}, 90.0f}, Case{{0, 0, 10}, {0, 0, -10}, 180.0f},
                         Case{{-10, 0, 0}, {10, 0, 0}, 180.0f}, Case{{10, 5, 10}, {10, -5, 10}, 0.0f}}) {
        EXPECT_NEAR(TrainGateWatcher::LoopAngleDelta(centre, c.from, c.to), c.expected, 1e-3f);
    }
}

TEST_F(GateWatcherTest, TheEntranceIsHeldUntilTheWholeTrainIsInAndAMomentLonger) {
    sy::Train& t = WatchedTrain("2");
    EXPECT_EQ(a->leftGate.blockages, 1);
    EXPECT_FALSE(a->leftGate.Available());
    bool allIn = false;
    auto s = t.carriages().back()->OnCarriageFinishEntry.Subscribe([&](sy::Carriage&) { allIn = true; });
    for (int i = 0; i < 1000 && !allIn; ++i)
        Step();
    ASSERT_TRUE(allIn);
    // About 24 frames and then about 12 more, so the release must fall between roughly 0.4 and 0.6
    // seconds after the last carriage is in.
    Step(static_cast<int>(0.4f / FRAME));
    EXPECT_EQ(a->leftGate.blockages, 1);
    Step(static_cast<int>(0.2f / FRAME));
    EXPECT_EQ(a->leftGate.blockages, 0);
    EXPECT_FALSE(Watcher(t).entranceGate.ref.IsSet());
}

TEST_F(GateWatcherTest, TheExitIsHeldOnlyOnceTheTrainIsAboutToReachIt) {
    sy::Train& t = WatchedTrain("2");
    Step();
    EXPECT_FALSE(Watcher(t).blockingCurrent);
    t.engine()->StopEngineImmediately();  // stopped far away: still far at half its top speed
    Step();
    EXPECT_FALSE(Watcher(t).blockingCurrent);
    t.engine()->StartEngine();
    StepUntilWithin(t, 0.9f);
    // One more step lets the watcher judge the distance just reached.
    Step();
    EXPECT_TRUE(Watcher(t).blockingCurrent);
    // Gate 2 is both the current and the desired exit, so it may carry two blocks at once.
    EXPECT_GE(a->rightGate.blockages, 1);
}

TEST_F(GateWatcherTest, TheRightExitUsesTheSuccessTimeAndAWrongOneTheCurrentTrackTime) {
    FakeRound round;
    round.times.currentTrackTime = 0.1f;
    round.times.successTrackTime = 3.0f;
    round.times.desiredTime = 0.0f;
    sy::Train& right = WatchedTrain("2");
    // Both trains are built alike on the same track and differ only in destination. Some 2 seconds
    // from the exit is inside the 3 second success time but outside the 0.1 second time for a
    // wrong exit.
    sy::Train& wrong = WatchedTrain("4");
    StepUntilWithin(right, 2.0f);
    EXPECT_TRUE(Watcher(right).blockingCurrent);
    EXPECT_FALSE(Watcher(wrong).blockingCurrent);
    EXPECT_EQ(Watcher(right).exitLockSettings.successTrackTime, 3.0f);
}

TEST_F(GateWatcherTest, ANewConnectionReleasesTheOldExitFirst) {
    FakeRound round;
    round.times.currentTrackTime = 100.0f;  // held from the start, on either track
    round.times.successTrackTime = 100.0f;
    round.times.desiredTime = 0.0f;
    sy::Train& t = WatchedTrain("4");
    Step();
    ASSERT_TRUE(Watcher(t).blockingCurrent);
    ASSERT_EQ(a->rightGate.blockages, 1);
    // Adding the connection only changes the history; the notification makes the watcher drop the
    // old exit and take the new one. The new gate is blocked on the next step.
    t.trackHistory().AddConnection(&Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right));
    t.NotifyTrackChanged();
    EXPECT_EQ(a->rightGate.blockages, 0);
    EXPECT_EQ(Watcher(t).currentExit.Live(), &b->rightGate);
    Step();
    EXPECT_EQ(b->rightGate.blockages, 1);
}

TEST_F(GateWatcherTest, RemovedFromALivingTrainEveryBlockGoesAtOnce) {
    FakeRound round;
    round.times.currentTrackTime = 100.0f;
    round.times.successTrackTime = 100.0f;
    // With the desired time long as well, the one right gate is blocked twice, and removal has to
    // undo both.
    round.times.desiredTime = 100.0f;
    sy::Train& t = WatchedTrain("2");
    Step();
    EXPECT_EQ(a->leftGate.blockages, 1);
    EXPECT_EQ(a->rightGate.blockages, 2);  // as its current and as its desired exit
    Watcher(t).RemoveFromTrain();
    EXPECT_EQ(a->leftGate.blockages, 0);
    EXPECT_EQ(a->rightGate.blockages, 0);
}

TEST_F(GateWatcherTest, AGoneTrainsGatesReopenAfterTheDelay) {
    FakeRound round;
    round.times.currentTrackTime = 100.0f;
    round.times.successTrackTime = 100.0f;
    round.times.desiredTime = 0.0f;
    sy::Train& t = WatchedTrain("2");
    Step();
    ASSERT_EQ(a->leftGate.blockages, 1);
    ASSERT_EQ(a->rightGate.blockages, 1);
    t.DestroyTrain();
    EXPECT_EQ(a->leftGate.blockages, 1);
    // Only engine time runs here, without the round's train updates. The gates are still held at
    // 1.9 seconds and open by 2.1.
    eng().RunSeconds(1.9, FRAME);
    EXPECT_EQ(a->leftGate.blockages, 1);
    EXPECT_EQ(a->rightGate.blockages, 1);
    eng().RunSeconds(0.2, FRAME);
    EXPECT_EQ(a->leftGate.blockages, 0);
    EXPECT_EQ(a->rightGate.blockages, 0);
}

TEST_F(GateWatcherTest, BreadcrumbsLockTheTargetExitAfterTheirTimeUntilTheTargetChanges) {
    FakeRound round;
    // No arrival time is below a limit of 0, so the ordinary time checks stay out of the way and
    // any block on the target exit comes from the breadcrumb timer.
    round.times.currentTrackTime = 0.0f;
    round.times.successTrackTime = 0.0f;
    round.times.desiredTime = 0.0f;
    auto data = std::make_shared<sy::ComponentTrainWatcherData>();
    data->lockUsingBreadcrumbs = true;
    auto flying = std::make_shared<sy::ComponentTrainFlyingIndicators>();
    // A fast marker: its flight to the exit takes a fraction of a second.
    flying->flyOnGoodConnection = {{"acceleration", 0.0f}, {"initialSpeed", 1000.0f}};
    data->flyingIndicators = flying;
    sy::Train& t = WatchedTrain("4", data);
    Step();
    t.trackHistory().AddConnection(&Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right));
    t.NotifyTrackChanged();
    // The exit locks when the marker would reach it, timed from the turn onto the target track.
    const float flight = sy::TrainFlyingIndicators::BreadcrumbLockTime(*flying, t);
    // The lower bound keeps the wait below positive, since it stops 0.1 seconds short of the
    // flight time.
    ASSERT_GT(flight, 0.2f);
    ASSERT_LT(flight, 2.0f);
    // For a flight of 0.5 seconds this is about 24 frames, to 0.4, and the next wait about 12
    // more, to 0.6, so the lock is caught between the two.
    Step(static_cast<int>((flight - 0.1f) / FRAME));
    EXPECT_EQ(b->rightGate.blockages, 0);
    Step(static_cast<int>(0.2f / FRAME));
    EXPECT_TRUE(Watcher(t).blockedViaTimer);
    EXPECT_EQ(b->rightGate.blockages, 1);
    // The new target is the other gate of the same track. The timed block goes within this call,
    // with no step needed.
    t.SetDestination(sy::Destination("3"));
    EXPECT_FALSE(Watcher(t).blockedViaTimer);
    EXPECT_EQ(b->rightGate.blockages, 0);
}

}  // namespace
