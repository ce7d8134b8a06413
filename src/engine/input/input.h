#pragma once
// Input: touches, the mouse and keys as the game sees them each frame.
//
// Raw events (from SDL, or injected by tests and the automated player) queue up between frames; at the
// start of each frame they become this frame's touches. The left mouse button is finger 0. Positions are
// screen pixels from the bottom left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key {
    Unknown,
    Escape,  // "back" on the desktop
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

class Input {
  public:
    // This frame's state.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    /// True while a mouse is over the window: from its first move, button or wheel event until it leaves.
    /// A touch screen, or a round played headless, has none, so nothing hovers.
    static bool mousePresent();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
    /// The text typed this frame (UTF-8), with '\b' for each Backspace (repeats too) and '\n' for Return.
    static const std::string& inputString();

    // Raw events, applied at the start of the next frame in arrival order.
    static void QueueMouseButton(int button, bool down, Vector2 position);
    static void QueueMouseMove(Vector2 position);
    static void QueueWheel(Vector2 delta);
    /// The mouse left the window.
    static void QueueMouseLeave();
    static void QueueFinger(int fingerId, TouchPhase phase, Vector2 position);
    static void QueueKey(Key key, bool down);
    /// Typed text as the keyboard's input method delivers it (see inputString for the control characters).
    static void QueueText(std::string utf8);
    /// Focus lost: every live touch is cancelled and every key released.
    static void QueueFocusLost();
    /// An injected touch (tests, the automated player): Began, Moved and Ended events of a finger.
    static void InjectTouch(const Touch& touch) { QueueFinger(touch.fingerId, touch.phase, touch.position); }

    /// Turns the queued events into this frame's state; the engine calls it first in each frame.
    static void BeginFrame(double unscaledTime);
    /// Forgets every touch, key and queued event.
    static void Reset();

    /// Taps closer than this in time (s) and space (px) count up the tap count.
    static constexpr double TAP_TIME = 0.5;
    static constexpr float TAP_DISTANCE = 20.0f;
};

}  // namespace engine
