// In-round boosts on a real round: use limits, what a boost gives the trains and the pace while it lasts,
// that its clock is round time, what it takes back when it ends, and the manager's record of boosted
// trains.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "extras_round.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/boosts/boost_manager.h"
#include "round/spawning/game_pace.h"
#include "round/stars/train_star.h"
#include "support/played_round.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_misc_data.h"

namespace {

using extras_testing::GameState;

// Holds one boost, set up before the round exists, that doubles train speed, raises the game pace
// by half and hands out a marker component. The tests adjust its limits, duration and removal flag
// and then activate it. StartRound has to come first, because activation takes the round's context
// and the trains are placed in that round.
class BoostTest : public extras_testing::ExtrasRoundTest {
  protected:
    void SetUp() override {
        ExtrasRoundTest::SetUp();
        boost = std::make_shared<sy::Boost_AddComponentToAllTrains>();
        // The name doubles as the key of the boost's speed multiplier and of its pace scaler.
        // HasSpeed and PaceScaled look for this exact text, so renaming the boost means changing
        // them too.
        boost->name = "TestBoost";
        boost->boostId = "Boost_Test";
        boost->increaseTrainSpeed = true;
        boost->trainSpeedIncrease = 2.0f;
        boost->increaseGamePace = true;
        boost->gamePaceIncrease = 1.5f;
        // A component that changes nothing on its own (no star template): it shows who got the boost.
        auto marker = std::make_shared<sy::ComponentTrainStar>();
        marker->name = "BoostMarker";
        boost->trainComponents.push_back(marker);
    }
    /// The round, with its boosted trains' leaving counted.
    void StartRound() {
        // The base builds the round and sets context, so the subscription can only be made after
        // it.
        ExtrasRoundTest::StartRound();
        allExited = context->boostEvents().OnAllBoostedTrainsExited.Subscribe([this] { ++allExitedCount; });
    }
    void TearDown() override {
        // The boost is ended while the round, its trains and the manager still stand. The
        // subscription goes next, since its callback writes to this fixture, and the engine goes
        // last.
        boost->DeactivateBoost();
        allExited.Reset();
        ExtrasRoundTest::TearDown();
    }
    // Looks the component up by its runtime type, so the marker's "BoostMarker" name plays no part
    // in the check.
    static bool HasMarker(sy::Train& t) { return t.FindTrainComponent(typeid(sy::TrainStar)) != nullptr; }
    static bool HasSpeed(sy::Train& t) { return t.engine()->ContainsSpeedMultiplier("TestBoost"); }
    static bool PaceScaled() { return sy::GamePace::instance().timeScalers().count("TestBoost") > 0; }

    std::shared_ptr<sy::Boost_AddComponentToAllTrains> boost;
    engine::Subscription allExited;
    int allExitedCount = 0;
};

TEST_F(BoostTest, UsesAreLimitedPerRoundAndPaidByTheOwnedAmount) {
    StartRound();
    boost->maxUsePerRound = 2;
    // Room left in the round is not enough by itself: with a limit of 2 but nothing owned,
    // Activate leaves the boost off.
    boost->currentAmount = 0;
    boost->Activate(context, true);
    EXPECT_FALSE(boost->IsActive()) << "nothing owned";
    boost->currentAmount = 5;
    // Each pass ends the boost before the next use. Two uses reach the limit of 2 and take the
    // owned amount from 5 to 3.
    for (int use = 0; use < 2; ++use) {
        ASSERT_TRUE(boost->CanActivate());
        boost->Activate(context, true);
        EXPECT_TRUE(boost->IsActive());
        boost->DeactivateBoost();
    }
    EXPECT_TRUE(boost->IsAtMax());
    EXPECT_FALSE(boost->CanActivate());
    // The refused call costs nothing: 3 are still owned afterwards, although the round has no uses
    // left.
    boost->Activate(context, true);
    EXPECT_FALSE(boost->IsActive()) << "the third use in a round is refused";
    EXPECT_EQ(boost->AmountRemaining(), 3);
    EXPECT_EQ(boost->AmountRemainingForRound(), 0);
    // A new round clears the count of uses, which makes the limit one per round and not one for
    // the boost's lifetime.
    boost->OnStartRound();
    EXPECT_EQ(boost->currentUsedInRound, 0);
}

TEST_F(BoostTest, ATimedBoostGivesItsEffectsForItsRoundTimeAndTakesThemBack) {
    StartRound();
    boost->boostTime = 5.0f;
    boost->removeFromTrainsOnBoostEnded = true;
    sy::Train& first = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    RunFor(0.5);
    // Taken right before activation, so the difference at the end is the boost's duration in round
    // time. The tolerance of 0.05 s is three frames.
    const float start = RoundTime();
    boost->ForceActivate(context, false);
    EXPECT_TRUE(boost->IsActive());
    EXPECT_TRUE(HasSpeed(first));
    EXPECT_FLOAT_EQ(first.engine()->speedMultipliers.at("TestBoost"), 2.0f);
    EXPECT_TRUE(PaceScaled());
    EXPECT_TRUE(first.IsBoosted());
    EXPECT_TRUE(HasMarker(first));
    RunFor(2.0);
    // A train that arrives during the boost gets it for the time left (3 s).
    sy::Train& late = Spawn("trains/basic", "Lower", sy::Heading::Left, "3");
    EXPECT_TRUE(HasMarker(late));
    EXPECT_TRUE(HasSpeed(late));
    // About 3 s of the boost remain here, so the 6 s limit is only reached if the boost fails to
    // end.
    ASSERT_TRUE(RunUntil([&] { return !boost->IsActive(); }, 6.0));
    EXPECT_NEAR(RoundTime() - start, 5.0f, 0.05f);
    EXPECT_FALSE(PaceScaled());
    // Both trains lose everything at the same end, including the late one, which held the boost
    // for only about 3 s.
    for (sy::Train* t : {&first, &late}) {
        EXPECT_FALSE(HasSpeed(*t));
        EXPECT_FALSE(t->IsBoosted());
        EXPECT_FALSE(HasMarker(*t)) << "the components were given for the boost's time";
    }
}

TEST_F(BoostTest, APermanentBoostIsNotGivenTwiceAndItsComponentsStay) {
    StartRound();
    boost->boostTime = 1.0f;
    boost->removeFromTrainsOnBoostEnded = false;
    boost->increaseGamePace = false;
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    int boosted = 0;
    // The callback writes to the local counter by reference. The counter is declared before the
    // subscription and so outlives it.
    auto sub = context->boostEvents().OnTrainBoosted.Subscribe(
        [&](sy::Train&, sy::Boost_AddComponentToAllTrains&) { ++boosted; });
    boost->ForceActivate(context, false);
    ASSERT_TRUE(RunUntil([&] { return !boost->IsActive(); }, 2.0));
    EXPECT_TRUE(HasSpeed(train)) << "kept after the end";
    EXPECT_TRUE(HasMarker(train));
    // The train still holds the multiplier from the first activation, so this one passes it over
    // and the count stays at 1.
    boost->ForceActivate(context, false);
    EXPECT_EQ(boosted, 1) << "a train that holds the speed multiplier is not boosted again";
}

TEST_F(BoostTest, PausingTheRoundStopsTheBoostsClock) {
    StartRound();
    boost->boostTime = 3.0f;
    Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    boost->ForceActivate(context, false);
    RunFor(1.0);
    sy::GameStateManager::instance()->PushState(GameState::Pause);
    // Five seconds of frames are more than the whole 3 s boost, so a clock that ran on through the
    // pause would have ended it.
    RunFor(5.0);
    EXPECT_TRUE(boost->IsActive()) << "paused: the round time stands";
    sy::GameStateManager::instance()->PopState();
    // Round time under the boost is now 1.0 + 1.5 = 2.5 s, still short of 3. The next second takes
    // it to 3.5 s and past the end.
    RunFor(1.5);
    EXPECT_TRUE(boost->IsActive());
    RunFor(1.0);
    EXPECT_FALSE(boost->IsActive());
}

TEST_F(BoostTest, TheLastBoostedTrainLeavingTellsOnceAndEndingABoostEmptiesTheRecord) {
    StartRound();
    // Long enough that the boost cannot run out during the test, so it ends only through
    // DeactivateBoost.
    boost->boostTime = 100.0f;
    boost->increaseGamePace = false;
    boost->removeFromTrainsOnBoostEnded = true;  // so the second activation boosts the trains again
    sy::Train& a = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    sy::Train& b = Spawn("trains/basic", "Lower", sy::Heading::Left, "3");
    boost->ForceActivate(context, false);
    sy::BoostManager* manager = sy::BoostManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->boostedTrains.size(), 2u);
    EXPECT_EQ(manager->activeBoosts.size(), 1u);
    // The exit events are raised by hand, so both trains stay on their tracks and can be boosted
    // again further down.
    testing_support::PlayedRound().trains.OnTrainBeganExit.Invoke(a);
    EXPECT_EQ(allExitedCount, 0);
    testing_support::PlayedRound().trains.OnTrainBeganExit.Invoke(b);
    EXPECT_EQ(allExitedCount, 1);
    testing_support::PlayedRound().trains.OnTrainWillBeDestroyed.Invoke(b);
    EXPECT_EQ(allExitedCount, 1) << "a train already gone from the record raises nothing";
    // A boost ending with boosted trains on the tracks: each is reported, the record empties once, and
    // the deactivation reaching the manager with the record empty tells again.
    boost->DeactivateBoost();
    boost->ForceActivate(context, false);
    // Cleared after the second activation, so that only what the next deactivation raises is
    // counted.
    allExitedCount = 0;
    boost->DeactivateBoost();
    EXPECT_TRUE(manager->boostedTrains.empty());
    EXPECT_EQ(allExitedCount, 2);
    EXPECT_TRUE(manager->activeBoosts.empty());
}

}  // namespace
