// The pacing of normal spawns: gaps that follow the difficulty scale, the overshoot carried into the next
// gap, the countdown held while the level is full, and the maximum by scale or by fixed exit steps.
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/random.h"
#include "round/spawning/spawn_data.h"
#include "round/spawning/spawn_data_round.h"
#include "round/spawning/spawn_pacing.h"

namespace {

using sy::FloatRange;
using sy::SpawnPacing;

/// The round's active difficulty held at a value; with the default curves difficulty 0 and 1 give the
/// scales 0 and 1 (and 0.5 gives 0.5).
class PacingDifficulty : public sy::IRoundDifficulty {
  public:
    explicit PacingDifficulty(float d) : value(d) { sy::IRoundDifficulty::SetCurrent(this); }
    ~PacingDifficulty() override { sy::IRoundDifficulty::Clear(this); }
    float ActiveDifficulty() const override { return value; }
    float value;
};

std::shared_ptr<sy::SpawnData> PacingData(FloatRange minGap, FloatRange maxGap, int start = 3,
                                          int final = 3) {
    auto d = std::make_shared<sy::SpawnData>();
    d->minSpawnTime = minGap;
    d->maxSpawnTime = maxGap;
    d->startingNumTrains = start;
    d->finalNumTrains = final;
    return d;
}

struct GapCase {
    float difficulty;
    float low;
    float high;
};

class SpawnPacingGapTest : public testing::TestWithParam<GapCase> {};

TEST_P(SpawnPacingGapTest, EveryNewGapLiesBetweenTheBoundsAtTheScale) {
    const GapCase c = GetParam();
    PacingDifficulty difficulty(c.difficulty);
    engine::Random::InitState(7);
    SpawnPacing pacing(PacingData(FloatRange(4.0f, 1.0f), FloatRange(8.0f, 2.0f)));
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 400; ++i) {
        pacing.Reset();
        lowest = std::min(lowest, pacing.timeToNextSpawn);
        highest = std::max(highest, pacing.timeToNextSpawn);
    }
    EXPECT_GE(lowest, c.low - 1e-5f);
    EXPECT_LE(highest, c.high + 1e-5f);
    // The draws spread over the range rather than sitting at one end.
    EXPECT_LT(lowest, c.low + (c.high - c.low) * 0.1f);
    EXPECT_GT(highest, c.high - (c.high - c.low) * 0.1f);
}

// The gaps shrink as the scale rises: 4..8 s at scale 0, 2.5..5 s at 0.5, 1..2 s at 1.
INSTANTIATE_TEST_SUITE_P(Scales, SpawnPacingGapTest,
                         testing::Values(GapCase{0.0f, 4.0f, 8.0f}, GapCase{0.5f, 2.5f, 5.0f},
                                         GapCase{1.0f, 1.0f, 2.0f}));

TEST(SpawnPacing, ALongFrameCarriesItsOvershootIntoTheNextGap) {
    SpawnPacing pacing(PacingData(FloatRange(5.0f, 5.0f), FloatRange(5.0f, 5.0f)));
    pacing.timeToNextSpawn = 1.0f;
    EXPECT_EQ(pacing.UpdateAndGetSpawnSet(3.0f).numToSpawn, 1);
    EXPECT_FLOAT_EQ(pacing.timeToNextSpawn, 3.0f);
    EXPECT_EQ(pacing.UpdateAndGetSpawnSet(2.0f).numToSpawn, 0);
    EXPECT_EQ(pacing.UpdateAndGetSpawnSet(1.0f).numToSpawn, 1);
}

TEST(SpawnPacing, WhileTheLevelIsFullTheCountdownStartsOverEveryFrame) {
    SpawnPacing pacing(PacingData(FloatRange(5.0f, 5.0f), FloatRange(5.0f, 5.0f), 0, 0));
    ASSERT_TRUE(pacing.IsAtMaxTrains());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pacing.UpdateAndGetSpawnSet(1.0f).numToSpawn, 0);
        EXPECT_FLOAT_EQ(pacing.timeToNextSpawn, 5.0f);
    }
}

TEST(SpawnPacing, RoundSpawningEndedMovesOnlyTheCountdown) {
    SpawnPacing pacing(PacingData(FloatRange(5.0f, 5.0f), FloatRange(5.0f, 5.0f)));
    pacing.UpdateTimeWithoutSpawn(7.0f);
    EXPECT_FLOAT_EQ(pacing.timeToNextSpawn, -2.0f);
    EXPECT_EQ(SpawnPacing::SpawnSet{2}.ToString(), "[SpawnPacing numToSpawn:2]");
}

TEST(SpawnPacing, WithTheEfficiencyRatingTheMaximumFollowsTheScaleRoundingHalvesToEven) {
    PacingDifficulty difficulty(0.5f);
    // 0.5 × (5 − 2) + 2 = 3.5 → 4; 0.5 × (4 − 1) + 1 = 2.5 → 2.
    SpawnPacing pacing(PacingData(FloatRange(1, 1), FloatRange(1, 1), 2, 5));
    EXPECT_EQ(pacing.currMaxTrains, 4);
    SpawnPacing other(PacingData(FloatRange(1, 1), FloatRange(1, 1), 1, 4));
    EXPECT_EQ(other.currMaxTrains, 2);
    difficulty.value = 1.0f;
    pacing.TrainExited(false);
    EXPECT_EQ(pacing.currMaxTrains, 5);
}

struct StepCase {
    int start;
    int final;
    int current;
    int successes;
    int failures;
    int expected;
    int countsLeft;  // successful + failed trips kept
};

class SpawnPacingStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(SpawnPacingStepTest, FixedStepsByTheCurrentMaximum) {
    const StepCase c = GetParam();
    auto data = PacingData(FloatRange(1, 1), FloatRange(1, 1), c.start, c.final);
    data->useEfficiencyRating = false;
    SpawnPacing pacing(data);
    pacing.currMaxTrains = c.current;
    for (int i = 0; i < c.successes; ++i)
        pacing.TrainExited(true);
    for (int i = 0; i < c.failures; ++i)
        pacing.TrainExited(false);
    EXPECT_EQ(pacing.currMaxTrains, c.expected);
    EXPECT_EQ(pacing.numSuccessfulTrips + pacing.numFailedTrips, c.countsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpawnPacingStepTest,
    testing::Values(StepCase{2, 10, 5, 2, 0, 6, 0},    // two correct exits at 5 raise it and reset the counts
                    StepCase{2, 10, 5, 1, 2, 4, 0},    // two failed (and one correct) lower it
                    StepCase{5, 10, 5, 0, 2, 5, 0},    // never below the starting number
                    StepCase{2, 6, 6, 4, 0, 6, 0},     // never above the final number
                    StepCase{2, 10, 6, 3, 0, 6, 3},    // 6 needs four correct exits
                    StepCase{2, 20, 12, 0, 1, 11, 0},  // 12 falls after one failure
                    StepCase{2, 20, 11, 0, 1, 11, 1},  // 11 needs two
                    StepCase{0, 20, 3, 1, 0, 4, 0}));  // up to 4 one correct exit is enough

TEST(SpawnPacing, TheTableOfThresholds) {
    const int raise[] = {1, 1, 1, 1, 1, 2, 4, 6, 7, 7, 7, 10, 10, 9, 9, 8, 8};
    const int lower[] = {3, 3, 3, 3, 3, 2, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    for (int m = 0; m < 17; ++m) {
        EXPECT_EQ(SpawnPacing::SuccessfulTripsToRaise(m), raise[m]) << m;
        EXPECT_EQ(SpawnPacing::FailedTripsToLower(m), lower[m]) << m;
    }
    EXPECT_EQ(SpawnPacing::SuccessfulTripsToRaise(-1), 8);
    EXPECT_EQ(SpawnPacing::FailedTripsToLower(-1), 1);
}

}  // namespace
