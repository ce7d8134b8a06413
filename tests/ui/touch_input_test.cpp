// The game's touch modules: injected touches, cancelling every touch, and two-finger pinch and rotate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphics/image.h"
#include "ui/forwarding/pinch_rotate_event_data.h"
#include "ui_touch_scene.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using namespace engine::ui;

/// Counts what an element hears.
class Listener : public engine::Behaviour,
                 public IPointerDownHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void OnBeginDrag(PointerEventData&) override { ++beginDrags; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++endDrags; }
    int downs = 0, clicks = 0, beginDrags = 0, drags = 0, endDrags = 0;
};

// Keeps each delta in arrival order, with pinches and rotations in separate lists, so a test can
// check the count, the sign and that nothing came in as the other kind of gesture.
class GestureListener : public engine::Behaviour, public sy::IPinchHandler, public sy::IRotateHandler {
  public:
    void OnPinch(sy::PinchRotateEventData& e) override { pinches.push_back(e.pinchDelta); }
    void OnRotate(sy::PinchRotateEventData& e) override { rotations.push_back(e.rotateDelta); }
    std::vector<float> pinches, rotations;
};

class TouchInputTest : public ui_test::UiTouchTest {
  protected:
    // Returns the listener on a new element with an Image. A target at {100, 100} with size {200,
    // 200} is hit by a touch at {150, 150}.
    template <typename L>
    L& Target(const std::string& name, Vector2 pos, Vector2 size) {
        RectTransform& rt = ui_test::Element(*canvasObject, name, {0, 0}, {0, 0}, size, pos, {0, 0});
        rt.gameObject().AddComponent<engine::ui::Image>();
        return rt.gameObject().AddComponent<L>();
    }
};

TEST_F(TouchInputTest, OverriddenModuleIgnoresTheDeviceAndInjectedTouchesLastOneFrame) {
    auto& l = Target<Listener>("button", {100, 100}, {200, 200});
    // A device touch while the module is overridden: nothing.
    engine::Input::InjectTouch(engine::Touch{0, {150, 150}, {}, TouchPhase::Began, 1});
    eng().RunFrames(1);
    EXPECT_EQ(module->TouchCount(), 0);
    EXPECT_EQ(l.downs, 0);
    Frame({T(3, TouchPhase::Began, {150, 150})});
    EXPECT_EQ(l.downs, 1);
    EXPECT_EQ(module->TouchCount(), 0);  // emptied after the frame
    // A move of 30 units starts the drag, and the same frame already delivers the first drag
    // event, so both counters go to 1 together.
    Frame({T(3, TouchPhase::Moved, {180, 150})});
    EXPECT_EQ(l.beginDrags, 1);
    EXPECT_EQ(l.drags, 1);
    Frame({T(3, TouchPhase::Ended, {190, 150})});
    EXPECT_EQ(l.endDrags, 1);
}

TEST_F(TouchInputTest, CancelAllTouchesStopsADragUntilTheFingerIsPressedAgain) {
    auto& l = Target<Listener>("list", {100, 100}, {400, 200});
    Frame({T(1, TouchPhase::Began, {150, 150})});
    Frame({T(1, TouchPhase::Moved, {180, 150})});
    ASSERT_EQ(l.drags, 1);
    // The call is static and takes no finger, so it reaches the module through the event system
    // rather than through this test's pointer.
    sy::OverridableTouchInputModule::CancelAllTouches();
    // Finger 1 still reports Moved and Ended after the cancel, yet neither reaches the listener.
    // The cut-off drag gets no end event, and the release does not turn into a click.
    Frame({T(1, TouchPhase::Moved, {220, 150})});
    Frame({T(1, TouchPhase::Ended, {230, 150})});
    EXPECT_EQ(l.drags, 1);
    EXPECT_EQ(l.endDrags, 0);
    EXPECT_EQ(l.clicks, 0);
    // A new Began with the same id makes the finger count again. The counters run on from the
    // first drag, so 2 means one before the cancel and one after it.
    Frame({T(1, TouchPhase::Began, {150, 150})});
    Frame({T(1, TouchPhase::Moved, {190, 150})});
    EXPECT_EQ(l.beginDrags, 2);
    EXPECT_EQ(l.drags, 2);
}

TEST_F(TouchInputTest, CancelAllTouchesWithoutAnEventSystemSaysSo) {
    // With its event system disabled, the static call finds no current one. It has to log that and
    // return.
    system->SetEnabled(false);
    engine::LogCapture log;
    sy::OverridableTouchInputModule::CancelAllTouches();
    EXPECT_TRUE(log.Contains("Called CancelAllTouches() - but EventSystem is NULL"));
}

TEST_F(TouchInputTest, FingersMovingApartPinchOutAndTogetherPinchIn) {
    auto& g = Target<GestureListener>("map", {0, 0}, {1280, 720});
    // Both fingers land in one frame, 200 units apart, and take the slots in the order they are
    // listed.
    Frame({T(1, TouchPhase::Began, {500, 360}), T(2, TouchPhase::Began, {700, 360})});
    EXPECT_EQ(module->fingerIDs()[0], 1);
    EXPECT_EQ(module->fingerIDs()[1], 2);
    // The first move decides the gesture; nothing is delivered in it.
    Frame({T(1, TouchPhase::Moved, {490, 360}), T(2, TouchPhase::Moved, {710, 360})});
    EXPECT_EQ(module->touchMode(), sy::MultiTouchInputModule::MultiTouchMode::Pinching);
    EXPECT_TRUE(g.pinches.empty());
    // The distance grows from 220 to 245, so the delta is 25. It is measured from the previous
    // frame; measured from the first contact it would be 45.
    Frame({T(1, TouchPhase::Moved, {480, 360}), T(2, TouchPhase::Moved, {725, 360})});
    ASSERT_EQ(g.pinches.size(), 1u);
    EXPECT_NEAR(g.pinches[0], 25.0f, 1e-3f);
    // The distance falls from 245 to 225, which gives -20: moving together is negative.
    Frame({T(1, TouchPhase::Moved, {490, 360}), T(2, TouchPhase::Moved, {715, 360})});
    ASSERT_EQ(g.pinches.size(), 2u);
    EXPECT_NEAR(g.pinches[1], -20.0f, 1e-3f);
    EXPECT_TRUE(g.rotations.empty());
    // Lifting the first finger moves the second into the first slot and ends the gesture's target.
    Frame({T(1, TouchPhase::Ended, {490, 360}), T(2, TouchPhase::Moved, {715, 360})});
    EXPECT_EQ(module->fingerIDs()[0], 2);
    EXPECT_EQ(module->fingerIDs()[1], sy::MultiTouchInputModule::notSelected);
    EXPECT_EQ(module->pinchingObject(), nullptr);
    // The remaining finger moves 20 units, but a pinch needs two selected fingers, so the count
    // stays at 2.
    Frame({T(2, TouchPhase::Moved, {735, 360})});
    EXPECT_EQ(g.pinches.size(), 2u);
}

TEST_F(TouchInputTest, TurningWithoutChangingDistanceRotatesCounterClockwisePositive) {
    auto& g = Target<GestureListener>("map", {0, 0}, {1280, 720});
    const Vector2 c{640, 360};
    // Puts a finger on a circle of radius 100 around c. Signs -1 and 1 give opposite ends of a
    // diameter, so the distance stays 200 at any angle and only the direction changes.
    const auto at = [&](float deg, float sign) {
        const float r = deg * 3.14159265f / 180.0f;
        return c + sign * 100.0f * Vector2(std::cos(r), std::sin(r));
    };
    Frame({T(1, TouchPhase::Began, at(0, -1)), T(2, TouchPhase::Began, at(0, 1))});
    // The first 15 degrees only settle the mode, so they are missing from the recorded rotations.
    Frame({T(1, TouchPhase::Moved, at(15, -1)), T(2, TouchPhase::Moved, at(15, 1))});
    EXPECT_EQ(module->touchMode(), sy::MultiTouchInputModule::MultiTouchMode::Rotating);
    // The recorded deltas are frame to frame: 20 - 15 = 5, then 17 - 20 = -3 for turning back.
    Frame({T(1, TouchPhase::Moved, at(20, -1)), T(2, TouchPhase::Moved, at(20, 1))});
    Frame({T(1, TouchPhase::Moved, at(17, -1)), T(2, TouchPhase::Moved, at(17, 1))});
    ASSERT_EQ(g.rotations.size(), 2u);
    EXPECT_NEAR(g.rotations[0], 5.0f, 0.05f);
    EXPECT_NEAR(g.rotations[1], -3.0f, 0.05f);
    EXPECT_TRUE(g.pinches.empty());
}

TEST_F(TouchInputTest, FingersOnAnObjectWithoutGestureHandlersAreNeverSelected) {
    // Listener fills the canvas, so both fingers do hit something, but it implements neither the
    // pinch nor the rotate handler.
    Target<Listener>("button", {0, 0}, {1280, 720});
    Frame({T(1, TouchPhase::Began, {500, 360}), T(2, TouchPhase::Began, {700, 360})});
    EXPECT_EQ(module->fingerIDs()[0], sy::MultiTouchInputModule::notSelected);
    EXPECT_EQ(module->fingerIDs()[1], sy::MultiTouchInputModule::notSelected);
}

TEST_F(TouchInputTest, AGestureRestingPastTheThresholdIsDecidedAnew) {
    auto& g = Target<GestureListener>("map", {0, 0}, {1280, 720});
    Frame({T(1, TouchPhase::Began, {500, 360}), T(2, TouchPhase::Began, {700, 360})});
    // Going from 200 to 240 apart settles on pinching without delivering a delta, which is why the
    // list is still empty at the end.
    Frame({T(1, TouchPhase::Moved, {480, 360}), T(2, TouchPhase::Moved, {720, 360})});
    ASSERT_EQ(module->touchMode(), sy::MultiTouchInputModule::MultiTouchMode::Pinching);
    // The resting touches are injected again in each pass, because an injected touch lasts a
    // single frame; without that the fingers would seem to vanish instead of resting.
    for (int i = 0; i < 70; ++i)  // a little over a second at 60 frames per second
        Frame({T(1, TouchPhase::Stationary, {480, 360}), T(2, TouchPhase::Stationary, {720, 360})});
    EXPECT_EQ(module->touchMode(), sy::MultiTouchInputModule::MultiTouchMode::Began);
    EXPECT_TRUE(g.pinches.empty());
}

}  // namespace
