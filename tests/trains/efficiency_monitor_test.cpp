// Efficiency monitor: the ratings of a trip, when the measurement starts, and committing once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "trains/components/driving/efficiency_monitor.h"
#include "trains/trains_round.h"

using sy::EfficiencyMonitorTuning;
using sy::TrainEfficiencyMonitor;

namespace {

// Each getter reads its field at the moment of the call, so a change made between two updates
// reaches the monitor at its next query. The defaults give round figures: 100 units at speed 10
// and pace 1 predict a 10 s trip.
class FakeMonitorTrain : public sy::IEfficiencyMonitorTrain {
  public:
    bool engineOn = true;
    float speed = 10.0f;
    float maxSpeed = 10.0f;
    float pace = 1.0f;
    float distance = 100.0f;
    int weight = 3;
    EfficiencyMonitorTuning tuning;

    bool IsEngineOn() const override { return engineOn; }
    float CurrentSpeed() const override { return speed; }
    float MaxSpeed() const override { return maxSpeed; }
    float PaceTimeScale() const override { return pace; }
    float DistanceToBestExit() const override { return distance; }
    int WeightOfTrainEfficiency() const override { return weight; }
    EfficiencyMonitorTuning EfficiencyTuning() const override { return tuning; }
};

class EfficiencyMonitorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        trains = &testing_support::PlayedRound();
        // The ratio of predicted to taken time is mapped on to 0..1 along this range and clamped.
        // A trip of 8 s against a predicted 10 s has ratio 1.25, which rates (1.25 - 0.5) / 1.0 =
        // 0.75.
        tuning.distanceEfficiencyRange = {0.5f, 1.5f};
        // This range runs the other way: no stopped time rates 1 and 4 s or more rates 0, so 1 s
        // rates 0.75.
        tuning.stoppedTimeRange = {0.0f, 4.0f};
        // Half weight makes the overall rating the plain mean of the stopped and distance ratings.
        tuning.stoppedTrainWeight = 0.5f;
        // The train holds its own copy, so a test that needs other values must change
        // train.tuning; changing the fixture's field after this has no effect on the monitor.
        train.tuning = tuning;
    }
    EfficiencyMonitorTuning tuning;
    FakeMonitorTrain train;
    sy::TrainsRound* trains = nullptr;
};

TEST_F(EfficiencyMonitorTest, AttachingCopiesTheWeightAndAnnouncesTheMonitor) {
    std::vector<TrainEfficiencyMonitor*> started;
    // Subscribed before Attach, because the announcement is raised while attaching.
    auto sub = trains->parts.OnEfficiencyMonitorStarted.Subscribe(
        [&](TrainEfficiencyMonitor& m) { started.push_back(&m); });
    // Differs from the default 3, which shows that the weight is read from the train at Attach.
    train.weight = 7;
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    EXPECT_EQ(m.weightOfTrainEfficiency, 7);
    EXPECT_EQ(started, std::vector<TrainEfficiencyMonitor*>{&m});
}

TEST_F(EfficiencyMonitorTest, ATripAtFullSpeedInThePredictedTimeRatesTheRatioOne) {
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    // The prediction is taken from the distance at this moment and does not follow the distance as
    // it shrinks in the loop below.
    m.HandleTrainOnPostInitialise();
    EXPECT_FLOAT_EQ(m.predictedTime, 10.0f);        // 100 units at 10 per second
    EXPECT_FLOAT_EQ(m.distanceEfficiency(), 1.0f);  // before any moving time
    for (int i = 0; i < 10; ++i) {
        // The distance drops before the update, so the tenth update sees 0 units left and brings
        // timeToExit to 0.
        train.distance -= 10.0f;
        m.TrainUpdate(1.0f);
    }
    EXPECT_FLOAT_EQ(m.timeTaken, 10.0f);
    EXPECT_FLOAT_EQ(m.timeStopped, 0.0f);
    EXPECT_FLOAT_EQ(m.timeToExit, 0.0f);
    EXPECT_FLOAT_EQ(m.distanceEfficiency(), 0.5f);  // ratio 1 sits half-way along 0.5..1.5
    EXPECT_FLOAT_EQ(m.stoppedEfficiency(), 1.0f);
    EXPECT_FLOAT_EQ(m.CurrentEfficiency(), 0.75f);
    // The arguments run overall, stopped, distance, weight, so 1.0 and 0.5 must not be swapped.
    EXPECT_EQ(m.GetEfficiencyData(), sy::TrainEfficiencyData(0.75f, 1.0f, 0.5f, 3.0f));
}

TEST_F(EfficiencyMonitorTest, RatingsTable) {
    struct Case {
        float moving, stopped, predictedTime;
        float distance, stoppedRating, current;
    };
    // predicted 10 s; distance range 0.5..1.5 of predicted ÷ taken; stopped range 0..4 s.
    for (const Case& c : {Case{20, 0, 10, 0, 1, 0.5f}, Case{10, 2, 10, 0.5f, 0.5f, 0.5f},
                          Case{5, 8, 10, 1, 0, 0.5f}, Case{8, 1, 10, 0.75f, 0.75f, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << c.moving << " s moving, " << c.stopped << " s stopped");
        TrainEfficiencyMonitor m;
        m.Attach(train, trains);
        m.HandleTrainOnPostInitialise();
        // The ratings are worked out from these two fields when asked for, so the times can be set
        // directly without running updates.
        m.timeTaken = c.moving;
        m.timeStopped = c.stopped;
        EXPECT_FLOAT_EQ(m.predictedTime, c.predictedTime);
        EXPECT_FLOAT_EQ(m.distanceEfficiency(), c.distance);
        EXPECT_FLOAT_EQ(m.stoppedEfficiency(), c.stoppedRating);
        EXPECT_FLOAT_EQ(m.CurrentEfficiency(), c.current);
    }
}

TEST_F(EfficiencyMonitorTest, StoppedTimeCountsWhileTheEngineIsOffOrTheTrainBarelyMoves) {
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    m.HandleTrainOnPostInitialise();
    // The speed is still 10 here, so the engine being off is enough to count this second as
    // stopped.
    train.engineOn = false;
    m.TrainUpdate(1.0f);
    train.engineOn = true;
    train.speed = 0.01f;
    m.TrainUpdate(0.5f);
    // A speed of 0.01 counted as stopped and 0.02 counts as moving, so the limit lies between
    // them. That leaves 1 + 0.5 s stopped and 0.25 s moving.
    train.speed = 0.02f;
    m.TrainUpdate(0.25f);
    EXPECT_FLOAT_EQ(m.timeStopped, 1.5f);
    EXPECT_FLOAT_EQ(m.timeTaken, 0.25f);
}

TEST_F(EfficiencyMonitorTest, TheMeasurementRestartsOnceWhenTheLocomotiveBeginsToEnter) {
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    m.HandleTrainOnPostInitialise();
    m.TrainUpdate(3.0f);
    train.distance = 60.0f;
    // The first entry drops the 3 s already counted and predicts afresh from the distance now: 60
    // units at 10 per second is 6 s.
    m.HandleLocomotiveBeginEntry();
    EXPECT_FLOAT_EQ(m.timeTaken, 0.0f);
    EXPECT_FLOAT_EQ(m.predictedTime, 6.0f);
    m.TrainUpdate(2.0f);
    train.distance = 10.0f;
    m.HandleLocomotiveBeginEntry();  // only the first entry counts
    EXPECT_FLOAT_EQ(m.timeTaken, 2.0f);
    EXPECT_FLOAT_EQ(m.predictedTime, 6.0f);
}

TEST_F(EfficiencyMonitorTest, TheLevelsOverrideLengthReplacesEveryTrainsDistance) {
    // Zero is a real override and not a sign for none: the train's 500 units are ignored and the
    // prediction is 0 s.
    train.tuning.overrideTrackLength = 0.0f;
    train.distance = 500.0f;
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    m.HandleTrainOnPostInitialise();
    EXPECT_FLOAT_EQ(m.CalcDistanceToExit(), 0.0f);
    EXPECT_FLOAT_EQ(m.predictedTime, 0.0f);

    train.tuning.overrideTrackLength = 40.0f;
    train.pace = 2.0f;  // the round's pace speeds the train up
    // The tuning and the pace are read again at this call, giving 40 / (10 * 2) = 2 s without a
    // new initialisation.
    EXPECT_FLOAT_EQ(m.CalcTimeToExit(), 2.0f);
}

TEST_F(EfficiencyMonitorTest, TheExpectedRatingAssumesFullSpeedFromHere) {
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    m.HandleTrainOnPostInitialise();
    m.timeTaken = 5.0f;
    train.distance = 100.0f;  // held up: all of the way still to go
    // An update of zero length refreshes timeToExit from the distance and leaves timeTaken at 5 s.
    m.TrainUpdate(0.0f);
    // 10 s predicted over 5 s taken + 10 s still needed.
    const float expected = 10.0f / 15.0f - 0.5f;
    EXPECT_FLOAT_EQ(m.ExpectedDistanceEfficiency(), expected);
    EXPECT_FLOAT_EQ(m.ExpectedEfficiencyData(), (expected + 1.0f) / 2.0f);
}

TEST_F(EfficiencyMonitorTest, ATrainThatCannotMoveKeepsItsLastTimeToExit) {
    TrainEfficiencyMonitor m;
    m.Attach(train, trains);
    m.HandleTrainOnPostInitialise();
    train.pace = 0.0f;  // the round's time is stopped
    train.distance = 50.0f;
    m.TrainUpdate(1.0f);
    // With pace 0 there is no speed to divide the 50 units by, so the 10 s from initialisation
    // stays. Once the pace is back, 50 / 10 gives 5 s.
    EXPECT_FLOAT_EQ(m.timeToExit, 10.0f);
    EXPECT_FALSE(std::isnan(m.ExpectedDistanceEfficiency()));
    train.pace = 1.0f;
    m.TrainUpdate(1.0f);
    EXPECT_FLOAT_EQ(m.timeToExit, 5.0f);

    TrainEfficiencyMonitor fresh;
    fresh.Attach(train, trains);
    EXPECT_FLOAT_EQ(fresh.ExpectedDistanceEfficiency(), 1.0f);  // nothing taken, nothing predicted
}

TEST_F(EfficiencyMonitorTest, FinishesOnceEvenWhenCleanedUpTwice) {
    int finished = 0;
    auto sub =
        trains->parts.OnEfficiencyMonitorFinished.Subscribe([&](TrainEfficiencyMonitor&) { ++finished; });
    {
        TrainEfficiencyMonitor m;
        m.Attach(train, trains);
        m.CleanUp();
        // The second call finds the monitor already committed and must not raise the event again;
        // nor may the destructor at the end of this scope.
        m.CleanUp();
        EXPECT_TRUE(m.committed);
        EXPECT_EQ(finished, 1);
    }
    EXPECT_EQ(finished, 1);
    {
        // Here the destructor does the committing, so a monitor that is simply dropped still
        // reports its finish.
        TrainEfficiencyMonitor dropped;  // gone without a clean-up
        dropped.Attach(train, trains);
    }
    EXPECT_EQ(finished, 2);
}

}  // namespace
