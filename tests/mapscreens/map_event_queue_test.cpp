// The map's event queue on a fake frame clock: runners asked in their order, one shown at a time, the
// next one asked a frame after the shown one finished, and requests made while the queue runs kept for
// the next run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "mapscreens/states/i_state_runner.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/map_state_events.h"
#include "support/engine_fixture.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::SimpleState;
using sy::StateManager;

// Answers the queue from plain fields: a test flips the ready flag to make the condition hold or
// stop holding, then reads back how often the runner was shown and cleaned up. Nothing here lowers
// ready after a showing, so a runner left ready would be shown again in the next run.
class TestRunner : public sy::IStateRunner {
  public:
    bool ready = false;
    int shown = 0;
    int cleanups = 0;
    std::function<void()> onShow;
    // Called at the start of each ShouldShow, so a test can change the state of things in the
    // middle of a queue run.
    std::function<void()> onAsk;

    bool ShouldShow() override {
        // The hook comes before the flag is read, so a change it makes to this runner's own flag
        // counts in the same answer.
        if (onAsk) onAsk();
        return ready;
    }
    void Init() override {}
    void Show() override {
        ++shown;
        if (onShow) onShow();
    }
    void Cleanup() override { ++cleanups; }
};

// Builds a small state tree, Root over Map over the two runners, with the map as the shown state.
// Tests drive it by setting flags, signalling readiness and stepping frames, then read the top
// state's name and the controller's active runner.
class MapEventQueueTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        rootObject.AddComponent<SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        map = &mapObject.AddComponent<SimpleState>();
        tutorial = &Runner("Tutorial", mapObject);
        reward = &Runner("Reward", mapObject);
        events = &mapObject.AddComponent<sy::MapStateEvents>();
        controller = &mapObject.AddComponent<sy::MapStateEventController>();
        // The order of asking: the tutorial comes before the reward whenever both are ready.
        controller->stateOrdering = {tutorial, reward};
        manager = &rootObject.AddComponent<StateManager>();
        manager->ShowState(*map);
        Frame();  // the controller starts and asks for its first run
    }
    // The object's name matters: it is what Top() returns once this runner's state is on top.
    TestRunner& Runner(const char* name, engine::GameObject& parent) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
        go.AddComponent<SimpleState>();
        return go.AddComponent<TestRunner>();
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    std::string Top() const { return manager->GetTopState()->name(); }

    // Plain pointers to components that live on their game objects; SetUp fills them anew for each
    // test.
    SimpleState* map = nullptr;
    TestRunner *tutorial = nullptr, *reward = nullptr;
    sy::MapStateEvents* events = nullptr;
    sy::MapStateEventController* controller = nullptr;
    StateManager* manager = nullptr;
};

// Only the tutorial signals. The reward is ready too but never signals, so it is shown only
// because the finish of the first runner leads to another run.
TEST_F(MapEventQueueTest, TwoReadyRunnersAreShownOneAfterTheOtherInTheirOrder) {
    tutorial->ready = reward->ready = true;
    tutorial->SignalReadiness();
    Frame();
    EXPECT_EQ(Top(), "Tutorial");
    EXPECT_EQ(controller->activeState(), tutorial);
    Frame(5);
    EXPECT_EQ(reward->shown, 0) << "one at a time";
    // Lowered before the pop: the tutorial is first in the order and would otherwise be picked
    // again ahead of the reward.
    tutorial->ready = false;
    manager->PopState();
    EXPECT_EQ(controller->activeState(), nullptr);
    EXPECT_EQ(Top(), "Map");
    Frame();  // the map regained the focus and the finish asks again a frame later
    EXPECT_EQ(Top(), "Reward");
    EXPECT_EQ(reward->shown, 1);
}

// The reward was ready when the first run began but not when the tutorial finished. A condition is
// read when a run asks, not remembered from an earlier one.
TEST_F(MapEventQueueTest, ARunnerWhoseConditionStoppedHoldingIsNotShown) {
    tutorial->ready = reward->ready = true;
    tutorial->SignalReadiness();
    Frame();
    tutorial->ready = reward->ready = false;
    manager->PopState();
    Frame(3);
    EXPECT_EQ(Top(), "Map");
    EXPECT_EQ(reward->shown, 0);
}

// The runner's own signal depends on its condition: with ready still false, no run is requested
// and the controller stays waiting.
TEST_F(MapEventQueueTest, ReadinessWithoutTheConditionAsksForNoRun) {
    reward->SignalReadiness();
    EXPECT_FALSE(controller->processQueue());
    EXPECT_TRUE(controller->IsFocusedAndWaiting());
}

// First frame: the reward answers false, then the tutorial's hook makes it ready and the tutorial
// answers false. Second frame: the reward answers true and is shown.
TEST_F(MapEventQueueTest, ARunnerReadyWhileTheQueueRunsIsShownInTheNextRun) {
    // Asking the tutorial (after the reward) makes the reward ready: the run that asked has already
    // passed the reward, and its request is kept for the next frame's run.
    controller->stateOrdering = {reward, tutorial};
    tutorial->onAsk = [this] {
        tutorial->onAsk = nullptr;
        reward->ready = true;
        reward->SignalReadiness();
    };
    // Signalled on the controller itself, which requests a run although neither runner is ready
    // yet.
    controller->SignalReadiness();
    Frame();
    EXPECT_EQ(reward->shown, 0);
    EXPECT_TRUE(controller->processQueue());
    Frame();
    EXPECT_EQ(reward->shown, 1);
    EXPECT_EQ(Top(), "Reward");
}

// The reward's state stays on the stack while its turn ends, so the tutorial opens above it
// instead of above the map. The tutorial never signals; the finish alone brings the next run.
TEST_F(MapEventQueueTest, FinishingWithoutPoppingLetsTheNextRunnerShowOnTop) {
    reward->ready = true;
    reward->SignalReadiness();
    Frame();
    ASSERT_EQ(Top(), "Reward");
    reward->ready = false;
    tutorial->ready = true;
    reward->FinishWithoutPoppingState();
    EXPECT_EQ(controller->activeState(), nullptr);
    Frame(2);
    EXPECT_EQ(tutorial->shown, 1);
    EXPECT_EQ(Top(), "Tutorial");
}

// The state is pushed straight through the manager, without the runner's Show, so the controller
// must not take it for a running event and the shown count stays at 0.
TEST_F(MapEventQueueTest, AStatePushedByOtherMeansIsNoActiveRunner) {
    manager->ShowState(*reward->state());
    EXPECT_EQ(controller->activeState(), nullptr);
    manager->PopState();
    Frame(2);
    EXPECT_EQ(Top(), "Map");
    EXPECT_EQ(reward->shown, 0);
}

TEST_F(MapEventQueueTest, TheMapStatesFocusIsPublished) {
    int gained = 0, lost = 0;
    // Subscribed after SetUp has shown the map, so that first gain is not counted. Covering and
    // uncovering the map then gives one loss and one gain, with no frame stepped.
    engine::Subscription g = sy::MapStateEvents::OnMapStateGainedFocus.Subscribe([&] { ++gained; });
    engine::Subscription l = sy::MapStateEvents::OnMapStateLostFocus.Subscribe([&] { ++lost; });
    manager->ShowState(*tutorial->state());
    manager->PopState();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
}

// Neither runner was ever shown, yet each is cleaned up exactly once, within the destroying call
// itself.
TEST_F(MapEventQueueTest, DestroyingTheControllerCleansEveryRunnerUp) {
    engine::DestroyImmediate(controller);
    EXPECT_EQ(tutorial->cleanups, 1);
    EXPECT_EQ(reward->cleanups, 1);
}

}  // namespace
