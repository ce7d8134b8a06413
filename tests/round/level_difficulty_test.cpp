// The round's difficulty driven by synthetic trips: the weighted history, monitors under way, exits, crashes,
// boosts and the limited movement of the active difficulty.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "round/level/level_difficulty.h"
#include "round/spawning/spawn_data.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "trains/components/driving/efficiency_monitor.h"
#include "trains/trains_round.h"

using sy::LevelDifficulty;
using sy::SpawnData;
using sy::TrainEfficiencyMonitor;

namespace {

/// The monitors and the difficulty meet on the trains of the scene being played.
sy::TrainsRound* Trains() {
    // The same round goes to the monitors and to the difficulty, so a monitor attached to it is
    // announced to a difficulty built on it.
    return &testing_support::PlayedRound();
}

/// Monitors announce themselves on a round's trains, which live in a scene.
class LevelDifficultyTest : public testing_support::EngineTest {};

// A train whose monitor's rating is its distance rating alone, the ratio of predicted to taken time.
class RatedTrain : public sy::IEfficiencyMonitorTrain {
  public:
    explicit RatedTrain(int weight_) : weight(weight_) {}

    bool IsEngineOn() const override { return true; }
    float CurrentSpeed() const override { return 1.0f; }
    float MaxSpeed() const override { return 1.0f; }
    float PaceTimeScale() const override { return 1.0f; }
    float DistanceToBestExit() const override { return 0.0f; }
    int WeightOfTrainEfficiency() const override { return weight; }
    sy::EfficiencyMonitorTuning EfficiencyTuning() const override {
        // The range from 0 to 1 lets the ratio through unscaled, and the zero weight keeps the
        // stopped part out of the rating, so a test can name the rating it wants.
        sy::EfficiencyMonitorTuning t;
        t.distanceEfficiencyRange = {0.0f, 1.0f};
        t.stoppedTrainWeight = 0.0f;
        return t;
    }

    int weight;
};

// A started monitor rated `efficiency`: one second taken against `efficiency` seconds predicted.
struct UnderWay {
    // Attaching gives the monitor its train and round, which it must have before the
    // post-initialise call starts it. The difficulty under test has to exist by then, or it does
    // not list the monitor.
    explicit UnderWay(float efficiency, int weight = 10) : train(weight) {
        monitor.Attach(train, Trains());
        monitor.HandleTrainOnPostInitialise();
        monitor.timeTaken = 1.0f;
        SetEfficiency(efficiency);
    }
    // With the time taken fixed at 1, the predicted time is the rating itself: 0.8 predicted over
    // 1 taken gives 0.8.
    void SetEfficiency(float efficiency) { monitor.predictedTime = efficiency; }
    // The report points at this object's own monitor, so the trip must outlive the call that
    // receives it.
    LevelDifficulty::TrainReport Report(bool boosted = false, const SpawnData* data = nullptr) {
        return {&monitor, boosted, data, static_cast<float>(train.weight)};
    }
    // Declared before the monitor, so it is built first and destroyed last; the monitor is
    // attached to it.
    RatedTrain train;
    TrainEfficiencyMonitor monitor;
};

// Each call makes a new object, so a test can change its tuning without touching another
// difficulty's.
std::shared_ptr<SpawnData> Defaults() {
    return std::make_shared<SpawnData>();
}

// Lists the weights in the history's own order, newest first, which lets a test see what was
// trimmed.
std::vector<float> Weights(const LevelDifficulty& d) {
    std::vector<float> w;
    for (const auto& e : d.GetHistoricalEfficiencies())
        w.push_back(e.trainWeighting);
    return w;
}

TEST_F(LevelDifficultyTest, StartsFromTheSeedEntryOfTheSpawnData) {
    LevelDifficulty d(Defaults(), Trains());
    // The seed sets both values: the active difficulty starts at 0.25, and the average of a single
    // entry is that entry's efficiency.
    EXPECT_FLOAT_EQ(d.GetDifficultyPercentFromEfficiency(), 0.25f);
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), 0.25f);
    EXPECT_EQ(d.MaxAverageWeight(), 30);
    ASSERT_EQ(d.GetHistoricalEfficiencies().size(), 1u);
    EXPECT_EQ(d.GetHistoricalEfficiencies()[0], sy::TrainEfficiencyData(0.25f, -1, -1, 12));
    EXPECT_EQ(LevelDifficulty::DEFAULT_MAX_AVERAGE_WEIGHT, 30);
    EXPECT_EQ(LevelDifficulty::DEFAULT_STARTING_AVERAGE_WEIGHT, 12);

    auto clamped = Defaults();
    // The start of 0.05 lies below the accepted range, so the active difficulty and the seed entry
    // both take the lower bound, 0.2.
    clamped->startingEfficiencyValue = 0.05f;
    clamped->acceptedEfficiencyRange = {0.2f, 0.8f};
    LevelDifficulty c(clamped, Trains());
    EXPECT_FLOAT_EQ(c.GetDifficultyPercentFromEfficiency(), 0.2f);
    EXPECT_FLOAT_EQ(c.GetHistoricalEfficiencies()[0].efficiency, 0.2f);
}

TEST_F(LevelDifficultyTest, TwoGoodTripsFadeTheSeed) {
    LevelDifficulty d(Defaults(), Trains());
    UnderWay a(1.0f), b(1.0f);
    EXPECT_EQ(d.GetActiveMonitors().size(), 2u);
    // The two monitors take 20 of the limit of 30, which leaves 10 of the seed's 12 before any
    // trip has finished.
    EXPECT_EQ(Weights(d), std::vector<float>{10});  // trips under way count toward the limit too
    d.HandleTrainScoreCounted(a.Report(), true);
    d.HandleTrainScoreCounted(b.Report(), true);
    EXPECT_TRUE(d.GetActiveMonitors().empty());
    // Finishing moves a trip's weight from the active list to the history. The sum stays at 30, so
    // the seed loses nothing more.
    EXPECT_EQ(Weights(d), (std::vector<float>{10, 10, 10}));
    // An update of zero seconds recomputes the average without moving the active difficulty.
    d.UpdateDifficulty(0.0f);
    // The sum is 10 + 10 + 2.5 = 22.5, and over 30 that is 0.75.
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), (10 + 10 + 0.25f * 10) / 30);
}

// Synthetic trips against the expected weighted average: each row is the history's newest trips after the
// seed (efficiency 0.25, weight 12) and the monitors still under way.
TEST_F(LevelDifficultyTest, WeightedAverageTable) {
    struct Trip {
        float efficiency, weight;
    };
    struct Case {
        const char* name;
        std::vector<Trip> finished;
        std::vector<Trip> underWay;
        float average;
        std::vector<float> weights;  // the history's weights after trimming, newest first
    };
    // In "oldest fade" the two newest trips weigh 8 + 20 = 28, so the trip of weight 4 keeps 2 and
    // the seed is dropped; the average is (4 + 20 + 0) / 30 = 0.8. In "no weight" the trips of
    // weight 0 and -3 never enter the history, so the seed stands alone.
    const std::vector<Case> cases = {
        {"seed only", {}, {}, 0.25f, {12}},
        {"one trip", {{1.0f, 6}}, {}, (6 + 3) / 18.0f, {6, 12}},
        {"seed trimmed", {{0.5f, 20}}, {}, (10 + 0.25f * 10) / 30, {20, 10}},
        {"seed gone", {{0.5f, 18}, {1.0f, 12}}, {}, (12 + 9) / 30.0f, {12, 18}},
        {"under way first", {}, {{0.0f, 10}}, (0.25f * 12) / 22, {12}},
        // The oldest trips fade first: the seed goes, then part of the oldest trip.
        {"oldest fade", {{0.0f, 4}, {1.0f, 20}, {0.5f, 8}}, {}, (8 * 0.5f + 20) / 30, {8, 20, 2}},
        {"no weight", {{1.0f, 0}, {1.0f, -3}}, {}, 0.25f, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the monitors so that it hears them start, and destroyed after them.
        LevelDifficulty d(Defaults(), Trains());
        // Held through pointers, so that growth of the vector does not move a train its monitor is
        // already attached to.
        std::vector<std::unique_ptr<UnderWay>> monitors;
        for (const Trip& t : c.underWay)
            monitors.push_back(std::make_unique<UnderWay>(t.efficiency, static_cast<int>(t.weight)));
        // Added in the row's order, so the last trip of a row is the newest and heads the history.
        for (const Trip& t : c.finished)
            d.AddEfficiencyScore(t.efficiency, t.weight, -1, -1);
        d.UpdateDifficulty(0.0f);
        EXPECT_NEAR(d.CurrentEfficiencyAverage(), c.average, 1e-6f);
        EXPECT_EQ(Weights(d), c.weights);
    }
}

// The active difficulty moves toward the current efficiency at the spawn data's rates (hundredths per
// second), never past it and never out of the accepted range.
TEST_F(LevelDifficultyTest, MovementTable) {
    struct Case {
        const char* name;
        float start;
        float efficiency;
        float seconds;
        float up, down;
        sy::FloatRange accepted;
        float expected;
    };
    // A rate of 0.5 is 0.005 per second: one second lifts 0.25 to 0.255 and ten lift it to 0.30.
    // The falling rate of 1 takes 0.75 to 0.74. A thousand seconds would overshoot by far, so
    // those rows show the stop at the efficiency or at the accepted bound, whichever comes first.
    const std::vector<Case> cases = {
        {"rises at the default rate", 0.25f, 0.75f, 1, 0.5f, 1, {0, 1}, 0.255f},
        {"falls at the default rate", 0.75f, 0.25f, 1, 0.5f, 1, {0, 1}, 0.74f},
        {"rises over ten seconds", 0.25f, 0.75f, 10, 0.5f, 1, {0, 1}, 0.30f},
        {"stops at the efficiency going up", 0.25f, 0.75f, 1000, 0.5f, 1, {0, 1}, 0.75f},
        {"stops at the efficiency going down", 0.75f, 0.25f, 1000, 0.5f, 1, {0, 1}, 0.25f},
        {"faster rate", 0.25f, 0.75f, 1, 10, 1, {0, 1}, 0.35f},
        {"held under the accepted top", 0.5f, 1.0f, 1000, 0.5f, 1, {0, 0.6f}, 0.6f},
        {"held over the accepted bottom", 0.5f, 0.0f, 1000, 0.5f, 1, {0.3f, 1}, 0.3f},
        {"no movement without time", 0.25f, 0.75f, 0, 0.5f, 1, {0, 1}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = Defaults();
        // The tuning is filled in before the difficulty is built, because construction already
        // takes the starting value and clamps it.
        data->startingEfficiencyValue = c.start;
        data->maxDifficultyIncreasePerSecond = c.up;
        data->maxDifficultyDecreasePerSecond = c.down;
        data->acceptedEfficiencyRange = c.accepted;
        LevelDifficulty d(data, Trains());
        // One trip of the whole limit's weight makes the current efficiency exactly c.efficiency.
        d.AddEfficiencyScore(c.efficiency, 30, -1, -1);
        d.UpdateDifficulty(c.seconds);
        EXPECT_NEAR(d.GetDifficultyPercentFromEfficiency(), c.expected, 1e-5f);
        EXPECT_NEAR(d.ActiveDifficulty(), c.expected, 1e-5f);
    }
}

TEST_F(LevelDifficultyTest, ExitsAndCrashesRecordTheirCosts) {
    auto data = Defaults();
    data->costOfMissingTrain = 0.2f;
    data->costOfCrashingTrain = 0.1f;
    LevelDifficulty d(data, Trains());
    // The three monitors weigh 12 together, and with the seed's 12 that is 24 of 30, so nothing is
    // trimmed while they are under way.
    UnderWay good(0.8f, 3), wrong(0.9f, 4), crashed(0.7f, 5);
    d.HandleTrainScoreCounted(good.Report(), true);
    // The false marks a wrong exit, which records the cost of missing a train in place of the
    // monitor's own 0.9.
    d.HandleTrainScoreCounted(wrong.Report(), false);
    d.HandleTrainCrashed(crashed.Report());
    d.HandleTrainCrashed(
        {nullptr, false, nullptr, 2.0f});  // a train without a monitor still counts its crash
    EXPECT_TRUE(d.GetActiveMonitors().empty());
    const auto& h = d.GetHistoricalEfficiencies();
    ASSERT_EQ(h.size(), 5u);
    // Entries made from a cost carry -1 for both part scores; the correct exit below carries its
    // monitor's own.
    EXPECT_EQ(h[0], sy::TrainEfficiencyData(0.1f, -1, -1, 2));
    EXPECT_EQ(h[1], sy::TrainEfficiencyData(0.1f, -1, -1, 5));
    EXPECT_EQ(h[2], sy::TrainEfficiencyData(0.2f, -1, -1, 4));
    EXPECT_FLOAT_EQ(h[3].efficiency, 0.8f);
    EXPECT_FLOAT_EQ(h[3].stoppedScore, good.monitor.stoppedEfficiency());
    EXPECT_FLOAT_EQ(h[3].travelScore, good.monitor.distanceEfficiency());
    EXPECT_FLOAT_EQ(h[3].trainWeighting, 3);
    EXPECT_FLOAT_EQ(h[4].trainWeighting, 12);  // 26 of 30: nothing trimmed

    // A train without a monitor leaves no entry at its exit.
    d.HandleTrainScoreCounted({nullptr, false, nullptr, 9.0f}, true);
    EXPECT_EQ(d.GetHistoricalEfficiencies().size(), 5u);
}

TEST_F(LevelDifficultyTest, BoostedTrainsLeaveNoEntryWhenTheSpawnDataSaysSo) {
    auto data = Defaults();
    LevelDifficulty d(data, Trains());
    UnderWay boosted(1.0f);
    // The spawn data in the report decides: its flag, on by default, drops the monitor from the
    // active list at the boost and later suppresses the entry at the exit.
    d.HandleTrainBoosted(boosted.Report(true, data.get()));
    EXPECT_TRUE(d.GetActiveMonitors().empty());  // no longer counted while under way
    d.HandleTrainScoreCounted(boosted.Report(true, data.get()), true);
    EXPECT_EQ(d.GetHistoricalEfficiencies().size(), 1u);

    // The difficulty's own spawn data still has the flag on. The report brings this other object,
    // and its setting is the one that counts.
    auto counting = Defaults();
    counting->boostedTrainsDontChangeEfficiency = false;
    UnderWay counted(1.0f);
    d.HandleTrainBoosted(counted.Report(true, counting.get()));
    // With the flag off the boosted train stays in the average while under way and is recorded at
    // its exit like another train.
    EXPECT_EQ(d.GetActiveMonitors().size(), 1u);
    d.HandleTrainScoreCounted(counted.Report(true, counting.get()), true);
    EXPECT_EQ(d.GetHistoricalEfficiencies().size(), 2u);
}

TEST_F(LevelDifficultyTest, MonitorsUnderWayCountUntilTheyFinish) {
    LevelDifficulty d(Defaults(), Trains());
    // Weight 18 and the seed's 12 fill the limit of 30 exactly, so the seed keeps its full weight.
    auto trip = std::make_unique<UnderWay>(1.0f, 18);
    d.UpdateDifficulty(0.0f);
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), (18 + 0.25f * 12) / 30);
    trip->SetEfficiency(0.0f);  // read afresh each update
    d.UpdateDifficulty(0.0f);
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), (0.25f * 12) / 30);
    // Cleaning up the monitor takes it off the active list before the trip is destroyed, so the
    // next update does not read it.
    trip->monitor.CleanUp();
    EXPECT_TRUE(d.GetActiveMonitors().empty());
    trip.reset();
    d.UpdateDifficulty(0.0f);
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), 0.25f);
}

TEST_F(LevelDifficultyTest, WithNoWeightAtAllTheEfficiencyIsOneWithAnError) {
    auto data = Defaults();
    // A seed without weight leaves the average nothing to divide by, which is the case the
    // fallback of 1 covers.
    data->startingEfficiencyVolume = 0;
    LevelDifficulty d(data, Trains());
    // Opened after construction and just before the update, so the one error counted belongs to
    // that call.
    engine::LogCapture log;
    d.UpdateDifficulty(1.0f);
    EXPECT_FLOAT_EQ(d.CurrentEfficiencyAverage(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NO EFFICIENCY DATA AVAILABLE - No trains in the list!"), 1);
}

TEST_F(LevelDifficultyTest, ResetEmptiesBothListsAndCleanUpLeavesTheEvents) {
    LevelDifficulty d(Defaults(), Trains());
    UnderWay trip(1.0f);
    d.AddEfficiencyScore(1.0f, 5, -1, -1);
    d.UpdateDifficulty(100.0f);
    d.ResetDifficulty();
    EXPECT_TRUE(d.GetActiveMonitors().empty());
    // The history is not left bare: a reset puts the seed back at its full weight, and the active
    // difficulty returns to the start.
    EXPECT_EQ(Weights(d), std::vector<float>{12});
    EXPECT_FLOAT_EQ(d.ActiveDifficulty(), 0.25f);

    // Building a difficulty makes it the current one, and cleaning it up clears that again.
    EXPECT_EQ(sy::IRoundDifficulty::Current(), &d);
    d.CleanUp();
    EXPECT_EQ(sy::IRoundDifficulty::Current(), nullptr);
    // Started after the clean-up, so its announcement no longer reaches the difficulty.
    UnderWay later(1.0f);
    EXPECT_TRUE(d.GetActiveMonitors().empty());
}

TEST_F(LevelDifficultyTest, TheSpawnDataScaleFollowsTheActiveDifficulty) {
    auto data = Defaults();
    // A straight curve from 0 to 1 over a constant minimum of 0 makes the scale equal the active
    // difficulty.
    data->difficultyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    data->minimumDifficultyCurve = engine::AnimationCurve::Constant(0, 1, 0);
    LevelDifficulty d(data, Trains());
    d.AddEfficiencyScore(1.0f, 30, -1, -1);
    d.UpdateDifficulty(10.0f);
    // Ten seconds at the default rate add 0.05 to the start of 0.25. The difficulty shares this
    // spawn data object, so the result shows here.
    EXPECT_NEAR(data->GetDifficultyScale(), 0.30f, 1e-5f);
}

TEST_F(LevelDifficultyTest, MovementRange) {
    EXPECT_EQ(LevelDifficulty::CalculateMovementRange(0.5f, 0.2f), sy::FloatRange(0.3f, 0.7f));
    // 0.1 - 0.2 would be -0.1 and is cut to 0; in the next case 0.9 + 0.2 would be 1.1 and is cut
    // to 1.
    EXPECT_EQ(LevelDifficulty::CalculateMovementRange(0.1f, 0.2f), sy::FloatRange(0.0f, 0.3f));
    EXPECT_EQ(LevelDifficulty::CalculateMovementRange(0.9f, 0.2f), sy::FloatRange(0.7f, 1.0f));
}

}  // namespace
