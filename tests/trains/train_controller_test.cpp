// The train's touch controller: taps that stop and start a train, holds that slow it, drags that lay a
// connection through the baked graph, ownership of fingers, cancels and input blocks.
#include <gtest/gtest.h>

#include "support/played_round.h"
#include "train_controller_fixture.h"
#include "trains/components/driving/train_engine.h"

namespace trains_testing {
namespace {

using sy::TrainController;

// A tap toggles the engine, and only the stopping tap raises OnPlayerStoppedTrain, so the count
// stays at 1 after the restart. No graph is needed, as a tap lays no connection.
TEST_F(ControllerTest, TapStopsAMovingTrainAndTapsItOnAgain) {
    BuildLevel(false);
    sy::Train& t = ControlledTrain(A());
    ASSERT_TRUE(t.HasBegunEntering());
    ASSERT_TRUE(t.engine()->engineOn);
    int stopped = 0;
    auto sub =
        testing_support::PlayedRound().trains.OnPlayerStoppedTrain.Subscribe([&](sy::Train&) { ++stopped; });

    const engine::Vector3 p = t.GetPosition();
    Ctl(t).TouchBegan(Touch(1, p));
    // Three steps are about 0.05 s, well inside the 0.2 s tap threshold, so the release still
    // counts as a tap.
    Step(3);
    Ctl(t).TouchEnded(Touch(1, p));
    EXPECT_FALSE(t.engine()->engineOn);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Ctl(t).TouchId(), TrainController::INVALID_TOUCH_ID);

    Ctl(t).TouchBegan(Touch(1, p));
    Ctl(t).TouchEnded(Touch(1, p));
    EXPECT_TRUE(t.engine()->engineOn);
    EXPECT_EQ(stopped, 1);
}

// The held event comes once for the whole hold, not once per step: 30 steps leave the count at 1.
TEST_F(ControllerTest, HoldSlowsTheTrainAndAReleaseAfterTheThresholdChangesNothing) {
    BuildLevel(false);
    sy::Train& t = ControlledTrain(A());
    int held = 0;
    auto sub = testing_support::PlayedRound().trains.OnTrainHeld.Subscribe([&](sy::Train&) { ++held; });
    const engine::Vector3 p = t.GetPosition();
    Ctl(t).TouchBegan(Touch(4, p));
    Step(30);  // half a second: past the 0.2 s tap threshold
    EXPECT_TRUE(Ctl(t).isBeingHeld());
    EXPECT_EQ(held, 1);
    ASSERT_TRUE(t.engine()->ContainsSpeedMultiplier(TrainController::TOUCH_SPEED_MULTIPLIER_ID));
    // Only an upper bound is checked, so the exact slowdown can be tuned without touching this
    // test.
    EXPECT_LT(t.engine()->GetSpeedMultiplier(), 0.9f);

    Ctl(t).TouchEnded(Touch(4, p));
    EXPECT_TRUE(t.engine()->engineOn);  // a long hold is no tap
    // The slowdown is checked one step after the release, once the train has been updated without
    // a finger on it.
    Step();
    EXPECT_FALSE(t.engine()->ContainsSpeedMultiplier(TrainController::TOUCH_SPEED_MULTIPLIER_ID));
    EXPECT_FALSE(Ctl(t).isBeingHeld());
}

// `moved` is how far the finger travels from where it began, and `drag` says whether that must end
// the tap.
struct TapCase {
    float moved;
    bool drag;
};

class TapCircleTest : public ControllerTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapCircleTest, AFingerLeavesTheTapOnlyBeyondTwentyFiveUnits) {
    BuildLevel(false);
    sy::Train& t = ControlledTrain(A());
    const engine::Vector3 p = t.GetPosition();
    Ctl(t).TouchBegan(Touch(1, p));
    // The offset lies on one axis, so its length equals `moved`. No step follows, which means
    // TouchMoved itself has to make the decision.
    Ctl(t).TouchMoved(Touch(1, p + engine::Vector3(0.0f, 0.0f, GetParam().moved)));
    EXPECT_EQ(Ctl(t).hasTouchMovedBeyondTap(), GetParam().drag);
}

// The values sit around the limit of 25: exactly 25 is still a tap and 25.01 is a drag, so the
// limit itself belongs to the tap.
INSTANTIATE_TEST_SUITE_P(Distances, TapCircleTest,
                         testing::Values(TapCase{24.0f, false}, TapCase{25.0f, false},
                                         TapCase{25.01f, true}));

// Follows a connection through its whole life: pending while the finger is down, part of the
// train's path after the release, and finally driven along until the train is on track B.
TEST_F(ControllerTest, DragToTheOtherTrackLaysAConnectionTheTrainTakesOnRelease) {
    BuildLevel();
    sy::Train& t = ControlledTrain(A());
    int hovers = 0;
    int finalised = 0;
    // Only hovers over B are counted, so passing reports about another track could not hide a
    // missing or repeated one.
    auto hover = testing_support::PlayedRound().trains.OnTrackHover.Subscribe(
        [&](sy::Train&, sy::Track* tr, sy::Heading) {
            if (tr == &B()) ++hovers;
        });
    auto fin = testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++finalised; });

    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    const engine::Vector3 target = At(B(), 0.5f);
    Ctl(t).TouchMoved(Touch(1, target));
    Step();
    ASSERT_TRUE(Ctl(t).IsMakingConnection());
    sy::TrackConnection* pending = Ctl(t).GetConnectionInProgress();
    EXPECT_EQ(pending->from().track.Get(), &A());
    EXPECT_EQ(pending->to().track.Get(), &B());
    EXPECT_EQ(Ctl(t).highlightedTrack(), &B());
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 0);  // pending is not the train's path yet

    // Rebuilding toward the same point gives the same shape.
    const float start = pending->from().trackDistance;
    // Both distances are copied before the next steps, and the connection is fetched anew
    // afterwards, because rebuilding may replace the object behind `pending`.
    const float end = pending->to().trackDistance;
    Step(2);
    EXPECT_FLOAT_EQ(Ctl(t).GetConnectionInProgress()->from().trackDistance, start);
    EXPECT_FLOAT_EQ(Ctl(t).GetConnectionInProgress()->to().trackDistance, end);

    Ctl(t).TouchEnded(Touch(1, target));
    EXPECT_FALSE(Ctl(t).IsMakingConnection());
    EXPECT_EQ(finalised, 1);
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 1);
    EXPECT_EQ(t.exitingTrack(), &B());
    EXPECT_EQ(Ctl(t).highlightedTrack(), nullptr);

    // Two waits are needed. The train is not yet on the connection after the release, so the
    // second loop alone would end at once and the final check would see the wrong track. Each is
    // capped at 3000 steps, so a train that never arrives fails the test instead of hanging it.
    for (int i = 0; i < 3000 && !t.trackHistory().IsOnAConnection(); ++i)
        Step();
    EXPECT_TRUE(t.trackHistory().IsOnAConnection());
    for (int i = 0; i < 3000 && t.trackHistory().IsOnAConnection(); ++i)
        Step();
    EXPECT_EQ(t.trackHistory().CurrentSection().track, &B());
}

// The finger's target is 10 units from A towards B, which lies 100 away. That leaves it 90 from B,
// so the nearest-track rule picks A, and a connection from a track to itself is not laid.
TEST_F(ControllerTest, DragTowardTheOwnTrackLaysNothingAndHighlightsTheOwnTrack) {
    BuildLevel();
    sy::Train& t = ControlledTrain(A());
    int endHovers = 0;
    auto sub =
        testing_support::PlayedRound().trains.OnTrackEndHover.Subscribe([&](sy::Train&) { ++endHovers; });
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(1, At(A(), 0.6f) + engine::Vector3(0.0f, 0.0f, -10.0f)));
    Step();
    EXPECT_FALSE(Ctl(t).IsMakingConnection());
    EXPECT_EQ(Ctl(t).highlightedTrack(), &A());
    // The engine is stopped by hand so that the restart on release is visible. Without this the
    // last check would pass on an engine that had simply kept running.
    t.engine()->StopEngine();
    Ctl(t).TouchEnded(Touch(1, At(A(), 0.6f)));
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 0);
    EXPECT_GE(endHovers, 1);
    EXPECT_EQ(Ctl(t).highlightedTrack(), nullptr);
    EXPECT_TRUE(t.engine()->engineOn);  // a drag's release restarts a stopped engine
}

// With no baked graph there is nothing to route through, so the drag yields neither a pending
// connection nor a highlight, and the release has nothing to finalise.
TEST_F(ControllerTest, WithoutAGraphADragLaysNothing) {
    BuildLevel(false);
    sy::Train& t = ControlledTrain(A());
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(1, At(B(), 0.5f)));
    Step();
    EXPECT_FALSE(Ctl(t).IsMakingConnection());
    EXPECT_EQ(Ctl(t).highlightedTrack(), nullptr);
    Ctl(t).TouchEnded(Touch(1, At(B(), 0.5f)));
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 0);
}

// The finalised connection is gone while the second finger is still down: the checks run before
// any TouchEnded, so the drag itself removes it and the exit returns to A.
TEST_F(ControllerTest, ANewDragRemovesTheConnectionLaidBefore) {
    BuildLevel();
    sy::Train& t = ControlledTrain(A());
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(1, At(B(), 0.5f)));
    Step();
    Ctl(t).TouchEnded(Touch(1, At(B(), 0.5f)));
    ASSERT_EQ(t.trackHistory().CountFutureConnections(), 1);

    // The second drag aims back at the own track: the old connection goes, though nothing new is laid.
    Ctl(t).TouchBegan(Touch(2, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(2, At(A(), 0.6f)));
    Step();
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 0);
    EXPECT_EQ(t.exitingTrack(), &A());
}

// Each controller reacts only to the finger id it took in TouchBegan. Ending one train's touch
// leaves the other's untouched, so b keeps its pending connection after a is released and can
// still finalise it.
TEST_F(ControllerTest, TwoFingersOnTwoTrainsEachOwnTheirTrain) {
    BuildLevel();
    sy::Train& a = ControlledTrain(A());
    sy::Train& b = ControlledTrain(B());
    Ctl(a).TouchBegan(Touch(1, a.GetPosition()));
    Ctl(b).TouchBegan(Touch(2, b.GetPosition()));
    EXPECT_EQ(Ctl(a).TouchId(), 1);
    EXPECT_EQ(Ctl(b).TouchId(), 2);

    Ctl(a).TouchEnded(Touch(2, a.GetPosition()));  // another finger's end is not this train's
    EXPECT_TRUE(Ctl(a).IsHandlingInput());
    Ctl(b).TouchMoved(Touch(2, At(A(), 0.5f)));
    Step();
    EXPECT_TRUE(Ctl(b).IsMakingConnection());
    EXPECT_FALSE(Ctl(a).IsMakingConnection());
    Ctl(a).TouchEnded(Touch(1, a.GetPosition()));
    EXPECT_FALSE(Ctl(a).IsHandlingInput());
    EXPECT_TRUE(Ctl(b).IsHandlingInput());
    Ctl(b).TouchEnded(Touch(2, At(A(), 0.5f)));
    EXPECT_EQ(b.trackHistory().CountFutureConnections(), 1);
}

// A cancel differs from a release in that the pending connection is thrown away and never enters
// the train's path. B's highlight count has to return to zero too, or the track would stay lit
// with no finger on it.
TEST_F(ControllerTest, ACancelledTouchReleasesTheTrainAndDropsItsPendingConnection) {
    BuildLevel();
    sy::Train& t = ControlledTrain(A());
    int cancelled = 0;
    auto sub = testing_support::PlayedRound().trains.OnTouchOnTrainCancelled.Subscribe(
        [&](sy::Train&) { ++cancelled; });
    Ctl(t).TouchBegan(Touch(3, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(3, At(B(), 0.5f)));
    Step();
    ASSERT_TRUE(Ctl(t).IsMakingConnection());
    Ctl(t).TouchCancelled();
    EXPECT_FALSE(Ctl(t).IsHandlingInput());
    EXPECT_FALSE(Ctl(t).IsMakingConnection());
    EXPECT_FALSE(Ctl(t).hasTouchMovedBeyondTap());
    EXPECT_EQ(Ctl(t).highlightedTrack(), nullptr);
    EXPECT_EQ(B().highlightCount(), 0);
    EXPECT_EQ(cancelled, 1);
    Ctl(t).TouchCancelled();  // nobody owns it now
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(t.trackHistory().CountFutureConnections(), 0);
}

// Reasons are tracked separately, so lifting Impatient leaves the AutoDriver block in force. A
// touch that begins during a block is not owned; the same finger can begin again once the last
// reason is lifted.
TEST_F(ControllerTest, BlockReasonsClearOneAtATimeAndBlockNewTouches) {
    BuildLevel(false);
    sy::Train& t = ControlledTrain(A());
    using R = sy::TrainInputBlockReason;
    Ctl(t).BlockPlayerInput(R::AutoDriver);
    Ctl(t).BlockPlayerInput(R::Impatient);
    Ctl(t).UnblockPlayerInput(R::Impatient);
    EXPECT_TRUE(Ctl(t).IsPlayerInputBlocked());
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    EXPECT_FALSE(Ctl(t).IsHandlingInput());
    Ctl(t).UnblockPlayerInput(R::AutoDriver);
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    EXPECT_TRUE(Ctl(t).IsHandlingInput());
}

// Removal in the middle of a drag has to undo what the controller did elsewhere: the round is told
// to drop its touch handler, the train forgets the controller and B loses its highlight. The
// checks use those three because Ctl has no component to return any more.
TEST_F(ControllerTest, RemovingTheControllerLetsTheFingerGo) {
    BuildLevel();
    sy::Train& t = ControlledTrain(A());
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(1, At(B(), 0.5f)));
    Step();
    Ctl(t).RemoveFromTrain();
    EXPECT_EQ(round.cleared, 1);
    EXPECT_EQ(t.controller(), nullptr);
    EXPECT_EQ(B().highlightCount(), 0);
}

// The controller is attached by hand with engine data, which is not the settings type it expects.
// It reports this once, then supplies settings of its own, so data() is not null and the train
// accepts the controller.
TEST_F(ControllerTest, ControllerWithoutItsSettingsPlaysWithTheDefaults) {
    BuildLevel(false);
    sy::Train& t = Spawn(Definition(1), A(), sy::Heading::Right, "R", 0.0f);
    engine::LogCapture log;
    auto c = std::make_shared<sy::TrainController>();
    c->AttachToTrain(t, std::make_shared<sy::ComponentEngineData>());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no controller settings"), 1);
    ASSERT_NE(c->data(), nullptr);
    EXPECT_EQ(t.controller(), c.get());
    // Removed while `c` still holds the controller, so the train does not keep a pointer to it
    // after the local reference ends.
    c->RemoveFromTrain();
}

}  // namespace
}  // namespace trains_testing
