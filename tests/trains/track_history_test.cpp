// The track history: moving along sections and connections, its iterators, popping and trimming
// connections, blockages ahead and the ends of the path.
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/log.h"
#include "engine/spline/spline.h"
#include "track/track.h"
#include "train_fixture.h"
#include "trains/track_history.h"

namespace {

using sy::Heading;
using sy::TrackHistory;

// Each test gets a freshly built world, and the pointers to its two tracks are borrowed from it.
// Distances on a track are fractions of its 600 units, so the tests write 0.4f * 600.0f for the
// 240 units between two points 0.4 apart. Tests that join the tracks do so with Connect, then hand
// the connection to the history under test.
class TrackHistoryTest : public trains_testing::TrainTest {
  protected:
    // Two parallel 600-unit tracks, A (z 0) and B (z −100); gates at 0.1 and 0.9.
    void SetUp() override {
        // The base set-up comes before the world is built, and the world before the tracks, which
        // are looked up in it.
        TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);
        b = &TrackAt(*world, 1);
    }
    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
};

TEST_F(TrackHistoryTest, StartsAtTheEntranceMovedByTheStartingDistance) {
    // A negative start lies before the gate: 0.1 − 60/600 is 0, the very beginning of the track.
    // Moving 60 units lands on the gate itself, and standing on it already counts as entered.
    TrackHistory h(a, Heading::Right, -60.0f);
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 0.1f - 60.0f / 600.0f, 1e-5f);
    EXPECT_FALSE(h.HasEntered());
    h.MoveForwards(60.0f);
    EXPECT_TRUE(h.HasEntered());
    // Before the entrance the point runs on along the track's line rather than sticking to its end.
    TrackHistory behind(a, Heading::Right, -120.0f);
    // The left end is at x −300 and the gate 60 units further in, at −240. Starting 120 before the
    // gate gives −360, which is 60 units off the track's end.
    EXPECT_NEAR(behind.GetPosition().x, -300.0f + 60.0f - 120.0f, 0.5f);

    // Heading left, the entrance is the gate at 0.9, and the tangent follows the direction of
    // travel instead of the direction in which the track was laid.
    TrackHistory left(a, Heading::Left, 0.0f);
    EXPECT_NEAR(left.normalisedDistanceOnCurrentSection(), 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(left.GetTangentAtCurrentPosition().x, -1.0f);
}

TEST_F(TrackHistoryTest, MovingZeroOrExactlyOntoTheEndStaysInTheSection) {
    TrackHistory h(a, Heading::Right, 0.0f);
    // The connection splits the path into three sections: A from 0.1 to 0.5, the connection's
    // spline, and B from 0.7 to its exit at 0.9.
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.7f, Heading::Right);
    h.AddConnection(&c);
    ASSERT_EQ(h.GetTrackSections().size(), 3u);
    h.MoveForwards(0.0f);
    EXPECT_FLOAT_EQ(h.normalisedDistanceOnCurrentSection(), 0.1f);
    // Covering exactly what is left stays on the old section at 0.5. The next section begins only
    // with distance left over, so a point on the border belongs to the section before it.
    h.MoveForwards(h.DistanceLeftOnCurrentSection());
    EXPECT_EQ(h.currentSectionIndex, 0);
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 0.5f, 1e-5f);
    h.MoveForwards(1.0f);
    EXPECT_EQ(h.currentSectionIndex, 1);
    EXPECT_TRUE(h.IsOnAConnection());
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 1.0f / c.spline()->Length(), 1e-5f);
}

TEST_F(TrackHistoryTest, CrossesSectionsAndAConnectionInOneMoveAndWalksWithItsIterator) {
    TrackHistory h(a, Heading::Right, 0.0f);
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.3f, Heading::Right);
    h.AddConnection(&c);
    const float toConnection = 0.4f * 600.0f;
    const float connectionLength = c.spline()->Length();
    // 240 units on A, the spline, then 360 on B from the join at 0.3 to the gate at 0.9.
    EXPECT_NEAR(h.DistanceToExit(), toConnection + connectionLength + 0.6f * 600.0f, 0.01f);

    // The iterator moves its own copy; the history stays put.
    {
        TrackHistory::PooledIterator it = h.GetIterator();
        // 30 units past the join, so 0.3 + 0.05 = 0.35 on B.
        it->MoveForwards(toConnection + connectionLength + 30.0f);
        EXPECT_TRUE(it->IsOnLastTrack());
        EXPECT_NEAR(it->history().normalisedDistanceOnCurrentSection(), 0.3f + 30.0f / 600.0f, 1e-4f);
        EXPECT_NEAR(it->GetPosition().z, -100.0f, 0.01f);
        EXPECT_TRUE(it->IsAfterEarliestConnection());
        // Going back 40 uses up the 30 units on B and leaves 10 to walk back into the connection.
        // That is short of its start, because the tracks lie 100 units apart.
        it->MoveBack(40.0f);
        EXPECT_TRUE(it->IsOnAConnection());
        EXPECT_FALSE(it->IsAfterEarliestConnection());
    }
    EXPECT_EQ(h.currentSectionIndex, 0);

    h.MoveForwards(toConnection + connectionLength + 30.0f);
    EXPECT_EQ(h.currentSectionIndex, 2);
    EXPECT_EQ(h.GetCurrentTrack(), b);
    EXPECT_EQ(h.GetExitTrack(), b);
    EXPECT_EQ(h.GetStartingTrack(), a);
    EXPECT_EQ(h.GetEntranceGate(), &a->leftGate);
    EXPECT_EQ(h.GetExitGate(), &b->rightGate);

    // Backwards it comes back through the connection onto the first track.
    h.MoveBackwards(30.0f + connectionLength + 10.0f);
    EXPECT_EQ(h.currentSectionIndex, 0);
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 0.5f - 10.0f / 600.0f, 1e-4f);
}

TEST_F(TrackHistoryTest, AWarpedConnectionTakesLongerToRun) {
    TrackHistory h(a, Heading::Right, 0.0f);
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.3f, Heading::Right);
    // With a warping of 2, a distance run on the connection covers half as much spline. The first
    // 240 units are on A at the normal rate, so the remaining 10 move the point by 5.
    c.tunnelSpaceWarping = 2.0f;
    h.AddConnection(&c);
    h.MoveForwards(0.4f * 600.0f + 10.0f);
    ASSERT_TRUE(h.IsOnAConnection());
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 5.0f / c.spline()->Length(), 1e-5f);
}

TEST_F(TrackHistoryTest, TheEndOfThePathDependsOnWhetherItsExitAllowsExit) {
    TrackHistory open(a, Heading::Right, 0.0f);
    // The gates are 480 units apart, so this runs 50 past the exit, to about 0.983. An exit that
    // allows it does not hold the point back.
    open.MoveForwards(0.8f * 600.0f + 50.0f);
    EXPECT_TRUE(open.HasExited());
    EXPECT_NEAR(open.normalisedDistanceOnCurrentSection(), 0.9f + 50.0f / 600.0f, 1e-4f);

    a->rightGate.allowExit = false;
    TrackHistory closed(a, Heading::Right, 0.0f);
    // The same move against a closed exit stops on the gate at 0.9, drops the other 50 units and
    // does not count as having exited.
    closed.MoveForwards(0.8f * 600.0f + 50.0f);
    EXPECT_FALSE(closed.HasExited());
    EXPECT_FLOAT_EQ(closed.normalisedDistanceOnCurrentSection(), 0.9f);
}

TEST_F(TrackHistoryTest, MovingBackPastTheStartLeavesItBehindTheEntrance) {
    // Starting 10 past the gate and going back 40 leaves the point 30 before it, at 0.1 − 0.05 =
    // 0.05, and the entry is undone.
    TrackHistory h(a, Heading::Right, 10.0f);
    h.MoveBackwards(40.0f);
    EXPECT_FALSE(h.HasEntered());
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 0.1f - 30.0f / 600.0f, 1e-5f);
}

TEST_F(TrackHistoryTest, PopsTheEarliestConnectionAndRefusesWhenThereIsNone) {
    TrackHistory h(a, Heading::Right, 0.0f);
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.3f, Heading::Right);
    h.AddConnection(&c);
    h.MoveForwards(0.4f * 600.0f + c.spline()->Length() + 20.0f);
    ASSERT_EQ(h.currentSectionIndex, 2);
    // Popping shortens the list of sections under the point, so the index has to move down with
    // it, from 2 to 1. The world position is compared before and after because a wrong index or
    // fraction would make the train jump.
    const engine::Vector3 before = h.GetPosition();
    EXPECT_EQ(h.PopConnection(), &c);
    EXPECT_EQ(h.currentSectionIndex, 1);
    EXPECT_EQ(h.CurrentSection().track, b);
    EXPECT_NEAR(glm::distance(h.GetPosition(), before), 0.0f, 1e-4f);
    EXPECT_FALSE(h.HasAnyConnection());

    // The capture has to exist before the refused call in order to catch its message. The refusal
    // returns null and leaves the index alone.
    engine::LogCapture log;
    EXPECT_EQ(h.PopConnection(), nullptr);
    EXPECT_TRUE(log.Contains("Cannot remove a track connection that does not exist"));
    EXPECT_EQ(h.currentSectionIndex, 1);
}

TEST_F(TrackHistoryTest, RemovingOneOfTwoFutureConnectionsRemovesOnlyTheLast) {
    TrackHistory h(a, Heading::Right, 0.0f);
    sy::TrackConnection& first = Connect(*a, 0.3f, Heading::Right, *b, 0.4f, Heading::Right);
    h.AddConnection(&first);
    // The second connection leaves B at 0.6, beyond the join of the first at 0.4, so it can follow
    // on from it.
    sy::TrackConnection& second = Connect(*b, 0.6f, Heading::Right, *a, 0.7f, Heading::Right);
    h.AddConnection(&second);
    ASSERT_EQ(h.CountFutureConnections(), 2);
    // The connections are taken from the far end of the path. B's section, cut short at 0.6 by the
    // second one, runs to the right gate again, and the removed connection is also marked for
    // destruction.
    h.RemoveFutureConnections(1);
    EXPECT_EQ(h.CountFutureConnections(), 1);
    ASSERT_EQ(h.GetTrackSections().size(), 3u);
    EXPECT_EQ(h.GetExitTrack(), b);
    EXPECT_FLOAT_EQ(h.GetTrackSections().back().to, b->rightGate.distanceOnTrack());
    EXPECT_TRUE(second.beingDestroyed());
    EXPECT_FALSE(first.beingDestroyed());
}

TEST_F(TrackHistoryTest, IsBlockedOnlyWithoutAFutureSection) {
    a->rightGate.allowExit = false;
    TrackHistory h(a, Heading::Right, 0.0f);
    // The point stops 5 units before the closed gate: looking 10 ahead reaches it, looking 2 ahead
    // does not.
    h.MoveForwards(0.8f * 600.0f - 5.0f);
    float at = 0.0f;
    EXPECT_TRUE(h.IsBlocked(10.0f, at));
    EXPECT_FALSE(h.IsBlocked(2.0f, at));

    TrackHistory withConnection(a, Heading::Right, 0.0f);
    sy::TrackConnection& c = Connect(*a, 0.7f, Heading::Right, *b, 0.4f, Heading::Right);
    withConnection.AddConnection(&c);
    // Again 5 units before the end of a section, but the connection follows it, so looking 10
    // ahead finds more path. A's closed gate no longer matters, as the path leaves A at 0.7.
    withConnection.MoveForwards(0.6f * 600.0f - 5.0f);
    EXPECT_FALSE(withConnection.IsBlocked(10.0f, at));
}

TEST_F(TrackHistoryTest, EndOfNextConnectionAndDistancesToPoints) {
    TrackHistory h(a, Heading::Right, -30.0f);
    // Not yet entered, no connection: the entrance nudged onto the track.
    sy::TrackConnection::ConnectionPoint p = h.GetEndOfNextConnection();
    EXPECT_EQ(p.track, a);
    // The nudge is 0.01 of the track in the direction of travel: 0.1 becomes 0.11.
    EXPECT_NEAR(p.trackDistance, 0.11f, 1e-6f);
    EXPECT_EQ(p.heading, Heading::Right);

    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.3f, Heading::Right);
    h.AddConnection(&c);
    p = h.GetEndOfNextConnection();
    EXPECT_EQ(p.track, b);
    EXPECT_FLOAT_EQ(p.trackDistance, 0.3f);

    // Measured from the current point, 30 units before the gate: 30, then 240 on A, the spline,
    // and 120 on B from 0.3 to 0.5.
    const float expected = 30.0f + 0.4f * 600.0f + c.spline()->Length() + 0.2f * 600.0f;
    EXPECT_NEAR(h.DistanceToPointOnTrack(b, Heading::Right, 0.5f), expected, 0.05f);
    TrackHistory alone(b, Heading::Right, 0.0f);
    // A point the path does not reach gives the largest float, so it loses any comparison for the
    // nearest one.
    EXPECT_EQ(alone.DistanceToPointOnTrack(a, Heading::Right, 0.5f), std::numeric_limits<float>::max());
}

TEST_F(TrackHistoryTest, IteratorsComeBackToThePoolWithTheirStorage) {
    TrackHistory h(a, Heading::Right, 0.0f);
    // Only the address is kept, for comparison. The iterator itself goes back to the pool at the
    // end of the scope below.
    const TrackHistory::Iterator* first = nullptr;
    {
        TrackHistory::PooledIterator it = h.GetIterator();
        first = it.get();
    }
    TrackHistory::PooledIterator again = h.GetIterator();
    EXPECT_EQ(again.get(), first);
    EXPECT_FLOAT_EQ(again->history().normalisedDistanceOnCurrentSection(), 0.1f);
}

class LoopHistoryTest : public trains_testing::TrainTest {
  protected:
    sy::Track& BuildLoop() {
        sy::LevelWorldData data;
        // The description is local, while the returned track belongs to the world built from it.
        data.tracks.push_back(track_testing::LoopTrack("Loop", 100.0f));
        return *Build(data).Tracks()[0];
    }
};

TEST_F(LoopHistoryTest, CrossingTheEndOfALoopAppendsALap) {
    sy::Track& loop = BuildLoop();
    const float length = loop.FullLength();
    TrackHistory h(&loop, Heading::Right, 0.0f);
    // One lap and 10 units cross the end of the loop once, so a second section for the same track
    // is appended. The next full lap adds a third and ends at the same 10 units.
    h.MoveForwards(length + 10.0f);
    EXPECT_EQ(h.GetTrackSections().size(), 2u);
    EXPECT_EQ(h.currentSectionIndex, 1);
    h.MoveForwards(length);
    EXPECT_EQ(h.GetTrackSections().size(), 3u);
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 10.0f / length, 1e-4f);
}

TEST_F(LoopHistoryTest, LapsLongPassedAreDroppedSoTheHistoryStopsGrowing) {
    sy::Track& loop = BuildLoop();
    const float length = loop.FullLength();
    TrackHistory h(&loop, Heading::Right, 0.0f);
    // Each move is exactly one lap and ends on the border between two laps. The quarter lap
    // afterwards puts the point clearly inside one, so rounding cannot change the expected counts.
    for (int lap = 0; lap < 50; ++lap)
        h.MoveForwards(length);
    h.MoveForwards(length * 0.25f);
    // The current lap and the laps kept behind it.
    EXPECT_EQ(h.GetTrackSections().size(), static_cast<std::size_t>(TrackHistory::LAPS_KEPT_BEHIND + 1));
    // Dropping laps from the front has to lower the index as well, or it would point past the
    // sections that remain. The train also still counts as entered, though its first lap is gone.
    EXPECT_EQ(h.currentSectionIndex, TrackHistory::LAPS_KEPT_BEHIND);
    EXPECT_NEAR(h.normalisedDistanceOnCurrentSection(), 0.25f, 1e-3f);
    EXPECT_TRUE(h.HasEntered());
    // A carriage a lap and a half behind still finds track under it.
    TrackHistory::PooledIterator behind = h.GetIterator();
    // From 0.25, one and a half laps back is −1.25, which is 0.75 of the lap two behind the
    // current one. At least two laps must therefore be kept.
    behind->MoveBack(length * 1.5f);
    EXPECT_NEAR(behind->history().normalisedDistanceOnCurrentSection(), 0.75f, 1e-3f);
}

}  // namespace
