// The train camera follows the chosen train and passes on to the first live one when it goes; the night
// switch turns its objects one by one after delays that add up to its range, and a turn back stops a
// switch still running.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "core/time/time_scale_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "extras_round.h"
#include "round/assembly/round_context.h"
#include "round/camera/look_at_train.h"
#include "round/night/enable_game_objects_at_nighttime.h"
#include "round/night/round_time_of_day.h"
#include "trains/carriage/carriage.h"

namespace {

class TrainCameraTest : public extras_testing::ExtrasRoundTest {};

TEST_F(TrainCameraTest, TheThirdTrainIsFollowedAndTheFirstLiveOneTakesOver) {
    engine::GameObject& go = engine::GameObject::Create("Rig");
    go.transform().SetPosition({0.0f, 300.0f, -300.0f});
    auto& rig = go.AddComponent<sy::LookAtTrain>();
    rig.pickATrain = 2;
    rig.followTrain = sy::LookAtTrain::Follow::FIXED_OFFSET;
    rig.timeScale = 0.5f;
    StartRound();
    sy::Train& first = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    sy::Train& second = Spawn("trains/basic", "Lower", sy::Heading::Left, "3");
    EXPECT_EQ(rig.target.Get(), nullptr) << "earlier trains are ignored";
    sy::Train& third = Spawn("trains/basic", "Lower", sy::Heading::Right, "1");
    ASSERT_EQ(rig.followingTrain.Get(), &third);
    EXPECT_EQ(rig.target.Get(), &third.Locomotive()->transform());
    RunFor(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    const engine::Vector3 expected = third.Locomotive()->transform().position() + rig.followOffset;
    EXPECT_LT(glm::distance(go.transform().position(), expected), 2.0f) << "it moves with the train";
    // It turns towards a point ahead of the train, moved like the rig (a fixed offset moves both alike).
    const engine::Vector3 look = third.trackHistory().GetPositionInFront(rig.lookInFrontOfTrainDistance) +
                                 rig.TransformOffset(rig.lookAtOffset);
    EXPECT_GT(glm::dot(go.transform().forward(), glm::normalize(look - go.transform().position())), 0.99f);
    third.DestroyTrain();
    RunFor(0.1);
    EXPECT_EQ(rig.followingTrain.Get(), &first) << "the first live train of the list, not a random one";
    (void)second;
    go.SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "disabling puts the time scale back";
}

TEST_F(TrainCameraTest, ACrashSlowMotionWinsWhileItRunsAndTheRigsPaceReturnsAfter) {
    engine::GameObject& go = engine::GameObject::Create("Rig");
    auto& rig = go.AddComponent<sy::LookAtTrain>();
    rig.timeScale = 0.75f;
    StartRound();
    Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    RunFor(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    // The crash slow motion asks the same controller, at the priority the round's crash effect uses.
    sy::TimeScaleController& controller = sy::TimeScaleController::FindOrCreate();
    controller.AddTimeScalar("crash", 0.3f, 1);
    for (int frame = 0; frame < 20; ++frame) {
        RunFor(extras_testing::FRAME);
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f) << "frame " << frame;
    }
    controller.RemoveTimeScalar("crash");
    RunFor(0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    go.SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(rig.IsRequestingTimeScale());
}

TEST_F(TrainCameraTest, SwitchDelaysAddUpToTheRangeInPairsRoundTheirShare) {
    for (int n : {1, 2, 3, 5}) {
        const std::vector<float> delays = sy::EnableGameObjectsAtNighttime::SwitchDelays(4.0f, n);
        ASSERT_EQ(static_cast<int>(delays.size()), n);
        EXPECT_NEAR(std::accumulate(delays.begin(), delays.end(), 0.0f), 4.0f, 1e-4) << n;
        for (float d : delays)
            EXPECT_GE(d, 0.0f);
    }
    // Three objects: a single 4/3 and a pair that sums to 8/3.
    const std::vector<float> three = sy::EnableGameObjectsAtNighttime::SwitchDelays(4.0f, 3);
    EXPECT_TRUE(
        std::any_of(three.begin(), three.end(), [](float d) { return std::abs(d - 4.0f / 3.0f) < 1e-4; }));
}

/// A sun the test turns.
class TestSun : public sy::RoundTimeOfDay {
  public:
    bool isNightTime() const override { return night; }
    bool night = false;
};

class NightObjectsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sun = std::make_unique<TestSun>();
        engine::GameObject& root = engine::GameObject::Create("Lamps");
        context = &sy::RoundContext::On(root);
        context->SetTimeOfDay(sun.get());
        for (const char* name : {"Day A", "Day B", "Night A"})
            objects.push_back(&engine::GameObject::Create(name, &root.transform()));
        lamps = &root.AddComponent<sy::EnableGameObjectsAtNighttime>();
        lamps->randomDelay = sy::FloatRange(2.0f, 6.0f);
        lamps->dayObjects = {objects[0], objects[1]};
        lamps->nightObjects = {objects[2]};
        eng().Frame(extras_testing::FRAME);
    }
    void TearDown() override {
        context->SetTimeOfDay(nullptr);
        sun.reset();
        EngineTest::TearDown();
    }
    /// Day A, Day B, Night A: shown or not.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const engine::GameObject* go : objects)
            out.push_back(go->activeSelf());
        return out;
    }
    /// Runs frames for `seconds`, noting the time of every change from the start of the run.
    std::vector<double> RunNotingChanges(double seconds) {
        std::vector<double> times;
        std::vector<bool> last = Shown();
        for (int i = 1; i <= static_cast<int>(seconds / extras_testing::FRAME); ++i) {
            eng().Frame(extras_testing::FRAME);
            if (Shown() != last) times.push_back(i * extras_testing::FRAME);
            last = Shown();
        }
        return times;
    }

    std::unique_ptr<TestSun> sun;
    sy::RoundContext* context = nullptr;
    std::vector<engine::GameObject*> objects;
    sy::EnableGameObjectsAtNighttime* lamps = nullptr;
};

TEST_F(NightObjectsTest, NightfallSwitchesOneObjectAtATimeAfterTheRangesStart) {
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "day at the start";
    sun->night = true;
    const std::vector<double> changes = RunNotingChanges(7.0);
    ASSERT_EQ(changes.size(), 3u) << "one object at a time";
    EXPECT_GE(changes.front(), 2.0);
    // 2 s, then delays that add up to the 4 s of the range.
    EXPECT_NEAR(changes.back(), 6.0, 0.1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(NightObjectsTest, DayReturningMidwayStopsTheSwitchAndReversesOverAllObjects) {
    sun->night = true;
    RunNotingChanges(3.0);
    sun->night = false;
    const std::vector<double> changes = RunNotingChanges(7.0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_LE(changes.size(), 3u);
    EXPECT_FALSE(lamps->wasNight);
}

TEST_F(NightObjectsTest, WithoutASunTheLevelsSettingDecides) {
    context->SetTimeOfDay(nullptr);
    sun.reset();
    EXPECT_FALSE(sy::RoundTimeOfDay::IsNight(context)) << "no level: day";
}

}  // namespace
