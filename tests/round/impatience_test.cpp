// The impatience rules of a stopped train: the stopped-time count, its warning point and restart, the
// drain while moving, a held train, a caught impatience, and the stopping limit chosen for the round.
#include <gtest/gtest.h>

#include "round/feedback/impatience/impatience_counter.h"
#include "round/feedback/impatience/train_impatience_helper.h"

namespace {

using sy::ImpatienceCounter;
using sy::TrainImpatienceHelper;

constexpr float M = 6.0f;  // stopping limit
// Length of the warning before the limit. The warning point W is M - WARN = 4 s.
constexpr float WARN = 2.0f;

// With the default drain, one second of moving takes back two seconds of stopping.
ImpatienceCounter Counter(float drain = 2.0f) {
    ImpatienceCounter c;
    c.warningTime = WARN;
    c.drainPerSecond = drain;
    return c;
}

TEST(ImpatienceCounter, StoppedForExactlyTheLimitDoesNotRestartOnlyAboveIt) {
    ImpatienceCounter c = Counter();
    int restarts = 0, warnings = 0;
    for (int i = 0; i < 6; ++i) {
        // The arguments are the time step, whether the train moves, whether it is held, and the
        // stopping limit.
        const auto step = c.Update(1.0f, false, false, M);
        restarts += step.ranOut;
        warnings += step.warningBegan;
    }
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), M);
    // The count runs 1, 2, 3, 4, 5, 6. The warning begins at 5, the first value above 4, while 6
    // equals the limit and so does not pass it.
    EXPECT_EQ(restarts, 0) << "a count of exactly M is not yet over";
    EXPECT_EQ(warnings, 1) << "the warning began once, past W = 4";
    EXPECT_TRUE(c.showingWarning());
    // 6.01 is above the limit. The count goes back to 0 and the extra 0.01 is not carried over.
    const auto step = c.Update(0.01f, false, false, M);
    EXPECT_TRUE(step.ranOut);
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), 0.0f);
    EXPECT_TRUE(c.showingWarning()) << "the warning stays on through the restart";
    c.Update(0.1f, true, false, M);
    EXPECT_FALSE(c.showingWarning()) << "the first moving update hides it";
}

TEST(ImpatienceCounter, WarningBeginsOnlyPastTheWarningPoint) {
    ImpatienceCounter c = Counter();
    EXPECT_FALSE(c.Update(4.0f, false, false, M).warningBegan) << "exactly W";
    EXPECT_TRUE(c.Update(0.001f, false, false, M).warningBegan);
    EXPECT_FALSE(c.Update(0.5f, false, false, M).warningBegan) << "raised once per warning";
}

TEST(ImpatienceCounter, MovingDrainsTheCountAfterLoweringItToTheLimit) {
    struct Case {
        float before, drain, dt, after;
    } cases[] = {
        {5.0f, 2.0f, 1.0f, 3.0f},  // the edge case of the rules
        {1.0f, 2.0f, 1.0f, 0.0f},  // never below 0
        {9.0f, 2.0f, 1.0f, 4.0f},  // first lowered to M = 6
        {5.0f, 0.0f, 1.0f, 5.0f},
    };
    for (const Case& k : cases) {
        ImpatienceCounter c = Counter(k.drain);
        // Reach the count: a stop starts at most at W, so build it up over small steps, without a restart.
        c.Update(0.0f, false, false, 100.0f);
        // A limit of 100 puts the warning point at 98, so even 9 s can be built up. The limit of 6
        // applies only from the moving update on.
        c.Update(k.before, false, false, 100.0f);
        ASSERT_FLOAT_EQ(c.timeSpentStopped(), k.before);
        c.Update(k.dt, true, false, M);
        // For 9 the limit comes before the drain: 6 - 2 * 1 = 4. Draining first would give 7,
        // lowered to 6.
        EXPECT_FLOAT_EQ(c.timeSpentStopped(), k.after) << "from " << k.before << " draining " << k.drain;
    }
}

TEST(ImpatienceCounter, AStopStartsAtMostAtTheWarningPoint) {
    ImpatienceCounter c = Counter(0.0f);
    c.Update(5.5f, false, false, M);  // inside the warning
    c.Update(0.1f, true, false, M);   // moves: no drain, the count stays 5.5
    ASSERT_FLOAT_EQ(c.timeSpentStopped(), 5.5f);
    // However long the earlier stop was, a new one leaves at least the 2 s warning time before a
    // restart.
    c.Update(0.5f, false, false, M);
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), 4.5f) << "lowered to W = 4 at the new stop, then 0.5 added";
}

TEST(ImpatienceCounter, AHeldTrainWarnsButNeverRestartsAndRestartsLaterAfterRelease) {
    ImpatienceCounter c = Counter();
    bool warned = false;
    for (int i = 0; i < 100; ++i) {
        const auto step = c.Update(0.5f, false, true, M);
        warned |= step.warningBegan;
        ASSERT_FALSE(step.ranOut) << "held, update " << i;
    }
    EXPECT_TRUE(warned);
    // The train was held for 50 s, yet the count ends at 4. A step to 4.5 still raises the warning
    // before the count is brought back to W.
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), M - WARN);
    // Released: M - W = 2 s more at the earliest.
    EXPECT_FALSE(c.Update(2.0f, false, false, M).ranOut);
    // 4 + 2 = 6 only reaches the limit; the extra 0.01 passes it.
    EXPECT_TRUE(c.Update(0.01f, false, false, M).ranOut);
}

TEST(ImpatienceCounter, ACaughtImpatienceJumpsToTheWarningPointAndNeverBack) {
    ImpatienceCounter c = Counter();
    c.Update(1.0f, false, false, M);
    c.JumpToWarning(M);
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), M - WARN);
    c.Update(1.0f, false, false, M);
    c.JumpToWarning(M);
    EXPECT_FLOAT_EQ(c.timeSpentStopped(), M - WARN + 1.0f) << "a higher count is kept";
    // The kept count of 5 plus 1.01 gives 6.01, just over the limit.
    EXPECT_TRUE(c.Update(1.01f, false, false, M).ranOut) << "restarts within the warning time";
}

TEST(ImpatienceStoppingLimit, ChosenByDifficultyTimeBarImpatienceAndBlockage) {
    TrainImpatienceHelper::ImpatienceData data;
    // One row per difficulty. Its columns are the limits for a plain stop, blocked, impatient,
    // impatient and blocked, and a full time bar. The last one overrides the other two flags.
    data.maxStopTime.push_back({10.0f, 11.0f, 12.0f, 13.0f, 14.0f});
    data.maxStopTime.push_back({20.0f, 21.0f, 22.0f, 23.0f, 24.0f});
    struct Case {
        int difficulty;
        bool maxTime, impatient, blocked;
        float want;
    } cases[] = {
        {0, false, false, false, 10.0f}, {0, false, false, true, 11.0f}, {0, false, true, false, 12.0f},
        {0, false, true, true, 13.0f},   {0, true, false, false, 14.0f}, {0, true, true, true, 14.0f},
        {1, false, false, false, 20.0f}, {7, false, true, true, 23.0f},  {-3, false, false, false, 10.0f},
    };
    // A difficulty outside the table uses the nearest row: 7 reads the second row, where impatient
    // and blocked give 23, and -3 reads the first, giving 10.
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(
            TrainImpatienceHelper::GetMaxStoppingTime(data, k.difficulty, k.maxTime, k.impatient, k.blocked),
            k.want)
            << "difficulty " << k.difficulty << " maxTime " << k.maxTime << " impatient " << k.impatient
            << " blocked " << k.blocked;
    // An empty table yields 0 instead of reading a row that is not there.
    EXPECT_FLOAT_EQ(TrainImpatienceHelper::GetMaxStoppingTime({}, 0, false, false, false), 0.0f);
}

}  // namespace
