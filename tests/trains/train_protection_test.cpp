// Protection components on a real train: invincibility in its two kinds with the warnings silenced, the
// flags set back on removal however many protections there were, and crash prevention.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/components/crash/train_protection.h"
#include "trains/components/driving/train_disallow_cargo_collection_when_boosted.h"
#include "trains/crash/train_collision.h"
#include "trains/data/component_crash_data.h"
#include "trains/data/component_protection_data.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;

// Each test spawns trains of two carriages, attaches a component through its data object, and
// compares what the train reports before and after RemoveFromTrain or a boost event. The
// invincibility and crash-prevention tests read flags on the train's sy::TrainCollision, so their
// trains come from CollidingTrain; the others use a plain definition. SetUp replaces the round's
// warning switch with a recorder, so the shared switches vector holds the requested states in call
// order.
class ProtectionTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        testing_support::PlayedRound().switchWarningSystem = [this](sy::ITrainHost&, bool enabled) {
            switches.push_back(enabled);
            return true;
        };
    }
    sy::Train& CollidingTrain() {
        auto def = Definition(2);
        // The collision data has to be in the builder before Spawn, because the tests fetch the
        // component as soon as the train is returned.
        def->trainBuilder.components.push_back(std::make_shared<sy::ComponentCollisionData>());
        return Spawn(def, TrackAt(*world, 0), Heading::Right, "2");
    }
    static std::shared_ptr<sy::ComponentTrainInvincibilityData> Invincible(bool canStillHit) {
        auto d = std::make_shared<sy::ComponentTrainInvincibilityData>();
        d->canStillHitOtherTrains = canStillHit;
        return d;
    }
    sy::LevelWorld* world = nullptr;
    std::vector<bool> switches;
};

TEST_F(ProtectionTest, InvincibilityIgnoresHitsOrLetsTheTrainSurviveAndSilencesWarnings) {
    struct Case {
        bool canStillHit;
        bool collidable, survives;
    };
    // With canStillHit false the train leaves collision altogether, so surviving a crash is not
    // needed and stays false. With true it stays collidable and must survive instead.
    for (const Case c : {Case{false, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(c.canStillHit);
        // Both cases write to the same vector; without this the second would compare four entries
        // with the expected two.
        switches.clear();
        sy::Train& t = CollidingTrain();
        auto* collision = t.GetTrainComponent<sy::TrainCollision>();
        ASSERT_NE(collision, nullptr);
        sy::TrainComponent* shield = t.AddTrainComponent(Invincible(c.canStillHit));
        EXPECT_EQ(collision->isCollidable(), c.collidable);
        EXPECT_EQ(collision->canSurviveCrashes(), c.survives);
        shield->RemoveFromTrain();
        EXPECT_TRUE(collision->isCollidable());
        EXPECT_FALSE(collision->canSurviveCrashes());
        // Attaching asks for warnings off and removal asks for them on again, once each and for
        // both kinds.
        EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    }
}

TEST_F(ProtectionTest, RemovingOneInvincibilitySetsTheFlagsBackEvenWithAnotherStillOn) {
    sy::Train& t = CollidingTrain();
    auto* collision = t.GetTrainComponent<sy::TrainCollision>();
    sy::TrainComponent* first = t.AddTrainComponent(Invincible(false));
    t.AddTrainComponent(Invincible(true));
    first->RemoveFromTrain();
    EXPECT_TRUE(collision->isCollidable());
    // The shield still attached is the kind that survives, so a count of protections would leave
    // this flag true. False shows that removal writes the plain defaults whatever else is
    // attached.
    EXPECT_FALSE(collision->canSurviveCrashes());
}

TEST_F(ProtectionTest, WithoutACollisionComponentOnlyTheWarningsChange) {
    sy::Train& t = Spawn(Definition(2), TrackAt(*world, 0), Heading::Right, "2");
    sy::TrainComponent* shield = t.AddTrainComponent(Invincible(false));
    ASSERT_NE(shield, nullptr);
    shield->RemoveFromTrain();
    // The missing collision component must not end the attach or the removal early: both switches
    // still happen.
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
}

TEST_F(ProtectionTest, PreventCrashesFlagsTheCollisionWhileAttached) {
    sy::Train& t = CollidingTrain();
    auto* collision = t.GetTrainComponent<sy::TrainCollision>();
    sy::TrainComponent* guard = t.AddTrainComponent(std::make_shared<sy::ComponentTrainPreventCrashes>());
    EXPECT_TRUE(collision->trainPreventCrashes());
    guard->RemoveFromTrain();
    EXPECT_FALSE(collision->trainPreventCrashes());
}

TEST_F(ProtectionTest, OnlyTheBoostedTrainThatCarriesTheCargoRuleStopsCollecting) {
    sy::Train& ruled = Spawn(Definition(2), TrackAt(*world, 0), Heading::Right, "2");
    sy::Train& free = Spawn(Definition(2), TrackAt(*world, 1), Heading::Right, "2");
    ruled.AddTrainComponent(std::make_shared<sy::ComponentTrainDisallowCargoCollectionWhenBoosted>());
    // A single carriage that refuses cargo, or a null entry, makes the result false; a train with
    // no carriages would count as collecting.
    const auto collecting = [](const sy::Train& t) {
        bool all = true;
        for (const sy::Carriage* c : t.carriages())
            all = all && c && c->allowsCargoCollection;
        return all;
    };
    free.AddBoost("speed_up");
    // The test raises the event itself after adding the boost, so the boost is already in place
    // when listeners are told.
    testing_support::PlayedRound().parts.OnTrainBoosted.Invoke(free);
    EXPECT_TRUE(collecting(free)) << "a boosted train without the rule keeps collecting";
    // The rule hears the round's event for every train, so it has to ignore one that names a train
    // other than its own.
    EXPECT_TRUE(collecting(ruled));
    ruled.AddBoost("speed_up");
    testing_support::PlayedRound().parts.OnTrainBoosted.Invoke(ruled);
    EXPECT_FALSE(collecting(ruled));
    ruled.RemoveBoost("speed_up");
    // As with the start, the boost is taken off before the event, so a listener that looks at the
    // train finds it unboosted.
    testing_support::PlayedRound().parts.OnTrainEndedBoost.Invoke(ruled);
    EXPECT_TRUE(collecting(ruled));
}

}  // namespace
