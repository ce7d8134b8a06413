// The automated player's controller on the engine's fixed frame clock: its queue rules, its fingers and
// hands, the real-touch stop, and its synthetic touches pressing a real button through the input module.
#include <gtest/gtest.h>

#include <set>

#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_play_decision_maker_gameplay.h"
#include "autoplay/auto_player_decision_maker.h"
#include "autoplay/auto_player_runner.h"
#include "core/boot/loading_bar_display.h"
#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_fixture.h"
#include "ui/input/overridable_touch_input_module.h"

namespace sy {

/// A decision maker that counts what the controller tells it and queues one click per decision.
class CountingDecisionMaker : public AutoPlayerDecisionMaker {
  public:
    int inits = 0, decisions = 0, sceneChanges = 0, stops = 0;
    // Tests that queue gestures of their own switch this off, so that a decision cannot add a
    // click and upset their queue counts.
    bool clickOnDecision = true;
    void OnInit() override { ++inits; }
    void OnChangeScene() override { ++sceneChanges; }
    void PerformDecision() override {
        ++decisions;
        // The last argument puts the click in the queue to wait its turn. While it is there the
        // controller takes no further decision, so decisions and clicks alternate.
        if (clickOnDecision) controller()->Click({100.0f, 100.0f}, 0.2f, 0.1f, true);
    }
    void OnControllerStopped() override { ++stops; }
};
// Lets the World scene below name this type in its components list.
SY_REGISTER_COMPONENT(CountingDecisionMaker);

namespace {

using engine::Vector2;
// All waits are counted in frames of this length, so 60 frames are one second of engine time.
constexpr float DT = 1.0f / 60.0f;

// Loads a small World scene holding an input module, a runner and an inactive controller with a
// counting decision maker below it. Tests either go through the runner's delayed start or call
// Start() for an immediate one.
class AutoPlayControllerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The order of this list gives the scene indices: World is second, so index 1 loads it
        // below.
        data().Write("scenes/build.json", R"({"scenes": ["Preloader", "World", "Game"]})");
        data().Write("scenes/Preloader.json", R"({"objects": []})");
        data().Write("scenes/Game.json", R"({"objects": []})");
        // The controller's object starts inactive and is switched on by a start. Its
        // decisionMakers entry refers to the child by the name "Maker", and a delay from 0.1 to
        // 0.1 takes the chance out of the decision times.
        data().Write("scenes/World.json", R"({"objects": [
            {"name": "Events", "components": [{"type": "OverridableTouchInputModule"}, {"type": "EventSystem"}]},
            {"name": "AutoPlayer", "components": [{"type": "AutoPlayerRunner"}], "children": [
                {"name": "AutoPlayController", "active": false, "components": [{"type": "AutoPlayController",
                    "decisionMakers": [{"scene": "World", "decisionMaker": "Maker"}]}],
                 "children": [{"name": "Maker", "components": [{"type": "CountingDecisionMaker",
                    "decisionMakingDelay": {"from": 0.1, "to": 0.1}}]}]}]}]})");
        EngineTest::SetUp();
        // A fixed size keeps the pixel positions used by the tests, such as (400, 300), on the
        // screen.
        engine::Screen::SetSize(800, 600);
        engine::Input::Reset();
        eng().scenes().LoadSceneNow(1);
        runner = engine::FindObjectOfType<AutoPlayerRunner>();
        ASSERT_NE(runner, nullptr);
        controller = runner->controller();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        // IsRunning is static and would otherwise carry over into the next test, as would input
        // still queued.
        AutoPlayController::IsRunning = false;
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    /// Switches the player on at once (the runner waits a second first).
    void Start() {
        // The object is activated before the player starts, and the maker is looked up only after
        // that, as it sits below the inactive object.
        controller->gameObject().SetActive(true);
        controller->StartAutoplayer();
        maker = engine::FindObjectOfType<CountingDecisionMaker>();
        ASSERT_NE(maker, nullptr);
    }
    void Frames(int n) { eng().RunFrames(n, DT); }
    OverridableTouchInputModule* module() { return engine::FindObjectOfType<OverridableTouchInputModule>(); }

    AutoPlayerRunner* runner = nullptr;
    AutoPlayController* controller = nullptr;
    // Null until Start() has run; the test that starts through the runner looks the maker up
    // itself.
    CountingDecisionMaker* maker = nullptr;
};

TEST_F(AutoPlayControllerTest, ItStartsThroughTheRunnerOneSecondLaterAndNotAgainWhileRunning) {
    AutoPlayerRunner::StartAutoPlayer();
    EXPECT_TRUE(controller->gameObject().activeSelf());
    EXPECT_FALSE(AutoPlayController::IsRunning);
    // Half a second is too early for the delayed start; the 40 frames after it bring the total to
    // 70, about 1.17 seconds, which is past it.
    Frames(30);
    EXPECT_FALSE(AutoPlayController::IsRunning);
    Frames(40);
    EXPECT_TRUE(AutoPlayController::IsRunning);
    EXPECT_TRUE(module()->usingOverriddenTouches());
    auto* m = engine::FindObjectOfType<CountingDecisionMaker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->inits, 1);
    // A second start while running changes nothing: no second delayed start, no second init.
    AutoPlayerRunner::StartAutoPlayer();
    // A second and a half is longer than the runner's delay, so a second start would have shown up
    // in the init count by now.
    Frames(90);
    EXPECT_TRUE(AutoPlayController::IsRunning);
    EXPECT_EQ(m->inits, 1);
}

TEST_F(AutoPlayControllerTest, QueuedGesturesRunOneAfterAnotherAndUnqueuedOnesRunBesideTheFirst) {
    Start();
    maker->clickOnDecision = false;
    // Both the delay range and the running countdown are raised to 100 seconds, so no decision
    // falls into the roughly two seconds this test plays.
    maker->decisionMakingDelay = {100.0f, 100.0f};
    controller->timeUntilNextDecision = 100.0f;
    // Two queued clicks: the second has not shown its hand while the first runs.
    EXPECT_EQ(controller->Click({50.0f, 50.0f}, 0.2f, 0.1f, true), 0);
    // The returned number is the gesture's place in the queue, and it is also the finger whose
    // hand is checked below.
    EXPECT_EQ(controller->Click({80.0f, 80.0f}, 0.2f, 0.1f, true), 1);
    Frames(3);
    EXPECT_TRUE(controller->HasHand(0));
    EXPECT_FALSE(controller->HasHand(1));
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 2);
    Frames(30);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 1);
    EXPECT_TRUE(controller->HasHand(1));
    Frames(30);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);

    // Side by side: both hands show in the same frame.
    controller->ClickDrag(true, {10.0f, 10.0f}, {200.0f, 10.0f}, 0.2f, 0.2f, 0.1f);
    // The first drag asks to be queued but finds the queue empty, so it starts at once; the second
    // does not ask to wait and runs beside it.
    controller->ClickDrag(false, {10.0f, 90.0f}, {200.0f, 90.0f}, 0.2f, 0.2f, 0.1f);
    Frames(1);
    EXPECT_TRUE(controller->HasHand(0));
    EXPECT_TRUE(controller->HasHand(1));
    Frames(60);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
}

TEST_F(AutoPlayControllerTest, NoDecisionIsTakenWhileAGestureIsInTheQueueOrWhilePaused) {
    Start();
    int lastDecisions = 0;
    int decisionsWithQueue = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Read before the frame, because a decision queues a click itself: read afterwards, the
        // queue would look busy at every decision.
        const bool busy = controller->GetCoroutineQueueSize() > 0;
        Frames(1);
        if (busy && maker->decisions != lastDecisions) ++decisionsWithQueue;
        lastDecisions = maker->decisions;
    }
    // Guards against an empty pass: without decisions in these ten seconds the next check would
    // hold trivially.
    EXPECT_GT(maker->decisions, 5);
    EXPECT_EQ(decisionsWithQueue, 0);

    const int before = maker->decisions;
    controller->Pause();
    // Two seconds is many times the 0.1 second delay, so an unpaused controller would have decided
    // again.
    Frames(120);
    EXPECT_EQ(maker->decisions, before);
    controller->Resume();
    Frames(120);
    EXPECT_GT(maker->decisions, before);
}

TEST_F(AutoPlayControllerTest, ARealTouchStopsEverythingAndHidesTheHands) {
    Start();
    controller->ClickDrag(false, {10.0f, 10.0f}, {300.0f, 300.0f}, 0.5f, 0.5f, 0.1f);
    controller->ClickDrag(false, {20.0f, 10.0f}, {300.0f, 200.0f}, 0.5f, 0.5f, 0.1f);
    Frames(2);
    ASSERT_TRUE(controller->HasHand(0));
    ASSERT_TRUE(controller->HasHand(1));
    // The press enters through the engine's own input, not through the overridden touches, which
    // is what makes it count as real.
    engine::Input::QueueMouseButton(0, true, {400.0f, 300.0f});
    Frames(1);
    EXPECT_FALSE(AutoPlayController::IsRunning);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
    EXPECT_FALSE(controller->HasHand(0));
    EXPECT_FALSE(controller->HasHand(1));
    EXPECT_FALSE(controller->gameObject().activeSelf());
    EXPECT_EQ(maker->stops, 1);
    EXPECT_FALSE(module()->usingOverriddenTouches());
    // Off until started again: more frames decide nothing.
    const int decisions = maker->decisions;
    // The button is released so that the player is seen to stay off by itself, not because a press
    // is still held.
    engine::Input::QueueMouseButton(0, false, {400.0f, 300.0f});
    Frames(120);
    EXPECT_EQ(maker->decisions, decisions);
}

TEST_F(AutoPlayControllerTest, TheHandOfFingerZeroStaysAfterAClickAndOtherFingersHandsGo) {
    Start();
    maker->clickOnDecision = false;
    controller->timeUntilNextDecision = 100.0f;
    controller->Click({50.0f, 60.0f}, 0.2f, 0.1f, true);
    // Not queued, so it runs beside the first click and takes finger 1, whose hand must vanish at
    // the end.
    controller->Click({90.0f, 60.0f}, 0.2f, 0.1f, false);
    Frames(60);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
    EXPECT_TRUE(controller->HasHand(0));
    EXPECT_FALSE(controller->HasHand(1));
    EXPECT_FLOAT_EQ(controller->HandPosition(0).x, 50.0f);
    EXPECT_FLOAT_EQ(controller->HandPosition(0).y, 60.0f);
}

TEST_F(AutoPlayControllerTest, GesturesBeyondTheTenFingersWaitForAFreeFinger) {
    Start();
    maker->clickOnDecision = false;
    controller->timeUntilNextDecision = 100.0f;
    // Twelve drags side by side: the queue gives ids 0 to 11, but only ten hands exist.
    for (int i = 0; i < 12; ++i)
        controller->ClickDrag(false, {10.0f * static_cast<float>(i), 10.0f},
                              {10.0f * static_cast<float>(i), 200.0f}, 0.1f + 0.1f * static_cast<float>(i),
                              0.2f, 0.1f);
    // The varying drag time runs from 0.1 for the first to 1.2 for the twelfth, so fingers come
    // free one after another.
    Frames(1);
    int hands = 0;
    for (int f = 0; f < AutoPlayController::MAX_FINGERS; ++f)
        hands += controller->HasHand(f) ? 1 : 0;
    EXPECT_EQ(hands, 10);
    // The two drags without a finger still count as part of the queue.
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 12);
    // Once the quickest drags have ended, the two waiting ones take their fingers and finish too.
    Frames(400);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);

    // A pinch appended behind nine running drags would need fingers 9 and 10: it waits for two free ones.
    for (int i = 0; i < 9; ++i)
        controller->ClickDrag(false, {10.0f, 10.0f}, {20.0f, 20.0f}, 0.5f, 0.5f, 0.1f);
    controller->Pinch({300.0f, 300.0f}, 50.0f, 100.0f, 0.3f, 0.0f, 0.0f, false);
    // An empty queue at the end shows that the pinch did get its two fingers and was not left
    // waiting forever.
    Frames(400);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
}

TEST_F(AutoPlayControllerTest, ASyntheticClickPressesARealButtonThroughTheInputModule) {
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject& go = engine::GameObject::Create("Button", &canvasObject.transform());
    go.layer = engine::ui::UI_LAYER;
    auto& rect = engine::ui::RectTransform::Of(go);
    // With anchors and pivot at zero the position is the button's lower left corner. It covers 100
    // to 180 across and 100 to 140 up, so the click at (140, 120) hits its middle and the one at
    // (400, 400) misses.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({100.0f, 100.0f});
    rect.SetSizeDelta({80.0f, 40.0f});
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& button = go.AddComponent<engine::ui::Button>();
    button.targetGraphic = &image;
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    // Brings the layout up to date before any click is aimed at the button.
    engine::ui::Canvas::ForceUpdateCanvases();
    Start();
    maker->clickOnDecision = false;
    controller->timeUntilNextDecision = 100.0f;
    Frames(2);
    controller->Click({140.0f, 120.0f}, 0.2f, 0.1f, true);
    Frames(40);
    EXPECT_EQ(clicks, 1);
    // A click beside it does not press it.
    controller->Click({400.0f, 400.0f}, 0.2f, 0.1f, true);
    Frames(40);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutoPlayControllerTest, LeavingTheSceneClearsTheQueueAndTellsTheDecisionMaker) {
    Start();
    maker->clickOnDecision = false;
    controller->Click({50.0f, 50.0f}, 0.5f, 0.1f, true);
    ASSERT_EQ(controller->GetCoroutineQueueSize(), 1);
    // The event is raised by hand without loading a scene, and no frame runs before the checks, so
    // the clearing must happen inside the call.
    LoadingBarDisplay::OnPreLoadScene.Invoke(Scenes::Game);
    EXPECT_EQ(controller->GetCoroutineQueueSize(), 0);
    EXPECT_EQ(maker->sceneChanges, 1);
}

TEST_F(AutoPlayControllerTest, ARandomDragStartsOneToFourDragsOnDifferentFingersInTheSameFrame) {
    Start();
    maker->clickOnDecision = false;
    controller->timeUntilNextDecision = 100.0f;
    // This maker is not in the scene's decisionMakers list, so it is given the controller by Init
    // and RandomDrag is called directly.
    auto& gameplay = engine::GameObject::Create("Gameplay").AddComponent<AutoPlayDecisionMakerGameplay>();
    gameplay.Init(*controller);
    std::set<int> counts;
    for (int round = 0; round < 24; ++round) {
        gameplay.RandomDrag();
        // Each round begins with an empty queue, so its size right after the call is the number of
        // drags just started.
        const int n = controller->GetCoroutineQueueSize();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, gameplay.randomDraggingMaxSimulatenous);
        counts.insert(n);
        Frames(1);
        int hands = 0;
        for (int f = 0; f < AutoPlayController::MAX_FINGERS; ++f)
            hands += controller->HasHand(f) ? 1 : 0;
        // One frame later every drag must show its own hand. The hand finger 0 may keep from an
        // earlier round adds nothing, because a new drag uses that finger again.
        EXPECT_EQ(hands, std::max(n, controller->HasHand(0) ? 1 : 0)) << "round " << round;
        Frames(120);
        ASSERT_EQ(controller->GetCoroutineQueueSize(), 0);
    }
    // At least three different counts must appear over the 24 rounds, so the number of drags
    // really varies.
    EXPECT_GT(counts.size(), 2u);
}

}  // namespace
}  // namespace sy
