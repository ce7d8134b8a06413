// The efficiency monitor as a component of a real train: announced at attach with the definition's
// weight, measuring from the locomotive's entry, committed once however the train ends, and tuned by the
// round when it registers a tuning.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/world.h"
#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/components/driving/efficiency_monitor.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_misc_data.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;
using sy::TrainEfficiencyMonitor;
using trains_testing::FRAME;

// Registers itself as the round's tuning source for as long as it lives. Only one should exist at
// a time, because the destructor clears the current source and does not restore an earlier one.
class FakeTuning : public sy::IEfficiencyTuningSource {
  public:
    FakeTuning() { SetCurrent(this); }
    ~FakeTuning() override { SetCurrent(nullptr); }
    sy::EfficiencyMonitorTuning EfficiencyTuning() const override { return tuning; }
    sy::EfficiencyMonitorTuning tuning;
};

class EfficiencyMonitorComponentTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);
        // The monitor is announced while the train is being spawned, so the subscriptions must be
        // in place before a test calls Spawn.
        started = testing_support::PlayedRound().parts.OnEfficiencyMonitorStarted.Subscribe(
            [this](TrainEfficiencyMonitor& m) { starts.push_back(&m); });
        finished = testing_support::PlayedRound().parts.OnEfficiencyMonitorFinished.Subscribe(
            [this](TrainEfficiencyMonitor& m) { finishes.push_back(&m); });
    }
    // A train gets its monitor from the component data added to the builder here. The weight is
    // set on the definition, not on that data, and the monitor has to pick it up from there.
    std::shared_ptr<sy::TrainDefinition> MonitoredDefinition(int weight = 5) {
        auto def = Definition(2);
        def->weightOfTrainEfficiency = weight;
        def->trainBuilder.components.push_back(std::make_shared<sy::ComponentEfficiencyMonitorData>());
        return def;
    }
    static TrainEfficiencyMonitor* MonitorOf(const sy::Train& t) {
        return t.GetTrainComponent<TrainEfficiencyMonitor>();
    }

    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    // These pointers are there to be compared, not followed: a finished monitor may be gone
    // together with its train.
    std::vector<TrainEfficiencyMonitor*> starts, finishes;
    engine::Subscription started, finished;
};

TEST_F(EfficiencyMonitorComponentTest, AttachingAnnouncesTheMonitorWithTheDefinitionsWeight) {
    sy::Train& t = Spawn(MonitoredDefinition(5), *a, Heading::Right, "2");
    TrainEfficiencyMonitor* m = MonitorOf(t);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->weightOfTrainEfficiency, 5);
    // No step has run since Spawn, so the single entry shows that the announcement belongs to
    // attaching and is made once.
    EXPECT_EQ(starts, std::vector<TrainEfficiencyMonitor*>{m});
    EXPECT_TRUE(finishes.empty());
}

TEST_F(EfficiencyMonitorComponentTest, ThePredictionStartsOnTheTrackAndAgainAtTheEntrance) {
    sy::Train& t = Spawn(MonitoredDefinition(), *a, Heading::Right, "2");
    TrainEfficiencyMonitor* m = MonitorOf(t);
    const float speed = t.engine()->GetMaxSpeed();
    const float spawnDistance = glm::distance(t.GetPosition(), a->rightGate.Position());
    // The first prediction is the straight distance from the spawn point to the gate at the far
    // end, divided by the top speed. For example, 200 units at a speed of 20 would give 10 s.
    EXPECT_NEAR(m->predictedTime, spawnDistance / speed, 1e-3f);

    bool entered = false;
    // The event is raised for the round's trains in general, so the address is compared to pick
    // out this one. Once set, the flag stays set.
    auto entry = testing_support::PlayedRound().trains.OnTrainBeganEntry.Subscribe(
        [&](sy::Train& e) { entered = entered || &e == &t; });
    // The limit of 600 steps makes a train that never enters fail the assertion below instead of
    // looping for ever.
    for (int frames = 0; !entered && frames < 600; ++frames)
        Step();
    ASSERT_TRUE(entered);
    // Restarted when the locomotive began to enter: the approach is not counted, the prediction is shorter.
    EXPECT_LT(m->timeTaken, 3.0f * FRAME);
    EXPECT_LT(m->predictedTime, spawnDistance / speed);
    // The value is kept to show that running on inside the track does not start the prediction a
    // third time.
    const float atEntry = m->predictedTime;
    Step(30);
    EXPECT_FLOAT_EQ(m->predictedTime, atEntry);  // only once
    // The clock runs on from the entry: 30 steps add 30 frames of time, with three frames of
    // tolerance for the steps around the restart.
    EXPECT_NEAR(m->timeTaken, 30.0f * FRAME, 3.0f * FRAME);
}

TEST_F(EfficiencyMonitorComponentTest, CommittedOnceWhenRemovedOrWhenTheTrainGoes) {
    sy::Train& t = Spawn(MonitoredDefinition(), *a, Heading::Right, "2");
    TrainEfficiencyMonitor* m = MonitorOf(t);
    const auto keep = m->shared_from_this();  // the train's list lets go of it on removal
    m->RemoveFromTrain();
    // The second removal finds the monitor already off the train and must not commit it again. The
    // shared pointer above keeps the object valid for this call.
    m->RemoveFromTrain();
    EXPECT_EQ(finishes, std::vector<TrainEfficiencyMonitor*>{m});

    // The log is emptied so that the second half sees only the commit of the second train.
    finishes.clear();
    sy::Train& u = Spawn(MonitoredDefinition(), *a, Heading::Right, "2");
    TrainEfficiencyMonitor* n = MonitorOf(u);
    // Here nobody removes the monitor; the end of the train itself has to commit it. The frame
    // that follows lets the destruction complete before the log is checked.
    u.DestroyTrain();
    eng().Frame(FRAME);
    EXPECT_EQ(finishes, std::vector<TrainEfficiencyMonitor*>{n});
}

TEST_F(EfficiencyMonitorComponentTest, TheRoundsTuningRatesTheTrip) {
    FakeTuning round;
    // The tuning is set before the train is spawned, because the first prediction is made when the
    // monitor is attached.
    round.tuning.overrideTrackLength = 300.0f;
    sy::Train& t = Spawn(MonitoredDefinition(), *a, Heading::Right, "2");
    TrainEfficiencyMonitor* m = MonitorOf(t);
    // The override takes the place of the measured distance, so where the train was spawned no
    // longer matters. At a top speed of 30 the prediction would be 300 / 30 = 10 s.
    EXPECT_NEAR(m->predictedTime, 300.0f / t.engine()->GetMaxSpeed(), 1e-3f);
}

}  // namespace
