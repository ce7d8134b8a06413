// Spark bags on real trains: sparks while a spark bag of another train overlaps, one entry per overlap,
// the crash that ends them, emission held off (events still run) and the wrong layer put right; the
// spark bags of one train never spark against each other.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/components/look/train_disable_spark_bags.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/data/component_protection_data.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/trains_round.h"

namespace {

using sy::EmitParticlesOnTrainCollision;
using sy::Heading;

class SparkBagTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        world = &TwoTracks();
        red = &Spawn(Definition(2), TrackAt(*world, 0), Heading::Right, "2");
        blue = &Spawn(Definition(2), TrackAt(*world, 1), Heading::Right, "4");
        green = &Spawn(Definition(1), TrackAt(*world, 1), Heading::Left, "3");
        begins = testing_support::PlayedRound().parts.OnBeginSparks.Subscribe(
            [this](EmitParticlesOnTrainCollision&) { ++began; });
        ends = testing_support::PlayedRound().parts.OnEndSparks.Subscribe(
            [this](EmitParticlesOnTrainCollision&) { ++ended; });
    }
    void TearDown() override {
        EmitParticlesOnTrainCollision::SparkEmissionsEnabled = true;
        TrainTest::TearDown();
    }
    /// A spark bag on carriage `i` of `t`.
    EmitParticlesOnTrainCollision& Bag(sy::Train& t, int i = 0,
                                       int layer = EmitParticlesOnTrainCollision::SPARK_LAYER) {
        engine::GameObject& go =
            engine::GameObject::Create("SparkBag", &t.carriages()[static_cast<std::size_t>(i)]->transform());
        go.layer = layer;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        auto& ps = go.AddComponent<engine::ParticleSystem>();
        ps.settings.playOnAwake = false;
        auto& bag = go.AddComponent<EmitParticlesOnTrainCollision>();
        eng().Frame(1.0 / 60.0);  // its start: the train, the layer, the crash events
        return bag;
    }
    static engine::Collider& Volume(EmitParticlesOnTrainCollision& bag) {
        return *bag.gameObject().GetComponent<engine::BoxCollider>();
    }
    sy::LevelWorld* world = nullptr;
    sy::Train* red = nullptr;
    sy::Train* blue = nullptr;
    sy::Train* green = nullptr;
    int began = 0, ended = 0;
    engine::Subscription begins, ends;
};

TEST_F(SparkBagTest, SparksWhileAnotherTrainsSparkBagOverlapsUntilTheLastOverlapEnds) {
    EmitParticlesOnTrainCollision& mine = Bag(*red);
    EmitParticlesOnTrainCollision& front = Bag(*blue, 0);
    EmitParticlesOnTrainCollision& back = Bag(*blue, 1);
    mine.OnTriggerEnter(Volume(front));
    EXPECT_TRUE(mine.isSparking());
    EXPECT_EQ(began, 1);
    mine.OnTriggerEnter(Volume(back));
    EXPECT_EQ(mine.activeCollisions(), 2) << "one entry per overlapping spark bag";
    EXPECT_EQ(began, 1) << "only the first overlap begins the sparks";
    mine.OnTriggerExit(Volume(front));
    EXPECT_TRUE(mine.isSparking()) << "the second overlap goes on";
    EXPECT_EQ(ended, 0);
    mine.OnTriggerExit(Volume(back));
    EXPECT_FALSE(mine.isSparking());
    EXPECT_EQ(ended, 1);
}

TEST_F(SparkBagTest, SparkBagsOfOneTrainNeverSparkAgainstEachOther) {
    EmitParticlesOnTrainCollision& front = Bag(*red, 0);
    EmitParticlesOnTrainCollision& back = Bag(*red, 1);
    front.OnTriggerEnter(Volume(back));
    // A collider without a spark bag (the carriage's own box) does not count either.
    front.OnTriggerEnter(*red->carriages()[1]->gameObject().GetComponent<engine::BoxCollider>());
    EXPECT_EQ(front.activeCollisions(), 0);
    EXPECT_FALSE(front.isSparking());
    EXPECT_EQ(began, 0);
}

TEST_F(SparkBagTest, ACrashOfTwoTrainsEndsTheSparksOfAThirdThatTouchedOne) {
    EmitParticlesOnTrainCollision& third = Bag(*green);
    EmitParticlesOnTrainCollision& touched = Bag(*red);
    third.OnTriggerEnter(Volume(touched));
    ASSERT_TRUE(third.isSparking());
    sy::TrainCollisionData crash;
    crash.train = red;
    crash.otherTrain = blue;
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(crash);
    EXPECT_EQ(third.activeCollisions(), 0);
    EXPECT_FALSE(third.isSparking());
    EXPECT_EQ(ended, 1);
}

// Carriages leave their trains while their spark bags still overlap: a train's wreck, or a train that went
// and handed its carriages back. Its overlaps must still end, or the sparks would fly for the rest of the
// round.
TEST_F(SparkBagTest, SparksEndAfterACarriageHasLeftItsTrain) {
    {
        SCOPED_TRACE("the overlapping carriage left its train before the overlap ended");
        began = ended = 0;
        EmitParticlesOnTrainCollision& mine = Bag(*red);
        EmitParticlesOnTrainCollision& theirs = Bag(*blue);
        mine.OnTriggerEnter(Volume(theirs));
        ASSERT_TRUE(mine.isSparking());
        blue->TakeCarriages({});
        mine.OnTriggerExit(Volume(theirs));
        EXPECT_EQ(mine.activeCollisions(), 0);
        EXPECT_FALSE(mine.isSparking());
        EXPECT_EQ(ended, 1);
    }
    {
        SCOPED_TRACE("a wreck touched by a train that then crashes");
        began = ended = 0;
        EmitParticlesOnTrainCollision& wreck = Bag(*green);
        EmitParticlesOnTrainCollision& theirs = Bag(*red);
        green->TakeCarriages({});
        wreck.OnTriggerEnter(Volume(theirs));
        ASSERT_TRUE(wreck.isSparking()) << "a train brushing a wreck throws sparks";
        sy::TrainCollisionData crash;
        crash.train = red;
        red->TrainCrashed(crash);
        EXPECT_EQ(wreck.activeCollisions(), 0);
        EXPECT_FALSE(wreck.isSparking());
        EXPECT_EQ(ended, 1);
    }
}

// A train that leaves the board while it overlaps: its carriages go at once (destroyed here, where no pool
// is set up) and no end of the overlap reaches this spark bag.
TEST_F(SparkBagTest, ATrainThatGoesEndsTheSparksItStarted) {
    EmitParticlesOnTrainCollision& mine = Bag(*red);
    EmitParticlesOnTrainCollision& theirs = Bag(*blue);
    mine.OnTriggerEnter(Volume(theirs));
    ASSERT_TRUE(mine.isSparking());
    const engine::Ref<sy::Train> going(*blue);
    blue->BeginDeathTimer(0.001f);
    for (int i = 0; i < 3 && going && going->alive; ++i)
        Step();
    ASSERT_FALSE(going && going->alive);
    EXPECT_EQ(mine.activeCollisions(), 0);
    EXPECT_FALSE(mine.isSparking());
    EXPECT_EQ(ended, 2) << "this spark bag's end, and that of the one that went with the train";
}

// The train that goes may be the spark bag's own: its carriage goes back to its pool still listing the
// overlap, and a train it serves next would throw sparks against nothing.
TEST_F(SparkBagTest, ATrainThatGoesEndsTheOverlapsOfItsOwnSparkBags) {
    EmitParticlesOnTrainCollision& mine = Bag(*red);
    EmitParticlesOnTrainCollision& theirs = Bag(*blue);
    mine.OnTriggerEnter(Volume(theirs));
    ASSERT_TRUE(mine.isSparking());
    testing_support::PlayedRound().trains.OnTrainWillBeDestroyed.Invoke(*red);
    EXPECT_EQ(mine.activeCollisions(), 0);
    EXPECT_FALSE(mine.isSparking());
    EXPECT_EQ(ended, 1);
}

TEST_F(SparkBagTest, HeldOffEmissionShowsNoSparksButRaisesTheEvents) {
    struct Case {
        const char* what;
        bool global;
    } cases[] = {{"the train's spark bags switched off", false}, {"every spark bag switched off", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        began = ended = 0;
        EmitParticlesOnTrainCollision& mine = Bag(*red);
        EmitParticlesOnTrainCollision& theirs = Bag(*blue);
        sy::TrainComponent* off = nullptr;
        if (c.global) {
            EmitParticlesOnTrainCollision::SparkEmissionsEnabled = false;
        } else {
            off = red->AddTrainComponent(std::make_shared<sy::ComponentDisableSparkBags>());
            ASSERT_NE(off, nullptr);
            EXPECT_FALSE(mine.canEmit());
        }
        mine.OnTriggerEnter(Volume(theirs));
        EXPECT_FALSE(mine.isSparking());
        EXPECT_EQ(began, 1);
        mine.OnTriggerExit(Volume(theirs));
        EXPECT_EQ(ended, 1);
        if (off) off->RemoveFromTrain();
        EmitParticlesOnTrainCollision::SparkEmissionsEnabled = true;
        EXPECT_TRUE(mine.canEmit()) << "the same spark bags may spark again";
        mine.OnTriggerEnter(Volume(theirs));
        EXPECT_TRUE(mine.isSparking());
        mine.OnTriggerExit(Volume(theirs));
    }
}

TEST_F(SparkBagTest, ASparkBagOnTheWrongLayerIsMovedToTheSparkLayerWithAnError) {
    engine::LogCapture log;
    EmitParticlesOnTrainCollision& bag = Bag(*red, 0, 0);
    EXPECT_EQ(bag.gameObject().layer, EmitParticlesOnTrainCollision::SPARK_LAYER);
    EXPECT_TRUE(log.Contains("Sparkbags MUST be on the spark layer, currently on layer 0... FIXING to 20"));
}

}  // namespace
