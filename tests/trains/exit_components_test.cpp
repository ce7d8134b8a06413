// The exit components on real trains: the exit override, the speed-up on a clear way to the exit, the
// stopping rules and tunnelling; and every component the shipped trains name has its class.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/components/driving/train_prevent_stopping_when_no_valid_path.h"
#include "trains/components/driving/train_speed_on_clear_exit.h"
#include "trains/components/driving/train_stoppability.h"
#include "trains/components/route/train_exit_override.h"
#include "trains/components/route/train_tunnelling.h"
#include "trains/data/component_route_data.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;
using trains_testing::FRAME;

// Both tracks are fresh for each test. A train spawned on the first one heading right leaves by
// gate "2", so destination "2" puts it on its target track and "4" puts it on the wrong one until
// it is connected across.
class ExitComponentsTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);  // gates "1" (left) and "2" (right)
        b = &TrackAt(*world, 1);  // gates "3" and "4"
    }
    // The arguments pick the conditions a test wants: checkPath asks for the way ahead to be free
    // of other trains, and onlyAfterConnection withholds the gain until the train has taken a
    // connection.
    static std::shared_ptr<sy::ComponentSpeedOnClearExitData> SpeedUp(float multiplier, bool checkPath,
                                                                      bool onlyAfterConnection = false) {
        auto d = std::make_shared<sy::ComponentSpeedOnClearExitData>();
        d->speedMultiplier = multiplier;
        d->checkForClearPath = checkPath;
        d->onlyAfterConnection = onlyAfterConnection;
        return d;
    }
    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
};

// --- Exit override ---

TEST_F(ExitComponentsTest, ExitOverrideGivesTheWildcardOrItsDestinationAndAnnouncesIt) {
    struct Case {
        sy::ComponentExitOverride::Type type;
        const char* expected;
    };
    for (const Case c : {Case{sy::ComponentExitOverride::Type::ANY, "*"},
                         Case{sy::ComponentExitOverride::Type::SPECIFIC_TRACK, "3"}}) {
        // Each case gets a new train bound for "2", so neither the wildcard nor "3" can be left
        // over from the spawn or from the case before.
        sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
        std::string announced;
        // The override takes effect while the component is being added, so the handler has to be
        // in place before AddTrainComponent.
        auto s = t.OnTrainTargetTrackChanged.Subscribe(
            [&](sy::Train&, const sy::Destination& d) { announced = d.label; });
        auto data = std::make_shared<sy::ComponentExitOverride>();
        data->type = c.type;
        data->specificDestination = sy::Destination("3");
        ASSERT_NE(t.AddTrainComponent(data), nullptr);
        EXPECT_EQ(t.destination().label, c.expected);
        EXPECT_EQ(announced, c.expected);
    }
}

TEST_F(ExitComponentsTest, AWildcardTrainTakesAnyExitAsItsBest) {
    auto def = Definition(2);
    // The data is left at its default type, which gives the wildcard. As part of the definition it
    // is applied during the spawn and replaces the "4" asked for below, so the gate straight ahead
    // becomes the best exit.
    def->trainBuilder.components.push_back(std::make_shared<sy::ComponentExitOverride>());
    sy::Train& t = Spawn(def, *a, Heading::Right, "4");
    EXPECT_TRUE(t.destination().IsWildcard());
    EXPECT_EQ(t.GetBestTargetExit(), &a->rightGate);
    EXPECT_TRUE(t.IsOnTargetTrack());
}

TEST_F(ExitComponentsTest, AnUnknownOverrideIsLoggedAndKeepsTheDestination) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    auto data = std::make_shared<sy::ComponentExitOverride>();
    // A value outside the enumeration stands for data that no case handles. The component must log
    // the number and leave the destination "2" as it was.
    data->type = static_cast<sy::ComponentExitOverride::Type>(7);
    engine::LogCapture log;
    t.AddTrainComponent(data);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unsupported Exit Override [7]"), 1);
    EXPECT_EQ(t.destination().label, "2");
}

// --- Speed on a clear exit ---

TEST_F(ExitComponentsTest, TheTopSpeedIsRaisedOnceWhileOnTheTargetTrackAndRestoredAfter) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    // Read before the component is added, since the component changes maxSpeed in place and this
    // is the value it has to return to.
    const float top = t.engine()->maxSpeed;
    auto* c = static_cast<sy::TrainSpeedOnClearExit*>(t.AddTrainComponent(SpeedUp(2.0f, false)));
    // Several updates show that the multiplier is applied once and not per update: after three
    // steps the top speed is 2 times the original, not 8 times.
    Step(3);
    EXPECT_TRUE(c->didSpeedUp);
    EXPECT_FLOAT_EQ(t.engine()->maxSpeed, 2.0f * top);

    t.SetDestination(sy::Destination("4"));  // now on the wrong track
    Step();
    EXPECT_FALSE(c->didSpeedUp);
    EXPECT_FLOAT_EQ(t.engine()->maxSpeed, top);

    // Back on the target track the train is sped up again, so the removal below happens while the
    // raise is in force and has to undo it.
    t.SetDestination(sy::Destination("2"));
    Step();
    c->RemoveFromTrain();
    EXPECT_FLOAT_EQ(t.engine()->maxSpeed, top);
}

TEST_F(ExitComponentsTest, OnlyAfterAConnectionWaitsForOneAndThenKeepsCounting) {
    // Bound for "4" on the first track, the train is off its target track until the connection
    // leads it over to the second.
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "4");
    const float top = t.engine()->maxSpeed;
    auto* c = static_cast<sy::TrainSpeedOnClearExit*>(t.AddTrainComponent(SpeedUp(1.5f, false, true)));
    Step();
    EXPECT_FALSE(c->hasEverMadeConnection);
    // The connection is added to the route directly. The next update both notes it and grants the
    // speed-up, because the route now ends at gate "4".
    t.trackHistory().AddConnection(&Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right));
    Step();
    EXPECT_TRUE(c->hasEverMadeConnection);
    EXPECT_FLOAT_EQ(t.engine()->maxSpeed, 1.5f * top);
}

TEST_F(ExitComponentsTest, OnlyAfterAConnectionGrantsNothingWithoutOne) {
    // This train is already on its target track, so the missing connection is the one condition
    // that holds the speed-up back.
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    auto* c = static_cast<sy::TrainSpeedOnClearExit*>(t.AddTrainComponent(SpeedUp(1.5f, false, true)));
    Step(5);
    EXPECT_FALSE(c->didSpeedUp);
}

TEST_F(ExitComponentsTest, ATrainAheadOnThePathBlocksTheSpeedUpOfTheOneBehind) {
    sy::Train& front = Spawn(Definition(2), *a, Heading::Right, "2");
    // Both trains spawn at the same place, so the first must have moved off before the second
    // appears. The count is 4 s divided by the length of one frame.
    Step(static_cast<int>(4.0f / FRAME));  // well ahead, the way behind it free
    sy::Train& back = Spawn(Definition(2), *a, Heading::Right, "2");
    auto* frontSpeed = static_cast<sy::TrainSpeedOnClearExit*>(front.AddTrainComponent(SpeedUp(2.0f, true)));
    auto* backSpeed = static_cast<sy::TrainSpeedOnClearExit*>(back.AddTrainComponent(SpeedUp(2.0f, true)));
    // The check can be asked for directly, before an update has run. The front train has nobody
    // ahead of it, while the back train finds the front one on its path.
    EXPECT_TRUE(frontSpeed->IsPathClear());
    EXPECT_FALSE(backSpeed->IsPathClear());
    Step();
    EXPECT_TRUE(frontSpeed->didSpeedUp);
    EXPECT_FALSE(backSpeed->didSpeedUp);
}

TEST_F(ExitComponentsTest, ATrainNearTheFirstSampleBlocksButItsOwnCarriagesDoNot) {
    sy::Train& t = Spawn(Definition(1), *a, Heading::Right, "2");
    auto* c = static_cast<sy::TrainSpeedOnClearExit*>(t.AddTrainComponent(SpeedUp(2.0f, true)));
    // The path is tested at points spaced PATH_STEP apart, and this is the first of them.
    // Distances are compared as squares, so 100 means a radius of 10 units.
    const engine::Vector3 first = t.trackHistory().GetPositionInFront(sy::TrainSpeedOnClearExit::PATH_STEP);
    ASSERT_LT(t.GetDistanceSq(first), 100.0f);  // its own locomotive stands by the first sample
    EXPECT_TRUE(c->IsPathClear());

    // Another train's carriage near the first sample only, not the second.
    sy::Train& other = Spawn(Definition(1), *a, Heading::Right, "2");
    // Moving back by 11 units puts the other train within 10 units of the first point but not of
    // the second. The two assertions below hold that placement, so the block can be traced to the
    // first point.
    other.trackHistory().MoveBackwards(11.0f);
    // Called by hand on this one train so that it takes up its new place while `t` and the point
    // measured from it stay where they are.
    other.HandleTrainsLateUpdate();
    ASSERT_LT(other.GetDistanceSq(first), 100.0f);
    ASSERT_GE(
        other.GetDistanceSq(t.trackHistory().GetPositionInFront(2.0f * sy::TrainSpeedOnClearExit::PATH_STEP)),
        100.0f);
    EXPECT_FALSE(c->IsPathClear());
}

// --- Stopping rules ---

TEST_F(ExitComponentsTest, StoppabilityBansStoppingAndStartsTheEngineUntilItGoes) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    // The engine is stopped first, so finding it on afterwards proves that forceStartMovingTrains
    // started it.
    t.engine()->StopEngineImmediately();
    auto data = std::make_shared<sy::ComponentTrainStoppingData>();
    data->canBeStopped = false;
    data->forceStartMovingTrains = true;
    sy::TrainComponent* c = t.AddTrainComponent(data);
    EXPECT_FALSE(t.engine()->allowStopping());
    EXPECT_TRUE(t.engine()->engineOn);
    // Stopping is banned only while the component is on the train, so removing it has to lift the
    // ban again.
    c->RemoveFromTrain();
    EXPECT_TRUE(t.engine()->allowStopping());
}

TEST_F(ExitComponentsTest, AStoppableTrainKeepsItsStoppingCount) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "2");
    auto data = std::make_shared<sy::ComponentTrainStoppingData>();
    data->canBeStopped = true;
    sy::TrainComponent* c = t.AddTrainComponent(data);
    EXPECT_EQ(t.engine()->disallowStoppingStack, 0);
    // Nothing was added to the count for a stoppable train, so removal must not take anything off;
    // an unmatched decrement would leave it at -1.
    c->RemoveFromTrain();
    EXPECT_EQ(t.engine()->disallowStoppingStack, 0);
}

TEST_F(ExitComponentsTest, StoppabilityWithoutAnEngineDoesNothing) {
    trains_testing::FakeTrain& fake =
        engine::GameObject::Create("Fake").AddComponent<trains_testing::FakeTrain>();
    auto* c = static_cast<sy::TrainStoppability*>(
        fake.AddTrainComponent(std::make_shared<sy::ComponentTrainStoppingData>()));
    ASSERT_NE(c, nullptr);
    // The component is still created and kept on the train, but with a null engine, so both
    // attaching and removing must cope with that.
    EXPECT_EQ(c->engine, nullptr);
    c->RemoveFromTrain();
    EXPECT_EQ(fake.engine(), nullptr);
}

// --- Tunnelling ---

TEST_F(ExitComponentsTest, TunnellingCarriagesCollideOnlyOffConnections) {
    sy::Train& t = Spawn(Definition(3), *a, Heading::Right, "2");
    t.AddTrainComponent(std::make_shared<sy::ComponentTunnellingData>());
    ASSERT_EQ(t.carriages().size(), 3u);
    t.carriages()[0]->isOnConnection = true;
    t.carriages()[1]->isOnConnection = false;
    // Switched off beforehand to show that collision is turned back on for a carriage off a
    // connection, and not merely left alone.
    t.carriages()[1]->collisionEnabled = false;
    t.carriages()[2]->isOnConnection = true;
    // Raising the event alone runs the component without moving the train, so the flags set by
    // hand are still in place when it reads them.
    t.OnTrainUpdate().Invoke();
    EXPECT_FALSE(t.carriages()[0]->collisionEnabled);
    EXPECT_TRUE(t.carriages()[1]->collisionEnabled);
    EXPECT_FALSE(t.carriages()[2]->collisionEnabled);
}

// --- The shipped trains ---

TEST(ShippedTrainComponentsTest, EveryComponentTheShippedTrainsNameIsRegistered) {
    const std::filesystem::path root = std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data";
    // Resource paths are resolved against this root, so it has to be set before the first Load
    // below.
    engine::Resources::SetRoot(root);
    // The indicator is built elsewhere; the star belongs to the round's star power and is registered by
    // the round module (its shipped rounds with stars are played in the round's tests).
    const std::set<std::string> allowedMissing{"TrainIndicator", "TrainStar"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "trains")) {
        if (entry.path().extension() != ".json") continue;
        // Load takes the path without its extension, hence the stem: a file "x.json" is asked for
        // as "trains/x".
        auto def = engine::Resources::Load<sy::TrainDefinition>("trains/" + entry.path().stem().string());
        ASSERT_NE(def, nullptr) << entry.path();
        for (const auto& data : def->trainBuilder.GetTrainComponents()) {
            const std::string type(data->ComponentType());
            if (allowedMissing.count(type)) continue;
            // An expectation rather than an assertion, so one run lists every unregistered type
            // with the file that names it.
            EXPECT_NE(sy::TrainComponentTypes::Find(type), nullptr) << entry.path() << ": " << type;
        }
    }
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
}

}  // namespace

namespace {

using sy::Heading;

class PreventStoppingTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);
    }
    // Adds the guard and returns it as its own class. The cast is unchecked and relies on this
    // data type creating that class.
    sy::TrainPreventStoppingWhenNoValidPath* Guard(sy::Train& t) {
        return static_cast<sy::TrainPreventStoppingWhenNoValidPath*>(
            t.AddTrainComponent(std::make_shared<sy::ComponentTrainPreventStoppingWhenNoValidPathData>()));
    }
    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
};

TEST_F(PreventStoppingTest, NoWayToTheBestExitBansStoppingOnceUntilTheComponentGoes) {
    // Without a connection graph no connection can be laid: the best exit on the other track is out of reach.
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "4");
    // These two preconditions give the test its meaning: a best exit exists, and it is not the
    // gate the train is now heading for.
    ASSERT_NE(t.GetBestTargetExit(), nullptr);
    ASSERT_NE(t.GetBestTargetExit(), t.GetExitGate());
    auto* guard = Guard(t);
    // The ban is counted on a stack, so repeating it on each update would reach 3 here.
    // hasPreventedStopping keeps it at 1, and the single removal below then brings it back to 0.
    Step(3);
    EXPECT_TRUE(guard->hasPreventedStopping);
    EXPECT_EQ(t.engine()->disallowStoppingStack, 1);
    guard->RemoveFromTrain();
    EXPECT_EQ(t.engine()->disallowStoppingStack, 0);
}

TEST_F(PreventStoppingTest, AlreadyHeadingForItsBestExitOrWithoutOneNothingHappens) {
    // Gate "2" is the one straight ahead, and no gate on either track is labelled "R", so the two
    // cases cover being on course and having no best exit.
    for (const char* destination : {"2", "R"}) {
        SCOPED_TRACE(destination);
        sy::Train& t = Spawn(Definition(2), *a, Heading::Right, destination);
        auto* guard = Guard(t);
        Step(2);
        EXPECT_FALSE(guard->hasPreventedStopping);
        EXPECT_TRUE(t.engine()->allowStopping());
    }
}

TEST_F(PreventStoppingTest, AHeldTutorialStillChecksThePath) {
    sy::Train& t = Spawn(Definition(2), *a, Heading::Right, "4");
    auto* guard = Guard(t);
    // No step is run, so the ban can only come from the guard listening to this event as well as
    // to the normal update.
    testing_support::PlayedRound().parts.OnTutorialPausedUpdate.Invoke();
    EXPECT_TRUE(guard->hasPreventedStopping);
    guard->RemoveFromTrain();
    // The round outlives the component, so the subscription must end on removal or the round would
    // go on calling a component that has left its train.
    EXPECT_FALSE(testing_support::PlayedRound().parts.OnTutorialPausedUpdate.HasSubscribers());
}

}  // namespace
