/*
 * Places a controller of named time-scale requests in a test world and checks that the request
 * with the highest priority sets the scale. The tests make requests, run a frame, and read the
 * scale and physics step back from the engine clock; others ask the controller for the winning
 * value directly. The last one destroys the owning object and expects the clock to return to
 * normal.
 */
#include "core/time/time_scale_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Time;
using sy::TimeScaleController;
using testing_support::EngineTest;

namespace {

class TimeScaleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ctl = &engine::GameObject::Create("time").AddComponent<TimeScaleController>();
    }
    void Frame() { eng().Frame(1.0 / 60); }
    TimeScaleController* ctl = nullptr;
};

// The cases share one controller and build on each other, so their order matters: "held", added in
// the second, is still the fallback when "slow" loses its priority.
TEST_F(TimeScaleTest, TheHighestPrioritySetsTheScaleAndThePhysicsStep) {
    struct Case {
        const char* label;
        std::function<void(TimeScaleController&)> act;
        float scale;
    };
    const Case cases[] = {
        {"no request", [](TimeScaleController&) {}, 1.0f},
        {"one request", [](TimeScaleController& c) { c.AddTimeScalar("held", 0.5f, 1); }, 0.5f},
        {"a higher priority wins", [](TimeScaleController& c) { c.AddTimeScalar("impact", 0.2f, 5); }, 0.2f},
        {"removing it gives the other back", [](TimeScaleController& c) { c.RemoveTimeScalar("impact"); },
         0.5f},
        {"an update with priority -1 keeps the priority",
         [](TimeScaleController& c) {
             // "slow" stays at 3 and beats "held" at 1, giving 0.3. If -1 were stored as its
             // priority, "held" would win with 0.5.
             c.AddTimeScalar("slow", 0.25f, 3);
             c.UpdateTimeScalar("slow", 0.3f, -1);
         },
         0.3f},
        {"an update may lower the priority",
         [](TimeScaleController& c) { c.UpdateTimeScalar("slow", 0.3f, 0); }, 0.5f},
        {"add-or-update updates a present id",
         [](TimeScaleController& c) { c.AddOrUpdateTimeScalar("held", 0.6f, 9); }, 0.6f},
        {"disabled scaling runs at 1", [](TimeScaleController& c) { c.DisableTimeScaling(); }, 1.0f},
        {"enabled again", [](TimeScaleController& c) { c.EnableTimeScaling(); }, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.act(*ctl);
        Frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        // With a scale of 0.2 the physics step is 0.02 * 0.2 = 0.004.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * c.scale);
    }
}

// Among equal priorities the first slot wins. Removing "a" leaves "b" as the first one in use, and
// "d" then beats "b" although it was requested later.
TEST_F(TimeScaleTest, EqualPrioritiesGoByRequestOrderWithFreedSlotsReused) {
    ctl->AddTimeScalar("a", 0.1f, 2);
    ctl->AddTimeScalar("b", 0.2f, 2);
    ctl->AddTimeScalar("c", 0.3f, 2);
    EXPECT_FLOAT_EQ(ctl->GetHighestPriorityScalarValue(), 0.1f);
    ctl->RemoveTimeScalar("a");
    EXPECT_FLOAT_EQ(ctl->GetHighestPriorityScalarValue(), 0.2f);
    // Added after a removal, "d" takes the freed first place.
    ctl->AddTimeScalar("d", 0.4f, 2);
    EXPECT_FLOAT_EQ(ctl->GetHighestPriorityScalarValue(), 0.4f);
}

TEST_F(TimeScaleTest, UnknownAndDuplicateIdsAreWarningsAndChangeNothing) {
    LogCapture log;
    ctl->AddTimeScalar("x", 0.5f, 1);
    ctl->AddTimeScalar("x", 0.1f, 9);
    ctl->UpdateTimeScalar("y", 0.1f, 9);
    ctl->RemoveTimeScalar("y");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Trying to add scalar which already exists! (id: x)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Trying to update scalar which does not exist! (id: y)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Trying to remove scalar which does not exist! (id: y)"), 1);
    // The second "x" had priority 9 and would win with 0.1 if it had been stored or had replaced
    // the first.
    EXPECT_FLOAT_EQ(ctl->GetHighestPriorityScalarValue(), 0.5f);
}

TEST_F(TimeScaleTest, GoingAwayLogsEachRequestLeftAndRestoresScaleAndPhysicsStep) {
    ctl->AddTimeScalar("held", 0.5f, 1);
    ctl->AddTimeScalar("impact", 0.2f, 5);
    Frame();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.2f);
    LogCapture log;
    engine::Destroy(&ctl->gameObject());
    Frame();
    // The text is matched in part, so this counts the messages for both requests; the next two
    // checks tell them apart.
    EXPECT_EQ(log.Count(LogLevel::Error, "Time Scaler still active at level end: "), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Time Scaler still active at level end: held"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Time Scaler still active at level end: impact"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(TimeScaleController::instance(), nullptr);
}

}  // namespace
