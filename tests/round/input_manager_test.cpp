// Routing of the round's touches: pointer phases from the ground, captured fingers, touchable colliders,
// default receivers by layer, cancels, and the level's hand-over of a touch to the train it lands near.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "input_manager_test_scene.h"
#include "round/input/input_collider.h"
#include "round/input/level_game_input.h"
#include "round/level/level_controller_utils.h"
#include "support/engine_fixture.h"
#include "track/world/level_world.h"

using namespace input_test;
using engine::TouchPhase;
using Log = std::vector<std::string>;

namespace {

// Builds a new touch scene for each test. Receivers made by scene.Handler write entries such as
// "ground.Began(0)", with label, phase and finger, to the shared log, so the order of calls across
// several receivers can be compared.
class InputManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene.Build();
    }
    void TearDown() override {
        // The input state is static, so a finger still down at the end of a test would otherwise
        // carry over into the next one.
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    void Frame() { eng().Frame(FRAME); }
    // Sends one phase and runs one frame. For two fingers in the same frame, call Finger for each
    // and then Frame once.
    void Touch(int id, TouchPhase phase, engine::Vector2 at) {
        Finger(id, phase, at);
        Frame();
    }
    // Empties the log while returning it, so a later call gives just what was heard since.
    Log Take() { return std::exchange(log, {}); }

    TouchScene scene;
    Log log;
};

TEST_F(InputManagerTest, TapOnGroundGoesToTheDefaultReceiverOfTheGroundLayer) {
    auto& ground = scene.Handler(log, "ground", false);
    scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
    Touch(0, TouchPhase::Began, scene.OnGround(5, 5));
    Touch(0, TouchPhase::Ended, scene.OnGround(5, 5));
    // The lift is one ended phase (not one each for the pointer up and the click).
    EXPECT_EQ(Take(), (Log{"ground.Began(0)", "ground.Ended(0)"}));
}

TEST_F(InputManagerTest, GameTouchCarriesTheGroundPointAndTheCameraRay) {
    struct Probe : LogHandler {
        sy::GameTouch seen;
        // Copies the touch, because it arrives by reference and the test reads it after the frame
        // has ended.
        void TouchBegan(const sy::GameTouch& t) override { seen = t; }
    };
    auto& probe = engine::GameObject::Create("probe").AddComponent<Probe>();
    scene.manager->SetDefaultHandler(&probe, engine::LayerMask::FromLayer(GROUND_LAYER));
    Touch(3, TouchPhase::Began, scene.OnGround(20, -10));
    EXPECT_EQ(probe.seen.fingerId, 3);
    // The point went from ground to screen and back, so it is compared with a small tolerance.
    EXPECT_NEAR(probe.seen.worldPos.x, 20.0f, 0.05f);
    EXPECT_NEAR(probe.seen.worldPos.y, -10.0f, 0.05f);
    EXPECT_NEAR(probe.seen.ray.origin.z, -500.0f, 1.0f);
    EXPECT_GT(probe.seen.ray.direction.z, 0.9f);
}

TEST_F(InputManagerTest, ACapturedFingerKeepsItsReceiverThroughADragAndIsFreedWhenItEnds) {
    // The true makes this receiver claim the finger on touch-down. With false the finger stays
    // free and later phases are routed anew.
    auto& grabber = scene.Handler(log, "grabber", true);
    scene.manager->SetDefaultHandler(&grabber, engine::LayerMask::FromLayer(GROUND_LAYER));
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_NE(scene.manager->CapturedHandler(0), nullptr);
    Touch(0, TouchPhase::Moved, scene.OnGround(30, 0));  // past the drag threshold: begin drag and drag
    Touch(0, TouchPhase::Ended, scene.OnGround(30, 0));
    // The lift ends the captured receiver once and frees the finger; the end of the drag adds no phase.
    EXPECT_EQ(Take(), (Log{"grabber.Began(0)", "grabber.Moved(0)", "grabber.Moved(0)", "grabber.Ended(0)"}));
    EXPECT_EQ(scene.manager->CapturedCount(), 0u);
}

TEST_F(InputManagerTest, TouchesThatMissTheGroundMakeNoPointerEvents) {
    auto& ground = scene.Handler(log, "ground", false);
    scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
    Touch(0, TouchPhase::Began, {1.0f, 1.0f});  // the screen corner is beyond the ground box
    Touch(0, TouchPhase::Ended, {1.0f, 1.0f});
    EXPECT_TRUE(Take().empty());
    // A point that misses the ground comes back as the zero vector, so a caller gets a value here
    // and no failure.
    EXPECT_EQ(scene.manager->ScreenPositionToWorldPosition({1.0f, 1.0f}), engine::Vector3(0.0f));
}

TEST_F(InputManagerTest, AHitLayerWithoutDefaultReceiverDropsThePhase) {
    scene.manager->inGameInputLayer = engine::LayerMask::FromLayer(BUTTON_LAYER);
    scene.Box("plain box", BUTTON_LAYER, 0, 0);
    auto& ground = scene.Handler(log, "ground", false);
    scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
    // The box is hit, but it has no touchable component and its layer has no receiver. The phase
    // ends there and does not fall through to the receiver of the ground layer.
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_TRUE(Take().empty());
}

// One way to end a press: the x at which the finger finishes, its last phase, and the event
// expected after "press". The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct ColliderCase {
    const char* name;
    float releaseX;
    TouchPhase end;
    const char* heard;
};

class InputColliderRelease : public InputManagerTest, public ::testing::WithParamInterface<ColliderCase> {};

TEST_P(InputColliderRelease, RaisesReleaseOnlyWithinTheClickDistance) {
    scene.manager->inGameInputLayer = engine::LayerMask::FromLayer(BUTTON_LAYER);
    auto& button = scene.Box("button", BUTTON_LAYER, 0, 0).AddComponent<sy::InputCollider>();
    Log events;
    auto press = button.OnPress.Subscribe([&] { events.push_back("press"); });
    auto release = button.OnRelease.Subscribe([&] { events.push_back("release"); });
    auto cancel = button.OnCancelTouch.Subscribe([&] { events.push_back("cancel"); });
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_TRUE(button.isWatchingTouch);
    // The finger goes straight from press to end with no move between, so the distance is judged
    // on the last phase itself.
    Touch(0, GetParam().end, scene.OnGround(GetParam().releaseX, 0));
    EXPECT_EQ(events, (Log{"press", GetParam().heard}));
    // Release and cancel both have to stop the watching and free the finger, or the collider could
    // not take the next press.
    EXPECT_FALSE(button.isWatchingTouch);
    EXPECT_EQ(scene.manager->CapturedCount(), 0u);
}

// The click distance lies between 19 and 21 from the press point. The cancelled case ends at
// distance 0, which shows that the phase outweighs the distance.
INSTANTIATE_TEST_SUITE_P(Cases, InputColliderRelease,
                         ::testing::Values(ColliderCase{"Near", 19.0f, TouchPhase::Ended, "release"},
                                           ColliderCase{"Far", 21.0f, TouchPhase::Ended, "cancel"},
                                           ColliderCase{"Cancelled", 0.0f, TouchPhase::Canceled, "cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputManagerTest, ASecondFingerOnAWatchedColliderReachesTheDefaultReceiverOfItsLayer) {
    scene.manager->inGameInputLayer = engine::LayerMask::FromLayer(BUTTON_LAYER);
    // Large enough for (0, 0) and (5, 5) to hit the same button.
    auto& button = scene.Box("button", BUTTON_LAYER, 0, 0, 40.0f).AddComponent<sy::InputCollider>();
    auto& buttons = scene.Handler(log, "buttons", false);
    scene.manager->SetDefaultHandler(&buttons, engine::LayerMask::FromLayer(BUTTON_LAYER));
    Touch(1, TouchPhase::Began, scene.OnGround(0, 0));
    Touch(2, TouchPhase::Began, scene.OnGround(5, 5));
    EXPECT_TRUE(button.isWatchingTouch);
    // The collider follows one finger at a time. It keeps finger 1, which therefore leaves no
    // entry, and finger 2 passes on to the layer's receiver.
    EXPECT_EQ(Take(), (Log{"buttons.Began(2)"}));
}

TEST_F(InputManagerTest, TwoFingersOwnTheirReceiversAndACancelledTouchReleasesItsOwn) {
    auto& a = scene.Handler(log, "a", false);
    auto& b = scene.Handler(log, "b", false);
    // Claims the finger before it touches down, so no default receiver is needed for its phases to
    // arrive.
    scene.manager->AddHandlerForTouch(1, &a, 0);
    scene.manager->AddHandlerForTouch(2, &b, 0);
    // Both fingers are queued before the frame, so the manager has to keep them apart within a
    // single update.
    Finger(1, TouchPhase::Began, scene.OnGround(-50, 0));
    Finger(2, TouchPhase::Began, scene.OnGround(50, 0));
    Frame();
    Finger(1, TouchPhase::Moved, scene.OnGround(-20, 0));
    Finger(2, TouchPhase::Moved, scene.OnGround(20, 0));
    Frame();
    Touch(1, TouchPhase::Canceled, scene.OnGround(-20, 0));
    // Each first move past the drag threshold is a begin of drag and a drag: two moved phases.
    EXPECT_EQ(Take(), (Log{"a.Began(1)", "b.Began(2)", "a.Moved(1)", "a.Moved(1)", "b.Moved(2)", "b.Moved(2)",
                           "a.Cancelled(-1)"}));
    EXPECT_EQ(scene.manager->CapturedHandler(1), nullptr);
    // Finger 2 was not part of the cancel and stays with its receiver.
    ASSERT_NE(scene.manager->CapturedHandler(2), nullptr);
    EXPECT_EQ(scene.manager->CapturedHandler(2)->handler, &b);
}

TEST_F(InputManagerTest, FocusLossCancelsEveryCapturedFinger) {
    auto& a = scene.Handler(log, "a", true);
    scene.manager->SetDefaultHandler(&a, engine::LayerMask::FromLayer(GROUND_LAYER));
    Finger(1, TouchPhase::Began, scene.OnGround(-50, 0));
    Finger(2, TouchPhase::Began, scene.OnGround(50, 0));
    Frame();
    // Merely queued here; the captured fingers are cancelled in the frame that follows.
    engine::Input::QueueFocusLost();
    Frame();
    // The receiver is told once for each finger it held. Cancels are logged with -1 in place of a
    // finger number, so the two entries look alike.
    EXPECT_EQ(Take(), (Log{"a.Began(1)", "a.Began(2)", "a.Cancelled(-1)", "a.Cancelled(-1)"}));
    EXPECT_EQ(scene.manager->CapturedCount(), 0u);
}

TEST_F(InputManagerTest, CancelInputTellsCapturedThenDefaultReceiversAndFreesEveryFinger) {
    auto& a = scene.Handler(log, "a", false);
    auto& b = scene.Handler(log, "b", false);
    auto& d = scene.Handler(log, "default", false);
    scene.manager->SetDefaultHandler(&d, engine::LayerMask::FromLayer(GROUND_LAYER));
    scene.manager->AddHandlerForTouch(1, &a, 0);
    scene.manager->AddHandlerForTouch(2, &b, 0);
    // Calls the receivers directly, without a frame. None of them has had a Began, so a receiver
    // has to accept a cancel for a touch it never saw start.
    scene.manager->CancelInput();
    EXPECT_EQ(Take(), (Log{"a.Cancelled(-1)", "b.Cancelled(-1)", "default.Cancelled(-1)"}));
    EXPECT_EQ(scene.manager->CapturedCount(), 0u);
}

TEST_F(InputManagerTest, ASecondDefaultReceiverForAMaskIsRefusedWithAnError) {
    auto& first = scene.Handler(log, "first", false);
    auto& second = scene.Handler(log, "second", false);
    engine::LogCapture capture;
    scene.manager->SetDefaultHandler(&first, engine::LayerMask::FromLayer(GROUND_LAYER));
    scene.manager->SetDefaultHandler(&second, engine::LayerMask::FromLayer(GROUND_LAYER));
    // The message prints the mask, not the layer: 1024 is 1 << 10, the bit of layer 10. Changing
    // GROUND_LAYER changes this text.
    EXPECT_TRUE(capture.Contains("Input Handler already exists for [1024]"));
    // The refused call leaves the first receiver registered, and it still gets the touches.
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_EQ(Take(), (Log{"first.Began(0)"}));
}

TEST_F(InputManagerTest, ADisabledManagerIgnoresPointerEvents) {
    auto& ground = scene.Handler(log, "ground", false);
    scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
    scene.manager->SetInputEnabled(false);
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    scene.manager->SetInputEnabled(true);
    Touch(0, TouchPhase::Ended, scene.OnGround(0, 0));
    // The press made while disabled is dropped, not saved up. A receiver can therefore get an
    // Ended with no Began before it.
    EXPECT_EQ(Take(), (Log{"ground.Ended(0)"}));
}

TEST_F(InputManagerTest, ADestroyedCapturedReceiverIsNeverCalled) {
    auto& gone = scene.Handler(log, "gone", true);
    auto& ground = scene.Handler(log, "ground", false);
    scene.manager->AddHandlerForTouch(0, &gone, 0);
    scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
    // The finger is still assigned to this receiver when it dies. The manager has to notice that
    // and route the touch as if the finger were free, without calling through the old pointer.
    engine::DestroyImmediate(&gone.gameObject());
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_EQ(Take(), (Log{"ground.Began(0)"}));
}

TEST_F(InputManagerTest, StartPutsForwardersOnTheLevelsGroundColliders) {
    engine::GameObject& world = engine::GameObject::Create("LevelWorld");
    world.AddComponent<sy::LevelWorld>();
    engine::GameObject& floor = scene.Box("floor", GROUND_LAYER, 0, 0);
    engine::GameObject& wall = scene.Box("wall", BUTTON_LAYER, 0, 0);
    // Both boxes become children of the level world, so the layer is what sets them apart.
    floor.transform().SetParent(&world.transform());
    wall.transform().SetParent(&world.transform());
    // Forwarders are placed when a manager starts, so this one is created after the world and its
    // colliders are ready. The frame then runs its start.
    auto& later = engine::GameObject::Create("later").AddComponent<sy::InputManager>();
    Frame();
    (void)later;
    EXPECT_NE(floor.GetComponent<sy::InputManagerForwarder>(), nullptr);
    EXPECT_EQ(wall.GetComponent<sy::InputManagerForwarder>(), nullptr);
}

TEST_F(InputManagerTest, AForwarderFollowsAReplacedManager) {
    auto* forwarder = scene.ground->GetComponent<sy::InputManagerForwarder>();
    ASSERT_NE(forwarder, nullptr);
    EXPECT_EQ(forwarder->inputManager(), scene.manager);
    engine::DestroyImmediate(&scene.manager->gameObject());
    auto& replacement = engine::GameObject::Create("InputManager 2").AddComponent<sy::InputManager>();
    // The old pointer refers to a destroyed component, so the scene gets the new manager before
    // anything uses it again.
    scene.manager = &replacement;
    // No frame has run since the replacement was created, so the forwarder has to find it when
    // asked.
    EXPECT_EQ(forwarder->inputManager(), &replacement);
}

TEST(InputManagerPressure, IsAboveNormalOnlyWithPressureAboveOne) {
    using sy::InputManager;
    // A false first argument gives 0 whatever the pressure is.
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(false, 3.0f, 5.0f), 0.0f);
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(true, 1.0f, 5.0f), 0.0f);
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(true, 0.5f, 5.0f), 0.0f);
    // The share of the range above 1: (3 - 1) / (5 - 1) = 0.5.
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(true, 3.0f, 5.0f), 0.5f);
    // A maximum of 1 leaves no range above normal. The result is 0, where the formula would divide
    // by 1 - 1.
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(true, 3.0f, 1.0f), 0.0f);
    EXPECT_EQ(InputManager::GetTouchPressureAboveNormal(engine::ui::PointerEventData{}), 0.0f);
}

// --- The level's default receiver ---

class FakeTrain : public sy::LookupTrain {
  public:
    // Needs at least one point, because GetDistanceSq reads the front element without checking.
    std::vector<engine::Vector3> centres;
    sy::TrainInputHandler* controller = nullptr;
    float GetDistanceSq(const engine::Vector3& p) const override {
        const engine::Vector3 d = centres.front() - p;
        return d.x * d.x + d.z * d.z;
    }
    std::vector<engine::Vector3> CarriageCentres() const override { return centres; }
    // So large that a train is not picked for its distance along the track.
    float GetDistanceFromTrackPositionOnCurrentTrack(const sy::TrackParameter&) const override {
        return 1e30f;
    }
    sy::TrainInputHandler* touchController() const override { return controller; }
};

class FakeLevel : public sy::LookupLevel {
  public:
    // Bare pointers to trains owned by the fixture; an empty list stands for a level without
    // trains.
    std::vector<sy::LookupTrain*> list;
    std::vector<sy::LookupTrain*> trains() const override { return list; }
    std::vector<sy::Track*> tracks() const override { return {}; }
};

// Puts the level's own receiver behind the manager. A ground touch reaches game, which looks in
// the fake level for a train near it and hands the finger to that train's controller, or raises
// OnUnhandledTouchBegin. The event is written to the same log as the controllers' phases.
class LevelGameInputTest : public InputManagerTest {
  protected:
    void SetUp() override {
        InputManagerTest::SetUp();
        auto& go = engine::GameObject::Create("LevelController");
        game = &go.AddComponent<sy::LevelGameInput>();
        game->level = &level;
        Frame();  // starts: registers as the default receiver of the train input layer
        unhandled = game->OnUnhandledTouchBegin.Subscribe([this] { log.push_back("unhandled"); });
        // The settings' train input layer is the one the scene's ground colliders lie on.
        scene.manager->SetDefaultHandler(game, engine::LayerMask::FromLayer(GROUND_LAYER));
    }
    // Adds a train with one carriage centre and a logging controller. The returned reference stays
    // good when more trains are added, since the vector moves the owning pointers and not the
    // trains.
    FakeTrain& Train(float x, float y, const std::string& label) {
        auto t = std::make_unique<FakeTrain>();
        t->centres = {{x, y, -0.5f}};
        t->controller = &scene.Handler(log, label, false);
        level.list.push_back(t.get());
        trains.push_back(std::move(t));
        return *trains.back();
    }

    FakeLevel level;
    std::vector<std::unique_ptr<FakeTrain>> trains;
    sy::LevelGameInput* game = nullptr;
    engine::Subscription unhandled;
};

TEST_F(LevelGameInputTest, ATapOnATrainGoesToItsControllerUntilTheFingerLifts) {
    Train(0, 0, "train");
    Touch(0, TouchPhase::Began, scene.OnGround(2, 2));
    // Now 40 units from the train, yet the phases still go to its controller: nearness counts on
    // touch-down, after which the finger is captured.
    Touch(0, TouchPhase::Moved, scene.OnGround(40, 2));
    Touch(0, TouchPhase::Ended, scene.OnGround(40, 2));
    const Log heard = Take();
    // Checked before the slice below, which would run past the end of a shorter log. Entries after
    // the fourth are not compared.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(Log(heard.begin(), heard.begin() + 4),
              (Log{"train.Began(0)", "train.Moved(0)", "train.Moved(0)", "train.Ended(0)"}));
    EXPECT_EQ(scene.manager->CapturedCount(), 0u);
}

TEST_F(LevelGameInputTest, AnEmptyLevelRaisesUnhandledTouchBegin) {
    Touch(0, TouchPhase::Began, scene.OnGround(0, 0));
    EXPECT_EQ(Take(), (Log{"unhandled"}));
}

TEST_F(LevelGameInputTest, AFarTouchRaisesUnhandledTouchBegin) {
    Train(0, 0, "train");
    // The touch still hits the ground and so reaches the level's receiver, but 150 units is too
    // far for the train to be chosen.
    Touch(0, TouchPhase::Began, scene.OnGround(150, 0));
    EXPECT_EQ(Take(), (Log{"unhandled"}));
}

TEST_F(LevelGameInputTest, ASecondFingerOnAHeldTrainIsUnhandledAndNotCaptured) {
    Train(0, 0, "train");
    Touch(1, TouchPhase::Began, scene.OnGround(0, 0));
    // Close enough to the same train, but its controller already holds finger 1. The second finger
    // is reported as unhandled and the first keeps its train.
    Touch(2, TouchPhase::Began, scene.OnGround(3, 3));
    EXPECT_EQ(Take(), (Log{"train.Began(1)", "unhandled"}));
    EXPECT_EQ(scene.manager->CapturedHandler(2), nullptr);
}

TEST_F(LevelGameInputTest, TwoFingersOnTwoTrainsEachOwnTheirController) {
    Train(-60, 0, "left");
    Train(60, 0, "right");
    Finger(1, TouchPhase::Began, scene.OnGround(-60, 0));
    Finger(2, TouchPhase::Began, scene.OnGround(60, 0));
    Frame();
    // Each finger moves 30 units off its train and towards the other one. The phases below stay
    // with the controllers chosen at touch-down.
    Finger(1, TouchPhase::Moved, scene.OnGround(-30, 0));
    Finger(2, TouchPhase::Moved, scene.OnGround(30, 0));
    Frame();
    EXPECT_EQ(Take(), (Log{"left.Began(1)", "right.Began(2)", "left.Moved(1)", "left.Moved(1)",
                           "right.Moved(2)", "right.Moved(2)"}));
}

}  // namespace
