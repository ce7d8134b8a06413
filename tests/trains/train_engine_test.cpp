// The train engine: its speed step (caps, limits, stalling, braking), named multipliers and limits,
// starting and stopping, crash stops, and how it moves the train.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "fake_train.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_engine_data.h"
#include "trains/environment/wind_source.h"
#include "trains/trains_round.h"

using sy::TrainEngine;
using trains_testing::FakeController;
using trains_testing::FakePace;
using trains_testing::FakeTrain;

namespace {

// The numbers are chosen so that each step is easy to work out by hand: at mass 100 and a frame of
// 0.1 the engine gains 2.5 or loses 1 per update.
class TrainEngineTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        train = &engine::GameObject::Create("Train").AddComponent<FakeTrain>();
        data = std::make_shared<sy::ComponentEngineData>();
        data->baseSpeed = 10.0f;
        data->powerMultiple = 1000.0f;
        data->enginePower = 3.0f;   // load speed at mass 100: 10 + 3000 / 100 = 40
        data->engineSpeed = 50.0f;  // acceleration 50 / 2 = 25 per second
        data->engineAccelTime = 2.0f;
        data->engineBrakePower = 1000.0f;  // braking 1000 / 100 = 10 per second
        data->engineCrashBrakePower = 5000.0f;
    }
    // Attaching is left to each test, so that it can first change the train, such as its mass or a
    // blocked look-ahead, which the engine reads as it attaches. The cast is unchecked and relies
    // on the engine data creating a TrainEngine.
    TrainEngine& Attach() {
        auto* e = static_cast<TrainEngine*>(train->AddTrainComponent(data));
        // An ASSERT cannot stand here, since it returns without a value and this function returns
        // a reference.
        EXPECT_NE(e, nullptr);
        return *e;
    }
    FakeTrain* train = nullptr;
    std::shared_ptr<sy::ComponentEngineData> data;
    FakePace pace{0.1f};
};

// The load speed of 40 is below the engine speed of 50 and so becomes the maximum. The train
// begins at that speed and does not accelerate from rest.
TEST_F(TrainEngineTest, AttachesAtItsLoadedSpeedWithTheEngineOn) {
    TrainEngine& e = Attach();
    EXPECT_EQ(train->engine(), &e);
    EXPECT_FLOAT_EQ(e.maxSpeed, 40.0f);
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 40.0f);
    EXPECT_TRUE(e.engineOn);
    train->Die();
    EXPECT_EQ(train->engine(), nullptr);
}

TEST_F(TrainEngineTest, MovesTheHistoryBySpeedTimesPacedFrameTime) {
    Attach();
    // One update moves the train 40 × 0.1 = 4. With a frame time of 0, as in a paused game, it
    // must not move at all.
    train->onUpdate.Invoke();
    EXPECT_FLOAT_EQ(train->distanceMoved, 4.0f);  // already at its cap of 40
    pace.dt = 0.0f;
    train->onUpdate.Invoke();
    EXPECT_FLOAT_EQ(train->distanceMoved, 4.0f);
}

// Of all named limits the lowest counts. Setting a name again replaces its value, so A goes from
// 30 to 10, and once A is gone B's 20 applies. Removing an unknown name does nothing.
TEST_F(TrainEngineTest, WithoutLimitersTheLimitIsGlobal) {
    TrainEngine& e = Attach();
    EXPECT_FLOAT_EQ(e.GetSpeedLimit(), 99999.0f);
    e.SetSpeedLimit("A", 30.0f);
    e.SetSpeedLimit("B", 20.0f);
    e.SetSpeedLimit("A", 10.0f);
    EXPECT_FLOAT_EQ(e.GetSpeedLimit(), 10.0f);
    e.RemoveSpeedLimit("A");
    e.RemoveSpeedLimit("missing");
    EXPECT_FLOAT_EQ(e.GetSpeedLimit(), 20.0f);
}

TEST_F(TrainEngineTest, ALimitOfZeroBrakesToAStopAndHoldsIt) {
    TrainEngine& e = Attach();
    e.SetSpeedLimit("LookAhead", 0.0f);
    std::vector<float> speeds;
    // Losing 1 per update, the train needs 40 updates to stop. The remaining five show that it
    // stays at zero and neither goes negative nor starts again.
    for (int i = 0; i < 45; ++i) {
        e.UpdateSpeed();
        speeds.push_back(e.currentTrainSpeed);
    }
    EXPECT_FLOAT_EQ(speeds[0], 39.0f);  // 40 − 10 × 0.1
    EXPECT_FLOAT_EQ(speeds.back(), 0.0f);
    EXPECT_TRUE(e.engineOn);  // stalled, not switched off
}

TEST_F(TrainEngineTest, AboveALimitItBrakesThenAcceleratesAgain) {
    TrainEngine& e = Attach();
    // A limit only decides between braking and accelerating; it does not clamp the speed. At 40
    // the train is above 39.5 and brakes to 39, then being below it accelerates past the limit to
    // its cap.
    e.SetSpeedLimit("Zone", 39.5f);
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 39.0f);
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 40.0f);  // 39 + 25 × 0.1, clamped to the cap of 40
}

TEST_F(TrainEngineTest, ACapBelowTwoBrakesARunningEngineAndClampsToTheCap) {
    TrainEngine& e = Attach();
    train->trackSpeedModifier = 0.04f;  // cap 1.6
    e.UpdateSpeed();
    // One step of braking gives 39, still far over the cap of 40 × 0.04 = 1.6, so the clamp sets
    // the result.
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 1.6f);
    FakeController controller;
    // A slow factor of 0 from the controller makes the cap 0, whatever the track allows.
    controller.slowFactor = 0.0f;
    train->controller_ = &controller;
    train->trackSpeedModifier = 1.0f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 0.0f);
}

// The track modifier lowers the cap, not the limit, and a cap works at once: 40 × 0.5 = 20 after a
// single update, where braking alone would have reached 39.
TEST_F(TrainEngineTest, ASpeedZoneTakesTheSpeedStraightDownToItsCap) {
    TrainEngine& e = Attach();
    train->trackSpeedModifier = 0.5f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 20.0f);
}

TEST_F(TrainEngineTest, AcceleratesFromBelowUpToTheCapOnly) {
    TrainEngine& e = Attach();
    e.currentTrainSpeed = 30.0f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 32.5f);
    e.AddSpeedMultiplier("Boost", 2.0f);  // cap 80, acceleration 50
    e.UpdateSpeed();
    // The multiplier raises the acceleration along with the cap, so this step adds 50 × 0.1 = 5 to
    // 32.5.
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 37.5f);
    train->spawnSpeedMultiplier = 0.5f;  // cap 40
    for (int i = 0; i < 10; ++i)
        e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 40.0f);
}

TEST_F(TrainEngineTest, NamedMultipliersAndTheirMessages) {
    TrainEngine& e = Attach();
    engine::LogCapture capture;
    e.AddSpeedMultiplier("ENDGAME", 3.0f);
    e.AddSpeedMultiplier("ENDGAME", 5.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error,
                            "Trying to add a speed multiplier which already exists (ENDGAME)!"),
              1);
    // The second Add is refused and the first value stays. Code that may run twice for one name
    // has to use AddOrUpdateSpeedMultiplier.
    EXPECT_FLOAT_EQ(e.GetSpeedMultiplier(), 3.0f);
    e.UpdateSpeedMultiplier("missing", 2.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error,
                            "Trying to update a speed multiplier which doesn't exist (missing)!"),
              1);
    EXPECT_FALSE(e.ContainsSpeedMultiplier("missing"));
    e.AddOrUpdateSpeedMultiplier("TrainTouchSlowDown", 0.5f);
    e.speedMultiplier = 2.0f;
    // The named multipliers and the plain speedMultiplier field are multiplied together: 3 × 0.5 ×
    // 2 = 3. Without ENDGAME, 0.5 × 2 = 1 is left.
    EXPECT_FLOAT_EQ(e.GetSpeedMultiplier(), 3.0f);
    e.RemoveSpeedMultiplier("ENDGAME");
    e.RemoveSpeedMultiplier("ENDGAME");
    EXPECT_EQ(
        capture.Count(engine::LogLevel::Warning,
                      "Attempting to remove a speed multiplier (ENDGAME) which does not exist on engine"),
        1);
    EXPECT_FLOAT_EQ(e.GetSpeedMultiplier(), 1.0f);
}

// The ban makes StopEngine do nothing, while StopEngineImmediately ignores it and also sets the
// speed to zero without braking.
TEST_F(TrainEngineTest, StoppingBanHoldsStopEngineButNotStopEngineImmediately) {
    TrainEngine& e = Attach();
    e.DisallowStopping();
    e.StopEngine();
    EXPECT_TRUE(e.engineOn);
    e.StopEngineImmediately();
    EXPECT_FALSE(e.engineOn);
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 0.0f);
    e.ReAllowStopping();
    EXPECT_TRUE(e.allowStopping());
}

TEST_F(TrainEngineTest, StopAndStartRaiseInstanceThenStaticEvents) {
    TrainEngine& e = Attach();
    std::vector<std::string> events;
    auto s1 = e.OnTrainStopped.Subscribe([&] { events.push_back("stopped"); });
    auto s2 = testing_support::PlayedRound().parts.OnTrainStopped.Subscribe(
        [&](TrainEngine&) { events.push_back("static stopped"); });
    auto s3 = e.OnTrainRestarted.Subscribe([&] { events.push_back("restarted"); });
    auto s4 = testing_support::PlayedRound().parts.OnTrainRestarted.Subscribe(
        [&](TrainEngine&) { events.push_back("static restarted"); });
    e.StopEngine();
    // Calls are doubled to show that stopping a stopped engine, or starting a running one, raises
    // no further events. Listeners on the instance hear of a change before those of the round.
    e.StopEngine();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 40.0f);  // it brakes in later updates
    e.StartEngine();
    e.StartEngine();
    EXPECT_EQ(events,
              (std::vector<std::string>{"stopped", "static stopped", "restarted", "static restarted"}));
}

TEST_F(TrainEngineTest, ABlockedLookAheadKeepsTheEngineOff) {
    train->lookAheadBlocked = true;
    TrainEngine& e = Attach();
    EXPECT_FALSE(e.engineOn);
    // Beginning the exit is a new chance to start the engine, but the look-ahead is asked again
    // and still has the last word.
    train->onBeganExit.Invoke();
    EXPECT_FALSE(e.engineOn);
    train->lookAheadBlocked = false;
    train->onBeganExit.Invoke();
    EXPECT_TRUE(e.engineOn);
}

TEST_F(TrainEngineTest, AfterACrashStopBrakingUsesCrashPowerUntilRestarted) {
    TrainEngine& e = Attach();
    e.StopEngineDueToCrash();
    EXPECT_FALSE(e.engineOn);
    EXPECT_TRUE(e.collisionHasOccurred);
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 0.0f);
    // The crash stop has already set the speed to zero, so a speed is put back by hand to make the
    // stronger braking visible.
    e.currentTrainSpeed = 30.0f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 25.0f);  // 5000 / 100 × 0.1
    e.RestartEngineAfterCrash();
    EXPECT_TRUE(e.engineOn);
    EXPECT_FALSE(e.collisionHasOccurred);
    e.StopEngine();
    e.UpdateSpeed();
    // The restart kept the speed of 25 and cleared the crash, so braking is back to the normal 1
    // per update.
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 24.0f);
}

// Braking divides by mass, so without weight it has no finite value. Multiplied by a frame time of
// 0 that would be NaN, which would then stay in the speed; the paused step must leave 50 as it is,
// and the next real frame brings it to 0.
TEST_F(TrainEngineTest, ATrainWithoutWeightStopsAtOnceWithoutNaN) {
    train->layoutWeight = 0.0f;
    train->mass = 0.0f;
    TrainEngine& e = Attach();
    EXPECT_FLOAT_EQ(e.maxSpeed, 50.0f);
    e.StopEngine();
    pace.dt = 0.0f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 50.0f);
    pace.dt = 0.1f;
    e.UpdateSpeed();
    EXPECT_FLOAT_EQ(e.currentTrainSpeed, 0.0f);
}

TEST_F(TrainEngineTest, DataOfAnotherTypeIsAnErrorAndGivesNoSpeed) {
    engine::LogCapture capture;
    // The data claims the component type "TrainEngine" but is not engine data, so an engine is
    // created that cannot use it. It must report this and stay at speed 0 with null data.
    struct NotEngine : sy::TrainComponentData {
        std::string_view ComponentType() const override { return "TrainEngine"; }
    };
    auto* e = static_cast<TrainEngine*>(train->AddTrainComponent(std::make_shared<NotEngine>()));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->data, nullptr);
    EXPECT_FLOAT_EQ(e->maxSpeed, 0.0f);
    e->UpdateSpeed();
    EXPECT_FLOAT_EQ(e->currentTrainSpeed, 0.0f);
    EXPECT_TRUE(capture.Contains("TrainEngine attached with data that is not ComponentEngineData"));
}

// It makes itself the current wind for as long as it lives. The destructor has to clear that
// again, or later tests would reach an object that is gone.
class FakeWind : public sy::IWindSource {
  public:
    FakeWind() { sy::IWindSource::SetCurrent(this); }
    ~FakeWind() override { sy::IWindSource::SetCurrent(nullptr); }
    float strength() const override { return 2.0f; }
    engine::Vector3 direction() const override { return {1.0f, 0.0f, 0.0f}; }
    float TrainSpeedMultiplier(float x) const override { return 0.25f * x; }
};

TEST_F(TrainEngineTest, WindHelpsATrainThatRunsWithItAndHoldsBackOneAgainstIt) {
    TrainEngine& e = Attach();
    FakeWind wind;
    EXPECT_FLOAT_EQ(e.GetWindSpeedMultiplier(), 1.0f);  // standing still
    train->locomotiveVelocity = {10.0f, 0.0f, 0.0f};
    // The wind blows along +x with strength 2, which gives a share of 0.25 × 2 = 0.5. Running with
    // it adds the share to 1, running against it takes it away, and the maximum speed follows: 40
    // × 1.5 = 60.
    EXPECT_FLOAT_EQ(e.GetWindSpeedMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(e.GetMaxSpeed(), 60.0f);
    train->locomotiveVelocity = {-10.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(e.GetWindSpeedMultiplier(), 0.5f);
}

}  // namespace
