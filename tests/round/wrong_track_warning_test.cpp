// The wrong-track warning: the rule over its cases, then real trains on two parallel tracks (with and
// without a baked graph to connect by): the round's pace while warning, several warning trains, the
// pointing hand that repeats, and the pace given back when the train goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "round/feedback/warnings/pointing_hand.h"
#include "round/feedback/warnings/train_warn_wrong_track.h"
#include "round/spawning/game_pace.h"
#include "track/connections/track_connection_spline.h"
#include "track/graph/connection_graph.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train_fixture.h"

namespace {

using sy::Heading;
using sy::TrainWarnWrongTrack;
using Situation = TrainWarnWrongTrack::Situation;

TEST(WrongTrackWarningRule, WarnsOnlyAMovingTrainNearItsWrongExitThatCanStillBeTurned) {
    const sy::ComponentTrainWarnWrongTrack data;  // 200 units
    const Situation warn{1.0f, false, 150.0f, true, false, true};
    struct Case {
        const char* what;
        Situation s;
        bool expected;
    } cases[] = {
        {"all tests pass", warn, true},
        {"stopped", {0.0f, false, 150.0f, true, false, true}, false},
        {"barely moving (0.01 is not moving)", {0.01f, false, 150.0f, true, false, true}, false},
        {"already on its target track", {1.0f, true, 150.0f, true, false, true}, false},
        {"exactly at the warning distance", {1.0f, false, 200.0f, true, false, true}, true},
        {"farther than the warning distance", {1.0f, false, 200.5f, true, false, true}, false},
        {"no best exit", {1.0f, false, 150.0f, false, false, true}, false},
        {"heading for its best exit", {1.0f, false, 150.0f, true, true, true}, false},
        {"past saving: no connection fits", {1.0f, false, 150.0f, true, false, false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrainWarnWrongTrack::ShouldWarn(data, c.s), c.expected) << c.what;
}

class WrongTrackWarningTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        // Track A (gates "1" and "2") and, 40 below it, track B (gates "3" and "4"); 300 long.
        world = &TwoTracks(300.0f, 40.0f);
        a = &TrackAt(*world, 0);
    }
    void TearDown() override {
        for (const auto& [key, value] : std::map<std::string, float>(sy::GamePace::instance().timeScalers()))
            sy::GamePace::Unscale(key);
        TrainTest::TearDown();
    }
    void BakeGraph() {
        sy::ConnectionGraph& g = world->gameObject().AddComponent<sy::ConnectionGraph>();
        g.nodeSpacing = 30.0f;
        g.trackConnection = &sy::TrackConnectionSpline::CreateTemplate("Connection", 4);
        g.BuildTrackGraph(1);
        eng().Frame(1.0 / 60.0);
    }
    std::shared_ptr<sy::ComponentTrainWarnWrongTrack> Data(bool hand = true) {
        auto d = std::make_shared<sy::ComponentTrainWarnWrongTrack>();
        d->name = "Warn";
        if (hand) d->handyHintPrefab = "trains/effects/pointing_hand";
        return d;
    }
    /// A moving train on track A, heading right, for exit `destination`.
    sy::Train& Moving(const char* destination) {
        sy::Train& t = Spawn(Definition(2), *a, Heading::Right, destination);
        t.engine()->StartEngine();
        return t;
    }
    /// The component stays readable after its train has gone (it leaves at the train's end).
    TrainWarnWrongTrack* Warn(sy::Train& t, bool hand = true) {
        auto* w = static_cast<TrainWarnWrongTrack*>(t.AddTrainComponent(Data(hand)));
        if (w) kept.push_back(w->shared_from_this());
        return w;
    }
    /// Steps until the warning is on (or `frames` have passed).
    bool StepUntilWarning(TrainWarnWrongTrack& w, int frames = 1200) {
        for (int i = 0; i < frames && !w.isWarning; ++i)
            Step();
        return w.isWarning;
    }
    static float Pace() { return sy::GamePace::TimeScale(); }

    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    std::vector<std::shared_ptr<sy::TrainComponent>> kept;
};

TEST_F(WrongTrackWarningTest, AWrongCourseSlowsTheRoundAndShowsTheHandUntilItIsPastSaving) {
    BakeGraph();
    sy::Train& t = Moving("4");
    TrainWarnWrongTrack* w = Warn(t);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pacingName, "TrainWarnWrongTrack_" + std::to_string(t.gameObject().GetInstanceID()));
    EXPECT_FALSE(w->handyHint.IsAlive()) << "the hand is made at the train's first hint";
    ASSERT_TRUE(StepUntilWarning(*w)) << "a train bound for 4 runs to exit 2";
    ASSERT_TRUE(w->handyHint.IsAlive());
    EXPECT_LE(t.GetDistanceToCurrentExit(), 200.0f);
    EXPECT_FLOAT_EQ(Pace(), 0.2f);
    EXPECT_TRUE(w->handyHint.Get()->isShowing());
    // The hand ends beyond the right exit's gate, along its track.
    engine::Vector3 to;
    ASSERT_TRUE(w->HintTarget(to));
    EXPECT_NEAR(to.z, -40.0f, 0.5f);
    // The warning ends once no connection to track B fits any more; the pace comes back.
    for (int i = 0; i < 6000 && w->isWarning; ++i)
        Step();
    EXPECT_FALSE(w->isWarning);
    EXPECT_FLOAT_EQ(Pace(), 1.0f);
    EXPECT_FALSE(w->handyHint.Get()->isShowing());
}

TEST_F(WrongTrackWarningTest, NoWarningWithoutAWayToTheRightExitOnTheRightCourseOrStopped) {
    struct Case {
        const char* what;
        bool graph;
        const char* destination;
        bool start;
    } cases[] = {
        {"no graph: nothing can be connected", false, "4", true},
        {"its route leads to its exit", true, "2", true},
        {"stopped on a wrong course", true, "4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.graph && !world->gameObject().GetComponent<sy::ConnectionGraph>()) BakeGraph();
        sy::Train& t = Spawn(Definition(2), *a, Heading::Right, c.destination);
        if (c.start) {
            t.engine()->StartEngine();
        } else {
            t.engine()->StopEngineImmediately();
        }
        TrainWarnWrongTrack* w = Warn(t, false);
        EXPECT_FALSE(StepUntilWarning(*w, 900));
        EXPECT_FLOAT_EQ(Pace(), 1.0f);
    }
}

TEST_F(WrongTrackWarningTest, TwoWarningTrainsMultiplyTheirPaceAndEachGivesItsShareBack) {
    BakeGraph();
    sy::Train& first = Moving("4");
    TrainWarnWrongTrack* w1 = Warn(first, false);
    ASSERT_TRUE(StepUntilWarning(*w1));
    // A second warning at the same time, by the same rule on the same kind of train.
    sy::Train& second = Moving("3");
    TrainWarnWrongTrack* w2 = Warn(second, false);
    w2->isWarning = true;
    w2->StartWarning();
    EXPECT_NEAR(Pace(), 0.04f, 1e-5f);
    // The first train goes (a crash, say) while warning: its share of the pace goes with it.
    w1->RemoveFromTrain();
    EXPECT_NEAR(Pace(), 0.2f, 1e-5f);
    w2->RemoveFromTrain();
    EXPECT_FLOAT_EQ(Pace(), 1.0f);
}

TEST_F(WrongTrackWarningTest, TheHandRepeatsWhileTheWarningLasts) {
    BakeGraph();
    sy::Train& t = Moving("4");
    TrainWarnWrongTrack* w = Warn(t);
    ASSERT_TRUE(StepUntilWarning(*w));
    const engine::Ref<sy::PointingHand> handRef = w->handyHint;
    sy::PointingHand& hand = *handRef.Get();
    int finished = 0;
    auto s = hand.OnHandyHintFinished.Subscribe([&] { ++finished; });
    hand.Advance(10.0f);  // well past one whole gesture
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hand.isShowing());
    eng().Frame(1.0 / 60.0);  // the restart runs on the shared runner
    eng().Frame(1.0 / 60.0);
    EXPECT_TRUE(hand.isShowing()) << "the hint started again";
    w->RemoveFromTrain();
    EXPECT_FLOAT_EQ(Pace(), 1.0f);
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(handRef.IsAlive()) << "the train's own hand goes with the component";
}

}  // namespace
