// A train on its track history: its speed and start, entry and exit on time, its end after the exit, its
// destruction, crashes, best exits with and without a connection graph, and the closest track.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "support/played_round.h"
#include "track/connections/track_connection_spline.h"
#include "track/graph/connection_graph.h"
#include "track/track.h"
#include "train_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/driving/train_engine.h"
#include "trains/components/route/train_layout.h"
#include "trains/crash/train_collision_data.h"

namespace {

using sy::Heading;
using trains_testing::EngineTuning;
using trains_testing::FRAME;

// Trains are spawned on one of two parallel tracks, moved frame by frame with Step, and checked
// through their history, their events and the trains container. SetUp builds the tracks anew for
// each test and keeps them as a and b, whose gates and connections the tests then alter. The speed
// tests derive from this fixture with parameters, and the graph tests add a baked connection
// graph, which the others do without. Events are recorded by subscriptions made before the action
// that raises them.
class TrainTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);
        b = &TrackAt(*world, 1);
    }
    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
};

// One engine tuning and the top speed it should give a train of three carriages with a total mass
// of 300.
struct SpeedCase {
    float enginePower;
    float engineSpeed;
    float expected;
};

class TrainSpeedTest : public TrainTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(TrainSpeedTest, MaxSpeedFromPowerAndMassCappedByEngineSpeedAndStartsThatFarBehindTheEntrance) {
    const SpeedCase c = GetParam();
    EngineTuning tuning;
    tuning.enginePower = c.enginePower;
    tuning.engineSpeed = c.engineSpeed;
    sy::Train& t = Spawn(Definition(3, tuning), *a);
    ASSERT_EQ(t.CarriageCount(), 3);
    EXPECT_FLOAT_EQ(t.GetMass(), 300.0f);
    ASSERT_NE(t.engine(), nullptr);
    EXPECT_NEAR(t.engine()->maxSpeed, c.expected, 1e-4f);
    // Warning time 1 s at full speed before the entrance.
    EXPECT_NEAR(t.trackHistory().normalisedDistanceOnCurrentSection(), 0.1f - c.expected / 600.0f, 1e-5f);
    // The starting distance grows with the speed, so both tunings need the same second to reach
    // the entrance. Stepping to one frame before and then one frame past that moment leaves room
    // for rounding.
    const int framesToEnter = static_cast<int>(std::lround(1.0f / FRAME));
    Step(framesToEnter - 1);
    EXPECT_FALSE(t.trackHistory().HasEntered());
    Step(2);
    EXPECT_TRUE(t.trackHistory().HasEntered());
}

// 10 + 6 × 1000 / 300 = 30 is under the engine speed; 10 + 60 × 1000 / 300 = 210 is capped at 60.
INSTANTIATE_TEST_SUITE_P(Tunings, TrainSpeedTest,
                         testing::Values(SpeedCase{6.0f, 60.0f, 30.0f}, SpeedCase{60.0f, 60.0f, 60.0f}));

TEST_F(TrainTest, ReachesItsExitGateAfterTheComputedTime) {
    sy::Train& t = Spawn(Definition(3), *a);
    // 30 units before the entrance, 480 between the gates, at 30 units a second.
    const float seconds = (30.0f + 480.0f) / 30.0f;
    // The sum is 510 / 30 = 17 seconds of travel, turned into frames and checked with one frame of
    // room on either side.
    const int frames = static_cast<int>(std::lround(seconds / FRAME));
    Step(frames - 1);
    EXPECT_FALSE(t.trackHistory().HasExited());
    Step(2);
    EXPECT_TRUE(t.trackHistory().HasExited());
}

TEST_F(TrainTest, IsDestroyedOneSecondOfPacedTimeAfterItFinishedExiting) {
    sy::Train& t = Spawn(Definition(3), *a);
    // The reference t must not be read once the train is gone; the Ref can still be asked whether
    // it lives.
    engine::Ref<sy::Train> ref(t);
    // The counter goes up before each Step, so the callbacks store the number of the frame in
    // which they run. The value -1 means not yet raised.
    int finished = -1, willBeDestroyed = -1, frame = 0;
    auto s1 = testing_support::PlayedRound().trains.OnTrainFinishedExiting.Subscribe(
        [&](sy::Train&) { finished = frame; });
    auto s2 = testing_support::PlayedRound().trains.OnTrainWillBeDestroyed.Subscribe(
        [&](sy::Train&) { willBeDestroyed = frame; });
    // The limit of 3000 frames ends the loop if the train never finishes, and the assertion after
    // it then reports the failure.
    while (finished < 0 && frame < 3000) {
        ++frame;
        Step();
    }
    ASSERT_GE(finished, 0);
    // The loop stops in the very frame of the exit, when the timer is full and nothing has been
    // counted down.
    EXPECT_FLOAT_EQ(t.deathTimer, 1.0f);
    while (ref.IsAlive() && frame < finished + 200) {
        ++frame;
        Step();
    }
    EXPECT_FALSE(ref.IsAlive());
    // The timer's one second is 60 frames, with one frame allowed for where in the frame the
    // countdown starts.
    EXPECT_NEAR(willBeDestroyed - finished, 60, 1);
}

TEST_F(TrainTest, IsNeverDestroyedWhileThePaceIsZero) {
    sy::Train& t = Spawn(Definition(3), *a);
    engine::Ref<sy::Train> ref(t);
    bool finished = false;
    auto s = testing_support::PlayedRound().trains.OnTrainFinishedExiting.Subscribe(
        [&](sy::Train&) { finished = true; });
    for (int i = 0; i < 3000 && !finished; ++i)
        Step();
    ASSERT_TRUE(finished);
    // The death timer counts paced time, so with a zero step it stands still. The 300 frames that
    // follow would otherwise be far more than the second it needs.
    pace->dt = 0.0f;
    Step(300);
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_TRUE(t.alive);
    pace->dt = FRAME;
    // Once the pace is back, the second runs from where it stopped: 60 frames, and two more as a
    // margin.
    Step(62);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(TrainTest, ASecondDestroyIsLoggedAndDoesNothing) {
    sy::Train& t = Spawn(Definition(2), *a);
    int destroyed = 0;
    auto s = t.OnTrainDestroyed().Subscribe([&](sy::ITrainHost&) { ++destroyed; });
    t.DestroyTrain();
    EXPECT_FALSE(t.alive);
    // Capturing starts after the first destroy, so the one error counted can only come from the
    // second call.
    engine::LogCapture log;
    t.DestroyTrain();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "DestroyTrain() called twice on [TestTrain R]"), 1);
    // The listener is subscribed across both calls, so a count of 1 shows that the repeated call
    // returns before raising the event.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TrainTest, ACrashRaisesItsEventsOnceAndDestroysTheTrainAndItsConnections) {
    sy::Train& t = Spawn(Definition(2), *a);
    Step(10);
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right);
    // The connection has to be on the train's own history, since that is how the train finds what
    // to take down with it.
    t.trackHistory().AddConnection(&c);
    std::vector<std::string> events;
    auto s1 = testing_support::PlayedRound().trains.OnTrainCrashed.Subscribe(
        [&](sy::Train&, const sy::TrainCollisionData&) { events.push_back("crashed"); });
    auto s2 = testing_support::PlayedRound().trains.OnTrainWillBeDestroyed.Subscribe(
        [&](sy::Train&) { events.push_back("will"); });
    auto s3 = t.OnTrainDestroyed().Subscribe([&](sy::ITrainHost&) { events.push_back("destroyed"); });
    sy::TrainCollisionData data;
    data.train = &t;
    t.TrainCrashed(data);
    // The second call stands for the same crash reported again. The three events below are
    // expected once, so it must do nothing on a train no longer alive.
    t.TrainCrashed(data);
    // The order matters to listeners: the crash is announced first, then the coming destruction,
    // and the train's own event comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"crashed", "will", "destroyed"}));
    EXPECT_FALSE(t.alive);
    EXPECT_TRUE(c.beingDestroyed());
    EXPECT_TRUE(t.carriages().empty());
}

TEST_F(TrainTest, ACarriageDestroyedUnderTheTrainIsSkippedNotRead) {
    sy::Train& t = Spawn(Definition(3), *a);
    ASSERT_EQ(t.CarriageCount(), 3);
    sy::Carriage* loco = t.Locomotive();
    // This destroys the object at once and behind the train's back, so the train still has an
    // entry for a carriage that no longer exists.
    engine::DestroyImmediate(&t.carriages()[1]->gameObject());

    // The entry stays in place and reads as null, so the carriages behind it keep their indices.
    // Code that walks the list has to test each entry.
    EXPECT_EQ(t.CarriageCount(), 3);
    EXPECT_EQ(t.carriages()[1], nullptr);
    EXPECT_EQ(t.Locomotive(), loco);
    // Each carriage weighs 100, so the two left give 200; the lost one adds nothing.
    EXPECT_FLOAT_EQ(t.GetMass(), 200.0f);
    EXPECT_FALSE(t.IsOnConnection());
    EXPECT_EQ(t.CarriageTransform(1), nullptr);
    // The number -1 means the last place, which is still index 2 because the list did not close
    // up.
    EXPECT_TRUE(t.carriages()[2]->IsCarriageNum(-1));
    Step(5);  // the layout places the carriages left
    EXPECT_TRUE(t.alive);
}

TEST_F(TrainTest, WithoutAGraphTheBestExitIsTheNearestMatchOneFacingBackCostingMore) {
    // A second gate labelled "2" lies much nearer, but faces the other way.
    b->leftGate.destination = sy::Destination("2");
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    // The nearest-match rule applies only without a graph, so the test first makes sure that none
    // exists.
    ASSERT_FALSE(sy::ConnectionGraph::Exists());
    EXPECT_EQ(t.GetBestTargetExit(), &a->rightGate);
    // Both gates with the label are candidates, including the one that faces back. Direction
    // changes the cost of a gate, not whether it is listed.
    EXPECT_EQ(t.potentialExits(), (std::vector<sy::TrackGate*>{&a->rightGate, &b->leftGate}));

    // Heading Left from the right end, the right-facing gate is the one that costs more.
    sy::Train& back = Spawn(Definition(2), *b, Heading::Left, "2");
    EXPECT_EQ(back.GetBestTargetExit(), &b->leftGate);
}

TEST_F(TrainTest, TheDestinationSetterAlwaysRaisesItsEvent) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    int raised = 0;
    auto s = t.OnTrainTargetTrackChanged.Subscribe([&](sy::Train&, const sy::Destination&) { ++raised; });
    // This is the label the train already has. It counts as one of the two expected events, so the
    // setter does not compare before raising.
    t.SetDestination(sy::Destination("2"));
    t.SetDestination(sy::Destination("4"));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(t.destination().label, "4");
}

TEST_F(TrainTest, IsOnTargetTrackFollowsTheExitGateOfItsPath) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "4");
    // The train's own track leads to a gate with another label, so it starts off target.
    EXPECT_FALSE(t.IsOnTargetTrack());
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right);
    t.trackHistory().AddConnection(&c);
    // The connection leads to track B, whose right gate is labelled "4". The answer changes at
    // once, before the train has moved, because it comes from the end of the path.
    EXPECT_TRUE(t.IsOnTargetTrack());
    sy::Track* changed = nullptr;
    auto s = t.OnTrainTrackChanged.Subscribe([&](sy::Train&, sy::Track* track, Heading) { changed = track; });
    t.NotifyTrackChanged();
    // The train still stands on A, yet the event names B: what is reported is the track its path
    // leads to.
    EXPECT_EQ(changed, b);
}

class TrainGraphTest : public TrainTest {
  protected:
    // Adds a graph to the world and builds it. The spacing and the connection template are fields
    // and not arguments of the build, so they are set before it. On a track of 600 units a spacing
    // of 60 is a tenth of its length. One frame runs before the graph is handed back.
    sy::ConnectionGraph& Bake() {
        sy::ConnectionGraph& g = world->gameObject().AddComponent<sy::ConnectionGraph>();
        g.nodeSpacing = 60.0f;
        g.trackConnection = &sy::TrackConnectionSpline::CreateTemplate("Connection", 4);
        g.BuildTrackGraph(2);
        eng().Frame(FRAME);
        return g;
    }
};

TEST_F(TrainTest, WithoutAGraphThereIsNoClosestTrack) {
    sy::Train& t = Spawn(Definition(2), *a);
    // Both lookups depend on the graph and answer null without one, so callers have to check.
    EXPECT_EQ(t.GetClosestTrack(), nullptr);
    EXPECT_EQ(t.GetFurthestTrack(), nullptr);
}

TEST_F(TrainGraphTest, TheBestExitComesFromTheGraphAheadOfTheTrain) {
    Bake();
    ASSERT_TRUE(sy::ConnectionGraph::Exists());
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "4");
    Step();
    EXPECT_EQ(t.GetBestTargetExit(), &b->rightGate);
    EXPECT_EQ(t.GetClosestTrack(), b);
    // There are only two tracks and the train's own does not count, so the closest and the
    // furthest are the same.
    EXPECT_EQ(t.GetFurthestTrack(), b);
    // With the own track's exit labelled "4" as well, the nearest-exit fallback would keep the train on
    // its track; the graph gives the exit its connections reach.
    a->rightGate.destination = sy::Destination("4");
    sy::Train& u = Spawn(Definition(2), *a, Heading::Right, "4");
    Step();
    EXPECT_EQ(u.GetBestTargetExit(), &b->rightGate);
    // Past the last point from which B can still be reached, no other track is left.
    t.trackHistory().MoveForwards(0.8f * 600.0f);
    EXPECT_EQ(t.GetClosestTrack(), nullptr);
}

// The closest train by a plain walk over every carriage of every live train: the first in the container's
// order wins a tie.
sy::Train* ClosestByEveryCarriage(const engine::Vector3& p) {
    // Stays null when no live train is found, which the container must answer as well.
    sy::Train* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    for (sy::Train* t : sy::TrainsContainer::instance()->trains()) {
        // A crashed train can still be listed while it is no longer alive, and it must not win.
        if (!t->alive) continue;
        const float d = t->GetDistanceSq(p);
        // The strict comparison keeps the earlier train when distances are equal. Squared
        // distances order the trains just as plain ones would.
        if (d < bestSq) {
            bestSq = d;
            best = t;
        }
    }
    return best;
}

// Compares the container's search with the plain walk at a grid of points in every frame while
// trains join, lose a carriage and crash. The two must name the same train, not merely one at the
// same distance, so ties are checked too.
TEST_F(TrainTest, TheClosestTrainIsTheOneEveryCarriageWouldNameAsTrainsMoveComeAndGo) {
    const auto def = Definition(4);
    // Two trains from one start stand on the same points: a tie, which the first registered wins.
    sy::Train& first = Spawn(def, *a, Heading::Right, "R", 0.0f);
    sy::Train& twin = Spawn(def, *a, Heading::Right, "R", 0.0f);
    Spawn(def, *b, Heading::Left);
    Spawn(def, *a, Heading::Left, "R", 3.0f);
    // One frame runs first so that the carriages have been placed before their positions are used.
    Step();
    const sy::TrainsContainer& container = *sy::TrainsContainer::instance();
    EXPECT_EQ(container.GetTrainClosestTo(first.Locomotive()->placedPosition()), &first);

    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 60) Spawn(def, *b, Heading::Right);
        // The twin loses its front carriage but lives on, so its distance must now come from the
        // carriages left.
        if (frame == 90) engine::DestroyImmediate(&twin.carriages()[0]->gameObject());
        if (frame == 120) {
            // The crash takes away the train that won the tie, so from this frame on the search
            // must pass over it and may name its twin.
            sy::TrainCollisionData data;
            data.train = &first;
            first.TrainCrashed(data);
        }
        // This gives 21 values of x and 5 of z, 105 points a frame, beside the tracks as well as
        // along them.
        for (float x = -350.0f; x <= 350.0f; x += 35.0f)
            for (float z : {-140.0f, -100.0f, -50.0f, 0.0f, 30.0f}) {
                const engine::Vector3 p(x, 0.0f, z);
                sy::Train* expected = ClosestByEveryCarriage(p);
                ASSERT_EQ(container.GetTrainClosestTo(p), expected)
                    << "frame " << frame << " at " << x << ", " << z;
                // Whichever train is named as the likely winner, the answer stays.
                for (sy::Train* likely : container.trains())
                    ASSERT_EQ(container.GetTrainClosestTo(p, nullptr, likely), expected)
                        << "frame " << frame << " at " << x << ", " << z << " measuring "
                        << likely->ToString() << " first";
            }
        // The frame runs after the questions, so a spawn, loss or crash is already tested in the
        // frame it happens, before the trains have moved again.
        Step();
    }
}

}  // namespace
