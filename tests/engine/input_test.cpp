/*
 * Drives the input state with queued mouse, finger, key and text events and reads back what game
 * code would see. Queued events take effect in the next engine frame, so each test queues, runs a
 * frame and then checks. A finished touch stays visible for one frame as Ended or Canceled and is
 * gone in the next.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, MousePressMoveReleaseIsFingerZero) {
    Input::QueueMouseButton(0, true, {100, 50});
    eng().Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // With no new event, a held touch goes from Began to Stationary.
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame merge: the position is the last one, and the delta spans the whole
    // frame, (130, 45) - (100, 50) = (30, -5).
    Input::QueueMouseMove({110, 40});
    Input::QueueMouseMove({130, 45});
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 45));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -5));

    Input::QueueMouseButton(0, false, {130, 45});
    eng().Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FocusLossMidDragCancelsTheTouch) {
    Input::QueueMouseButton(0, true, {10, 10});
    eng().Frame(1.0 / 60);
    Input::QueueMouseMove({20, 10});
    // The move and the focus loss fall in the same frame, and the cancel wins over Moved. The
    // mouse button is let go too, though no release was queued.
    Input::QueueFocusLost();
    eng().Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
    // Both events arrive before one frame. The end is held back to the next frame, so code that
    // polls once a frame does not miss the tap.
    Input::InjectTouch({3, {5, 5}, {}, TouchPhase::Began, 1});
    Input::InjectTouch({3, {5, 5}, {}, TouchPhase::Ended, 1});
    eng().Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // A second tap close by counts up.
    Input::InjectTouch({3, {8, 5}, {}, TouchPhase::Began, 1});
    // No end was sent for this tap, so the touch is still there two frames later and keeps its
    // count.
    eng().Frame(1.0 / 60);
    eng().Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputTest, TwoFingersAreTrackedApartAndKeysReportDownOnce) {
    Input::QueueFinger(1, TouchPhase::Began, {0, 0});
    Input::QueueFinger(2, TouchPhase::Began, {50, 50});
    Input::QueueKey(Key::Escape, true);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Input::QueueFinger(2, TouchPhase::Moved, {60, 50});
    eng().Frame(1.0 / 60);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // Finger 1 went down first and sits at index 0. It had no event in this frame, so the other
    // finger's move must not mark it as Moved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
}

TEST_F(InputTest, TypedTextLastsOneFrameInArrivalOrder) {
    Input::QueueText("ab");
    // A backspace arrives as a character in the text and removes nothing; whoever reads the string
    // has to apply it.
    Input::QueueText("\b");
    Input::QueueText("ç");
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::inputString(), "ab\bç");
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
