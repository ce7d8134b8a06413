// The wreck cleaner: carriages float up, fly off and go back to their pool, the dropped stars are
// collected between; with no float time the float is skipped.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "round/stars/star_power_controller.h"
#include "roundscreens/postgame/crashed_carriage_animated_cleaner.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"

namespace {

class Host : public engine::Behaviour {
  public:
    sy::CrashedCarriageAnimatedCleaner cleaner;
};

class CleanerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &engine::GameObject::Create("Host").AddComponent<Host>();
    }
    sy::Carriage& MakeCarriage(float y) {
        engine::GameObject& go = engine::GameObject::Create("Carriage");
        go.transform().SetPosition({5.0f, y, 2.0f});
        sy::Carriage& c = go.AddComponent<sy::Carriage>();
        c.collisionEnabled = true;
        return c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng().Frame(1.0 / 60);
    }
    Host* host = nullptr;
};

TEST_F(CleanerTest, CarriagesFloatUpFlyOffAndPopOnceEach) {
    sy::Carriage& a = MakeCarriage(0.0f);
    sy::Carriage& b = MakeCarriage(1.0f);
    int popped = 0;
    host->cleaner.onCarriagePopped = [&](engine::Transform&) { ++popped; };
    const engine::RoutineHandle run =
        engine::StartRoutine(*host, host->cleaner.CleanUpCarriageCoroutine({&a, &b}, nullptr));
    EXPECT_FALSE(a.collisionEnabled);
    EXPECT_FALSE(b.collisionEnabled);
    Frames(62);  // the float: at most 0.4 s of delay and 0.6 s of rise
    EXPECT_NEAR(a.transform().position().y, 70.0f, 0.5f);
    EXPECT_NEAR(b.transform().position().x, 5.0f, 0.01f) << "straight up";
    EXPECT_EQ(popped, 0);
    Frames(40);  // the fly-off: at most 0.1 s of delay and 0.5 s of flight
    EXPECT_EQ(popped, 2);
    EXPECT_FALSE(engine::RoutineScheduler::Current()->IsRunning(run));
}

TEST_F(CleanerTest, WithoutFloatTimeTheFloatIsSkippedAndAnEmptyListOnlyCollectsStars) {
    host->cleaner.carFloatDuration = 0.0f;
    host->cleaner.carFloatDelay = 0.0f;
    sy::Carriage& a = MakeCarriage(3.0f);
    engine::StartRoutine(*host, host->cleaner.CleanUpCarriageCoroutine({&a}, nullptr));
    Frames(20);
    EXPECT_GT(a.transform().localPosition.x, 5.0f) << "already flying off";
    EXPECT_LT(a.transform().position().y, 70.0f) << "without rising first";

    const std::vector<sy::TrainStarObject*> none;
    const engine::RoutineHandle empty =
        engine::StartRoutine(*host, host->cleaner.CleanUpCarriageCoroutine({}, &none));
    Frames(3);
    EXPECT_FALSE(engine::RoutineScheduler::Current()->IsRunning(empty));
}

}  // namespace
