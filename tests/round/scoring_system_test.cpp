// The round's score and multiplier, driven through the happenings it follows.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/scoring_feeds.h"
#include "support/engine_fixture.h"

namespace {

using sy::GameMultiplierScoringSystem;
using sy::GameScoringSystem;

// Checks the scorer by raising the round's feeds for carriages, star power and collisions and
// recording what it reports. The feeds belong to the round context, while the score and multiplier
// events belong to the scoring class, and both recorders store pairs of new value and change. The
// scorer must have run its first frame before the feeds are raised. Unless a test sets other
// values, a carriage is worth 10 points times the current multiplier.
class ScoringTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The round the scorer counts for, as the round's parts raise its happenings.
        round = &sy::RoundContext::On(engine::GameObject::Create("Round"));
        engine::GameObject& go = engine::GameObject::Create("Scoring");
        scoring = &go.AddComponent<GameMultiplierScoringSystem>();
        scoring->scoringData = std::make_shared<sy::GameScoringData>();
        // The recorders subscribe after this frame, so their lists hold nothing from the scorer's
        // own start.
        eng().Frame(1.0 / 60);  // starts
        scoreEvents = GameScoringSystem::OnScoreUpdated.Subscribe([this](int v, int d) {
            scores.push_back({v, d});
        });
        multiplierEvents = GameScoringSystem::OnMultiplierUpdated.Subscribe([this](int v, int d) {
            multipliers.push_back({v, d});
        });
    }
    // The handlers capture this fixture but are registered on events of the class, so they are
    // dropped before the fixture goes away.
    void TearDown() override {
        scoreEvents.Reset();
        multiplierEvents.Reset();
        EngineTest::TearDown();
    }
    sy::ScoringFeeds& Feeds() { return round->scoringFeeds(); }
    void Carriage(bool loco, bool success) { Feeds().OnCarriageScoreCounted.Invoke(loco, success); }

    sy::RoundContext* round = nullptr;
    GameMultiplierScoringSystem* scoring = nullptr;
    std::vector<std::pair<int, int>> scores, multipliers;
    engine::Subscription scoreEvents, multiplierEvents;
};

TEST_F(ScoringTest, RegistersAsTheRoundsScoringSingletonStartingAtMultiplierOne) {
    EXPECT_EQ(GameScoringSystem::instance(), scoring);
    EXPECT_EQ(scoring->scoreMultiplier(), 1);
    EXPECT_EQ(scoring->GetScore(), 0);
}

TEST_F(ScoringTest, EachCarriageScoresOnceWithItsOwnEvent) {
    scoring->scoringData = std::make_shared<sy::GameScoringData>();
    // The scorer holds its data as const. Writing through the cast is valid because the object was
    // created non-const on the line above.
    std::const_pointer_cast<sy::GameScoringData>(scoring->scoringData)->scorePerLoco = 15;
    scoring->AddMultiplier(1);  // ×2
    multipliers.clear();
    Carriage(true, true);
    for (int i = 0; i < 3; ++i)
        Carriage(false, true);
    // At multiplier 2 the locomotive gives 15 × 2 = 30 and each carriage 10 × 2 = 20, so the total
    // runs 30, 50, 70, 90.
    EXPECT_EQ(scores, (std::vector<std::pair<int, int>>{{30, 30}, {50, 20}, {70, 20}, {90, 20}}));
    EXPECT_EQ(scoring->GetScore(), 90);
}

TEST_F(ScoringTest, AMissedCarriageChangesNothingAndRaisesNothing) {
    Carriage(false, true);
    scores.clear();
    Carriage(true, false);
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(scoring->GetScore(), 10);
    EXPECT_EQ(scoring->scoreMultiplier(), 1);
}

TEST_F(ScoringTest, StarPowerRaisesAndCollisionsLowerTheMultiplier) {
    for (int i = 0; i < 3; ++i)
        Feeds().OnStarPowerFilled.Invoke();
    for (int i = 0; i < 2; ++i)
        Feeds().OnTrainCollision.Invoke();
    EXPECT_EQ(multipliers, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 1}, {3, -1}, {2, -1}}));
}

// The event carries the clamped value but the unclamped change: 1 - 1 would be 0, the multiplier
// stays 1, and the listener receives 1 and -1.
TEST_F(ScoringTest, ACollisionAtOneStaysAtOneAndStillReportsTheRequestedChange) {
    Feeds().OnTrainCollision.Invoke();
    EXPECT_EQ(scoring->scoreMultiplier(), 1);
    EXPECT_EQ(multipliers, (std::vector<std::pair<int, int>>{{1, -1}}));
}

TEST_F(ScoringTest, ALargeCrashPenaltyIsFlooredAtOne) {
    // The penalty is a negative number that gets added: 3 - 5 = -2, which is raised to 1.
    scoring->removeMultiplierOnCrash = -5;
    scoring->AddMultiplier(2);  // 3
    Feeds().OnTrainCollision.Invoke();
    EXPECT_EQ(scoring->scoreMultiplier(), 1);
}

TEST_F(ScoringTest, EachCarriageUsesTheMultiplierOfItsOwnCount) {
    Carriage(true, true);  // 10 at ×1
    Feeds().OnStarPowerFilled.Invoke();
    Carriage(false, true);  // 20 at ×2
    EXPECT_EQ(scoring->GetScore(), 30);
}

// Before the reset the multiplier is 2 and the score 20. Clearing the lists leaves only what Reset
// itself raises, and the last carriage scores 10 again, so the old multiplier is gone.
TEST_F(ScoringTest, ResetShowsZeroAtOnceWithoutAMultiplierEvent) {
    Feeds().OnStarPowerFilled.Invoke();
    Carriage(true, true);
    multipliers.clear();
    scores.clear();
    scoring->Reset();
    EXPECT_EQ(scoring->GetScore(), 0);
    // The displayed number is zero too, although no frame has run since the reset.
    EXPECT_EQ(scoring->scoreDisplayNumber.value(), 0);
    EXPECT_EQ(scoring->scoreMultiplier(), 1);
    EXPECT_EQ(scores, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(multipliers.empty());
    Carriage(false, true);
    EXPECT_EQ(scoring->GetScore(), 10);
}

TEST_F(ScoringTest, ADestroyedScorerStopsListening) {
    engine::DestroyImmediate(&scoring->gameObject());
    eng().Frame(1.0 / 60);
    EXPECT_EQ(GameScoringSystem::instance(), nullptr);
    Carriage(true, true);
    Feeds().OnTrainCollision.Invoke();
    // The recorders are still subscribed here, so empty lists mean that nothing was raised.
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(multipliers.empty());
}

TEST_F(ScoringTest, WithoutPointValuesTheDefaultsScoreAndTheGapIsLogged) {
    scoring->scoringData.reset();
    engine::LogCapture log;
    // With no data set, the locomotive still counts 10 points, and the gap is logged once for this
    // one carriage.
    Carriage(true, true);
    EXPECT_EQ(scoring->GetScore(), 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no scoring data"), 1);
}

}  // namespace
