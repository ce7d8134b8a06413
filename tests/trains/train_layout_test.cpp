// The layout places carriages along the history and drops passed connections; the look-ahead stops for
// closed exits and slows behind slower trains; carriages count entry, exit and score once.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"
#include "engine/spline/spline.h"
#include "support/played_round.h"
#include "track/track.h"
#include "train_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/driving/train_engine.h"
#include "trains/components/driving/train_look_ahead.h"
#include "trains/components/route/train_layout.h"

namespace {

using sy::Heading;
using trains_testing::EngineTuning;

// Trains are spawned on a world of two tracks and observed through their carriages, engine limits,
// pools and events. Most tests advance with Step, which sends the round's train updates and then
// runs an engine frame; some edit a track history or call the layout directly to reach a position
// without driving there. Carriages from the default template are 10 long with a connection point
// of 1 at each end, so their centres stand 12 apart, and each weighs 100. The look-ahead and
// carriage suites reuse this fixture unchanged.
class LayoutTest : public trains_testing::TrainTest {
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

TEST_F(LayoutTest, CarriagesStandOneBehindTheOtherAlongTheHistoryFacingTheWayOfTravel) {
    sy::Train& t = Spawn(Definition(3), *a);
    ASSERT_NE(t.layout(), nullptr);
    EXPECT_FLOAT_EQ(t.layout()->totalWeight, 300.0f);
    // The first pass checks before any step, so the train must already be placed when it is
    // spawned.
    for (int frame = 0; frame < 3; ++frame) {
        const float head = t.GetPosition().x;
        // 20 ahead of the head, then per carriage its front point, half its length, ...
        const float front = head + sy::TrainLayout::TRAIN_FRONT_POSITION_OFFSET;
        for (int i = 0; i < 3; ++i) {
            const sy::Carriage& c = *t.carriages()[i];
            // With the head at 0 the front is at 20, so the centres stand at 14, 2 and -10: front
            // point 1 plus half length 5, then 12 for each further carriage.
            EXPECT_NEAR(c.transform().position().x, front - 1.0f - 5.0f - 12.0f * i, 1e-3f)
                << "carriage " << i;
            EXPECT_NEAR(c.transform().position().z, 0.0f, 1e-3f);
            EXPECT_NEAR(glm::dot(c.transform().right(), engine::vec3::right), 1.0f, 1e-4f);
            EXPECT_EQ(c.gameObject().layer, sy::Carriage::TRAINS_LAYER);
        }
        Step();
    }
    // Heading left on the second track, the carriage's right axis must point left: it follows the
    // way of travel, not the track's direction.
    sy::Train& left = Spawn(Definition(1), *b, Heading::Left);
    Step();
    EXPECT_NEAR(glm::dot(left.Locomotive()->transform().right(), engine::vec3::left), 1.0f, 1e-4f);
}

TEST_F(LayoutTest, AConnectionIsDroppedOnceTheRearOfTheTrainHasPassedIt) {
    sy::Train& t = Spawn(Definition(3), *a);
    sy::TrackConnection& c = Connect(*a, 0.3f, Heading::Right, *b, 0.4f, Heading::Right);
    t.trackHistory().AddConnection(&c);
    bool onB = false;
    int frames = 0;
    // The cap keeps a connection that is never dropped from hanging the test; the checks after the
    // loop then fail.
    while (!c.beingDestroyed() && frames < 2000) {
        Step();
        ++frames;
        // This notes that the head has come off the connection onto the second track, which has to
        // happen by the time the connection is dropped.
        if (t.trackHistory().GetCurrentTrack() == b && !t.trackHistory().IsOnAConnection()) onB = true;
        // While any carriage is still on the connection it stays.
        if (!c.beingDestroyed() && t.IsOnConnection()) {
            EXPECT_TRUE(t.trackHistory().HasAnyConnection());
        }
    }
    EXPECT_TRUE(onB);
    EXPECT_TRUE(c.beingDestroyed());
    EXPECT_FALSE(t.trackHistory().HasAnyConnection());
    EXPECT_FALSE(t.IsOnConnection());
}

TEST_F(LayoutTest, TwoPassedConnectionsAreDroppedOnTwoSuccessiveFrames) {
    sy::Train& t = Spawn(Definition(1), *a);
    // Two short hops that lie well behind the train by the next placement.
    sy::TrackConnection& first = Connect(*a, 0.11f, Heading::Right, *b, 0.12f, Heading::Right);
    sy::TrackConnection& second = Connect(*b, 0.13f, Heading::Right, *a, 0.14f, Heading::Right);
    sy::TrackHistory path(a, Heading::Right, 0.0f);
    path.AddConnection(&first);
    path.AddConnection(&second);
    // Each short track leg is 0.01 of 600, or 6 units, and the last 60 carry the head well beyond
    // the second hop. The sections run track, hop, track, hop, track, so the head stands in index
    // 4.
    path.MoveForwards(0.01f * 600.0f + first.spline()->Length() + 0.01f * 600.0f + second.spline()->Length() +
                      60.0f);
    ASSERT_EQ(path.currentSectionIndex, 4);
    t.trackHistory().CopyHistory(path);
    // Placement is called directly instead of through Step, so each call counts as exactly one
    // pass, and one pass drops at most one connection here.
    t.layout()->PositionCarriages();
    EXPECT_TRUE(first.beingDestroyed());
    EXPECT_FALSE(second.beingDestroyed());
    t.layout()->PositionCarriages();
    EXPECT_TRUE(second.beingDestroyed());
}

TEST_F(LayoutTest, CarriagesComeFromAndReturnToTheirPool) {
    engine::GameObject& go = engine::GameObject::Create("CarriagePool");
    auto& pool = go.AddComponent<engine::Pool>();
    pool.poolName = "Carriages";
    go.AddComponent<sy::CarriageSpawnPoolManager>();
    // The definition is kept for both trains because each call to Definition without a carriage
    // makes a new template, and the second train must ask for the same one to get the same objects
    // back.
    const auto def = Definition(3);
    sy::Train& t = Spawn(def, *a);
    // The train destroys itself after driving out, so the loop watches it through a Ref, which can
    // tell that it is gone.
    engine::Ref<sy::Train> ref(t);
    ASSERT_EQ(t.CarriageCount(), 3);
    for (sy::Carriage* c : t.carriages()) {
        EXPECT_TRUE(pool.IsSpawned(c->gameObject()));
        EXPECT_EQ(c->train(), &t);
        EXPECT_EQ(&c->transform().parent()->gameObject(), &t.gameObject());
    }
    for (int i = 0; i < 3000 && ref.IsAlive(); ++i)
        Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(pool.SpawnedCount(), 0);
    // All three carriages are idle in the pool, so the next train can be served without creating
    // new ones.
    EXPECT_EQ(pool.IdleCount(), 3);

    // The next train takes the same objects back, fresh.
    sy::Train& next = Spawn(def, *a);
    EXPECT_EQ(pool.IdleCount(), 0);
    for (sy::Carriage* c : next.carriages()) {
        // The first train's run set these flags. Left over, they would make the reused carriage
        // look as if it had already entered and scored.
        EXPECT_FALSE(c->hasBegunEntering);
        EXPECT_FALSE(c->hasCountedScore);
        EXPECT_TRUE(c->collisionEnabled);
    }
}

TEST_F(LayoutTest, ACrashedTrainsCarriagesGoBackOnlyAfterTheirTidyUp) {
    engine::GameObject& go = engine::GameObject::Create("CarriagePool");
    auto& pool = go.AddComponent<engine::Pool>();
    auto& manager = go.AddComponent<sy::CarriageSpawnPoolManager>();
    sy::Train& t = Spawn(Definition(2), *a);
    Step(5);
    // The list is copied because the carriages are still needed after the train has been told to
    // go.
    std::vector<sy::Carriage*> wreck = t.carriages();
    t.DestroyTrain();
    for (sy::Carriage* c : wreck) {
        // Each carriage is detached first, so it no longer hangs under the destroyed train's
        // object when it is handed back.
        c->transform().SetParent(nullptr);
        sy::CarriageSpawnPoolManager::Return(*c);
    }
    eng().Frame(trains_testing::FRAME);
    // Without an animator nothing waits: parked, tidied and back in the same step.
    EXPECT_EQ(pool.IdleCount(), 2);
    // Only the default is checked; the single frame above is far shorter than this delay.
    EXPECT_FLOAT_EQ(manager.trainCrashResetDelay, 1.0f);
}

class LookAheadTest : public LayoutTest {};

TEST_F(LookAheadTest, ATrainBehindAStoppedTrainGetsALimitOfZero) {
    sy::Train& front = Spawn(Definition(2), *a);
    // Two seconds of travel bring the front train onto the track before it is stopped.
    Step(120);
    front.engine()->StopEngineImmediately();
    Step(40);
    // The follower starts just behind the stopped train's rear.
    sy::Train& behind = Spawn(Definition(1, {}, {10.0f, 20.0f, 40.0f}, true), *a, Heading::Right, "R", 0.0f);
    behind.trackHistory().CopyHistory(front.trackHistory());
    // The front train's rear is 4 behind its head (20 - 2 × 12). The follower's front is 20 ahead
    // of its own head, which is 40 further back, so the gap between them is 16.
    behind.trackHistory().MoveBackwards(40.0f);
    Step();
    ASSERT_TRUE(behind.engine()->speedLimiters.count(sy::TrainLookAhead::SPEEDLIMIT_KEY));
    // The limit is the speed of the train in front, here 0.
    EXPECT_FLOAT_EQ(behind.engine()->speedLimiters.at(sy::TrainLookAhead::SPEEDLIMIT_KEY), 0.0f);
    auto* la = behind.GetTrainComponent<sy::TrainLookAhead>();
    ASSERT_NE(la, nullptr);
    EXPECT_TRUE(la->isSlowingForTrainInFront);

    // Once the front train is gone the limit is lifted.
    front.DestroyTrain();
    // The limit must be removed from the map, not just raised, or the follower would stay held by
    // a train that is gone.
    Step(2);
    EXPECT_FALSE(behind.engine()->speedLimiters.count(sy::TrainLookAhead::SPEEDLIMIT_KEY));
    EXPECT_FALSE(la->isSlowingForTrainInFront);
}

TEST_F(LookAheadTest, AFasterTrainInFrontCausesNoLimit) {
    EngineTuning fast;
    // Ten times the default power, so the front train pulls away from the slow one placed behind
    // it.
    fast.enginePower = 60.0f;
    sy::Train& front = Spawn(Definition(2, fast), *a);
    Step(60);
    EngineTuning slow;
    slow.enginePower = 2.0f;  // 10 + 2 × 1000 / 100 = 30
    sy::Train& behind =
        Spawn(Definition(1, slow, {10.0f, 20.0f, 40.0f}, true), *a, Heading::Right, "R", 0.0f);
    behind.trackHistory().CopyHistory(front.trackHistory());
    behind.trackHistory().MoveBackwards(40.0f);
    Step();
    // This guards the premise: if the follower were the faster one, a missing limit would say
    // nothing about the rule.
    ASSERT_LT(behind.engine()->currentTrainSpeed, front.engine()->currentTrainSpeed);
    EXPECT_FALSE(behind.engine()->speedLimiters.count(sy::TrainLookAhead::SPEEDLIMIT_KEY));
}

TEST_F(LookAheadTest, WithoutPointsItStillStopsAtAClosedExitUnlessAConnectionIsBeingLaid) {
    a->rightGate.allowExit = false;
    // The look-ahead is asked for with an empty list of points, so what stops the train is the
    // closed exit and not a scan for other trains.
    sy::Train& t = Spawn(Definition(1, {}, {}, true), *a);
    trains_testing::FakeController controller;
    t.SetTrainController(&controller);
    for (int i = 0; i < 2000 && t.engine()->engineOn; ++i)
        Step();
    EXPECT_FALSE(t.engine()->engineOn);
    EXPECT_FLOAT_EQ(t.engine()->currentTrainSpeed, 0.0f);
    // The exit stands at 0.9 of the track. The tolerance of 10 / 600 + 0.001 is about 0.018, so
    // the train must halt within some 11 units of it.
    EXPECT_NEAR(t.trackHistory().normalisedDistanceOnCurrentSection(), 0.9f, 10.0f / 600.0f + 1e-3f);
    t.engine()->StartEngine();
    EXPECT_FALSE(t.engine()->engineOn);  // refused while blocked

    // While the player is laying a connection the look-ahead does not hold the train.
    controller.makingConnection = true;
    // The flag is set directly because StartEngine has just been refused. The step then shows that
    // the look-ahead leaves it on while a connection is being made.
    t.engine()->engineOn = true;
    Step();
    EXPECT_TRUE(t.engine()->engineOn);
}

class CarriageTest : public LayoutTest {};

TEST_F(CarriageTest, ACarriageAddedAtAPositionWrapsItsIndexAndIsPlacedAtOnce) {
    sy::Train& t = Spawn(Definition(2), *a);
    Step();
    // The order before the insertion is copied, since the train's own list is about to change.
    const std::vector<sy::Carriage*> before = t.carriages();
    sy::Carriage& extra = CarriageTemplate(6.0f);
    sy::Carriage* added = t.AddCarriageInPosition(extra, 2);  // n = 2 wraps to the front
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(t.CarriageCount(), 3);
    EXPECT_EQ(t.carriages()[0], added);
    EXPECT_EQ(t.carriages()[1], before[0]);
    EXPECT_EQ(added->train(), &t);
    // The new first carriage is 6 long, so its centre is 20 - 1 - 3 = 16 ahead of the head. No
    // step has run since it was added, so adding it must have placed it.
    EXPECT_NEAR(added->transform().position().x, t.GetPosition().x + 20.0f - 1.0f - 3.0f, 1e-3f);
    // Touch picking: the locomotive by its own distance, later carriages by a larger one.
    const engine::Ray down(added->centerOfVolume() + engine::Vector3(0.0f, 50.0f, 0.0f), engine::vec3::down);
    // The ray falls straight through the middle of the new carriage, which is now the locomotive,
    // so the distance is 0.
    EXPECT_NEAR(t.GetDistanceSq(down, 4.0f), 0.0f, 1e-3f);
    const engine::Bounds bounds = t.CalculateBounds();
    // The old second carriage is now the last and the added one the first, so the bounds must
    // reach both ends of the train.
    EXPECT_TRUE(bounds.Contains(before[1]->transform().position()));
    EXPECT_TRUE(bounds.Contains(added->transform().position()));
}

TEST_F(CarriageTest, EntryExitAndScoreAreReportedOnceEachInOrder) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    std::vector<std::string> events;
    // The handlers copy `n`, which ends with each pass of the loop, but share `events` by
    // reference so that one list keeps the order across both carriages.
    for (int i = 0; i < 2; ++i) {
        sy::Carriage& c = *t.carriages()[i];
        const std::string n = std::to_string(i);
        c.OnCarriageBeginEntry.Subscribe(
            t.id(), [&events, n](sy::Carriage&) { events.push_back("begin entry " + n); });
        c.OnCarriageFinishEntry.Subscribe(t.id(),
                                          [&events, n](sy::Carriage&) { events.push_back("entered " + n); });
        c.OnCarriageBeginExiting.Subscribe(
            t.id(), [&events, n](sy::Carriage&) { events.push_back("begin exit " + n); });
        c.OnCarriageExited.Subscribe(t.id(),
                                     [&events, n](sy::Carriage&) { events.push_back("exited " + n); });
    }
    int scored = 0;
    bool success = false;
    auto s = testing_support::PlayedRound().trains.OnTrainScoreCounted.Subscribe([&](sy::Train&, bool ok) {
        ++scored;
        success = ok;
    });
    // The death timer is negative until the train has finished. Stopping at that moment keeps the
    // train and its carriages there for the checks below.
    for (int i = 0; i < 3000 && t.deathTimer < 0.0f; ++i)
        Step();
    EXPECT_EQ(events, (std::vector<std::string>{"begin entry 0", "entered 0", "begin entry 1", "entered 1",
                                                "begin exit 0", "exited 0", "begin exit 1", "exited 1"}));
    // Two carriages leave, yet the score is reported once for the whole train.
    EXPECT_EQ(scored, 1);
    EXPECT_TRUE(success);
    for (sy::Carriage* c : t.carriages())
        EXPECT_TRUE(c->hasCountedScore);
    t.CountAsExitedSuccessfully();
    // Counting the exit again by hand must not raise a second event.
    EXPECT_EQ(scored, 1);
}

TEST_F(CarriageTest, IndicesWrapAndTheFrontPointFallsBackToHalfTheLength) {
    sy::Train& one = Spawn(Definition(1), *a);
    // A lone carriage is both ends of the train at once.
    EXPECT_TRUE(one.Locomotive()->IsBackCarriage());
    EXPECT_TRUE(one.Locomotive()->IsLocomotive());
    sy::Train& three = Spawn(Definition(3), *b);
    // With three carriages, -1 wraps to index 2 and 3 wraps to index 0.
    EXPECT_TRUE(three.carriages()[2]->IsCarriageNum(-1));
    EXPECT_TRUE(three.carriages()[0]->IsCarriageNum(3));
    EXPECT_FALSE(three.carriages()[1]->IsBackCarriage());
    Step();
    const sy::Carriage& c = *three.Locomotive();
    EXPECT_NEAR(glm::distance(c.GetFrontPoint(), c.transform().position()), 5.0f, 1e-4f);
    // A carriage that belongs to no train has no count to wrap by, so it matches no index, not
    // even 0.
    sy::Carriage loose;
    EXPECT_FALSE(loose.IsCarriageNum(0));
}

TEST_F(CarriageTest, ACrashAfterTheScoreWasCountedGivesUpNoCargo) {
    sy::Train& t = Spawn(Definition(1), *a);
    sy::Carriage& c = *t.Locomotive();
    c.AddCargo({"coal", 25.0f, {}});
    EXPECT_FLOAT_EQ(c.GetTotalMass(), 125.0f);
    // Even a failed result marks the score as counted, after which a crash has no cargo left to
    // give up.
    c.CountScore(false);
    EXPECT_TRUE(c.CrashAllCargo().empty());
    sy::Train& other = Spawn(Definition(1), *b);
    other.Locomotive()->AddCargo({"coal", 25.0f, {}});
    // Here the crash comes first: it yields the one piece of cargo and marks the score as counted
    // itself.
    EXPECT_EQ(other.Locomotive()->CrashAllCargo().size(), 1u);
    EXPECT_TRUE(other.Locomotive()->hasCountedScore);
}

TEST_F(CarriageTest, WithoutATrainPlacingDoesNothing) {
    sy::Train& t = Spawn(Definition(1), *a);
    sy::Carriage& c = *t.Locomotive();
    // A history standing past an open exit.
    sy::TrackHistory past(a, Heading::Right, 0.8f * 600.0f + 50.0f);
    auto it = past.GetIterator();
    // Entry is marked as begun by hand, so the missing train is what keeps the exit from starting.
    c.hasBegunEntering = true;
    // Taking an empty list leaves this carriage without a train, while the reference to it is
    // still used below.
    t.TakeCarriages({});
    c.UpdatePosition(*it);  // without a train nothing happens at all
    EXPECT_FALSE(c.hasBegunExiting);
}

}  // namespace
