/*
 * Collects raw events in a queue and, once per frame, turns them into the state that the getters
 * read. The Queue functions only append; BeginFrame ages last frame's touches, clears the
 * one-frame flags, applies the events in order through FingerDown, FingerMove and FingerUp, then
 * copies the live touches into the list the game sees. Everything sits in one static InputState
 * without a lock. Held state carries over between frames, while down and up flags, wheel and typed
 * text last for one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

namespace engine {
namespace {

enum class RawKind { MouseButton, MouseMove, Wheel, MouseLeave, Finger, Key, FocusLost, Text };

struct RawEvent {
    RawKind kind;
    int id = 0;  // button, finger or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 value{0.0f};
    std::string text;
};

struct LiveTouch {
    Touch touch;
    bool beganThisFrame = false;
    bool pendingEnd = false;  // lifted in the frame it began: ends next frame so Began is seen
    TouchPhase pendingPhase = TouchPhase::Ended;
};

// The input device: one per process, like the window it listens to.
struct InputState {
    std::vector<RawEvent> queue;
    std::vector<RawEvent> applying;  // the queue being applied, kept for its room
    std::vector<LiveTouch> live;
    std::vector<Touch> touches;
    std::array<bool, 3> mouse{}, mouseDown{}, mouseUp{};
    Vector2 mousePos{0.0f};
    bool mousePresent = false;
    Vector2 wheel{0.0f};
    std::string typed;
    std::array<bool, static_cast<int>(Key::Count)> keys{}, keysDown{}, keysUp{};
    // Far enough in the past that a first press at time 0 is 1000 s away and can't count as a
    // repeated tap.
    double lastTapTime = -1000.0;
    Vector2 lastTapPos{0.0f};
    int lastTapCount = 0;
};

InputState& S() {
    static InputState state;
    return state;
}

// A real finger with id 0 would share its touch with the left button, as touches are told apart by
// id alone.
constexpr int kMouseFinger = 0;

// The pointer goes into the live list, so it holds only until a touch is added or erased.
LiveTouch* FindLive(int finger) {
    for (auto& t : S().live) {
        if (t.touch.fingerId == finger) return &t;
    }
    return nullptr;
}

void FingerDown(int finger, Vector2 pos, double now) {
    InputState& s = S();
    if (LiveTouch* t = FindLive(finger)) {
        // A finger still down keeps its touch, and a second Began for it is ignored.
        if (t->touch.phase != TouchPhase::Ended && t->touch.phase != TouchPhase::Canceled) return;
    }
    std::erase_if(s.live, [&](const LiveTouch& t) { return t.touch.fingerId == finger; });
    LiveTouch t;
    t.touch.fingerId = finger;
    t.touch.position = pos;
    t.touch.phase = TouchPhase::Began;
    // Time runs from the last lift to this press, and both limits are inclusive. After a first tap
    // lifted at 10.0 s, a press at 10.3 s and 15 px away gets count 2; at 10.6 s it starts again
    // at 1.
    const bool repeat =
        now - s.lastTapTime <= Input::TAP_TIME && glm::distance(pos, s.lastTapPos) <= Input::TAP_DISTANCE;
    t.touch.tapCount = repeat ? s.lastTapCount + 1 : 1;
    t.beganThisFrame = true;
    s.live.push_back(t);
}

void FingerMove(int finger, Vector2 pos) {
    LiveTouch* t = FindLive(finger);
    if (!t || t->pendingEnd) return;
    if (t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return;
    // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 4 + 6 = 10.
    t->touch.deltaPosition += pos - t->touch.position;
    t->touch.position = pos;
    // Began outlasts a move in the same frame, or the game would miss the start of the touch.
    if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
}

void FingerUp(int finger, Vector2 pos, TouchPhase how, double now) {
    InputState& s = S();
    LiveTouch* t = FindLive(finger);
    if (!t || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return;
    // The move must come before pendingEnd is set, since FingerMove ignores a touch waiting to
    // end, and before the tap position is stored.
    FingerMove(finger, pos);
    // A cancelled touch is no tap and leaves the last tap's record alone.
    if (how == TouchPhase::Ended) {
        s.lastTapTime = now;
        s.lastTapPos = t->touch.position;
        s.lastTapCount = t->touch.tapCount;
    }
    // Pressed and lifted within frame 5, a touch shows Began in frame 5 and Ended in frame 6, and
    // is erased at the start of frame 7.
    if (t->beganThisFrame) {
        t->pendingEnd = true;
        t->pendingPhase = how;
    } else {
        t->touch.phase = how;
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// A bad index gives a default Touch, which reads as finger 0 in phase Began, so compare with
// touchCount first.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}
// The list is rebuilt by each BeginFrame; copy it to keep touches beyond the frame.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

static bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().mouse[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mouseDown[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mouseUp[static_cast<std::size_t>(b)];
}
Vector2 Input::mousePosition() {
    return S().mousePos;
}
bool Input::mousePresent() {
    return S().mousePresent;
}
Vector2 Input::mouseScrollDelta() {
    return S().wheel;
}
// Key getters index directly, without the range check buttons have: Key::Count must not be passed.
bool Input::GetKey(Key k) {
    return S().keys[static_cast<std::size_t>(k)];
}
bool Input::GetKeyDown(Key k) {
    return S().keysDown[static_cast<std::size_t>(k)];
}
bool Input::GetKeyUp(Key k) {
    return S().keysUp[static_cast<std::size_t>(k)];
}
// Covers keys and mouse buttons; touches queued by QueueFinger don't count.
bool Input::anyKeyDown() {
    const auto& d = S().keysDown;
    return std::any_of(d.begin(), d.end(), [](bool b) { return b; }) ||
           std::any_of(S().mouseDown.begin(), S().mouseDown.end(), [](bool b) { return b; });
}

// The phase stored here is a filler: BeginFrame reads it for Finger events alone.
void Input::QueueMouseButton(int button, bool down, Vector2 position) {
    S().queue.push_back({RawKind::MouseButton, button, down, TouchPhase::Began, position, {}});
}
void Input::QueueMouseMove(Vector2 position) {
    S().queue.push_back({RawKind::MouseMove, 0, false, TouchPhase::Moved, position, {}});
}
void Input::QueueWheel(Vector2 delta) {
    S().queue.push_back({RawKind::Wheel, 0, false, TouchPhase::Moved, delta, {}});
}
void Input::QueueMouseLeave() {
    S().queue.push_back({RawKind::MouseLeave, 0, false, TouchPhase::Began, {}, {}});
}
void Input::QueueFinger(int fingerId, TouchPhase phase, Vector2 position) {
    S().queue.push_back({RawKind::Finger, fingerId, false, phase, position, {}});
}
void Input::QueueKey(Key key, bool down) {
    S().queue.push_back({RawKind::Key, static_cast<int>(key), down, TouchPhase::Began, {}, {}});
}
void Input::QueueText(std::string utf8) {
    S().queue.push_back({RawKind::Text, 0, false, TouchPhase::Began, {}, std::move(utf8)});
}
const std::string& Input::inputString() {
    return S().typed;
}
void Input::QueueFocusLost() {
    S().queue.push_back({RawKind::FocusLost, 0, false, TouchPhase::Began, {}, {}});
}

// The time serves only to count taps and must be on the same clock from frame to frame.
void Input::BeginFrame(double now) {
    InputState& s = S();
    // Last frame's ended touches are gone; the rest stand still until an event says otherwise.
    std::erase_if(s.live, [](const LiveTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.live) {
        t.touch.deltaPosition = Vector2(0.0f);
        t.beganThisFrame = false;
        // The touch lifted in its first frame has now been seen as Began, so its real ending can
        // show.
        if (t.pendingEnd) {
            t.touch.phase = t.pendingPhase;
            t.pendingEnd = false;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keysDown.fill(false);
    s.keysUp.fill(false);
    s.wheel = Vector2(0.0f);
    s.typed.clear();

    // Swapped rather than moved, so that neither list gives up its room.
    std::swap(s.queue, s.applying);
    s.queue.clear();
    for (const RawEvent& e : s.applying) {
        switch (e.kind) {
            case RawKind::MouseButton:
                if (!ValidButton(e.id)) break;
                s.mousePos = e.value;
                s.mousePresent = true;
                // A repeated state moves the cursor but raises no flag. A press and release in one
                // frame set both the down and up flags, though GetMouseButton then reads false.
                if (s.mouse[static_cast<std::size_t>(e.id)] == e.down) break;
                s.mouse[static_cast<std::size_t>(e.id)] = e.down;
                (e.down ? s.mouseDown : s.mouseUp)[static_cast<std::size_t>(e.id)] = true;
                if (e.id == 0) {
                    if (e.down) {
                        FingerDown(kMouseFinger, e.value, now);
                    } else {
                        FingerUp(kMouseFinger, e.value, TouchPhase::Ended, now);
                    }
                }
                break;
            case RawKind::MouseMove:
                s.mousePos = e.value;
                s.mousePresent = true;
                // Without the left button held, a move only places the cursor and makes no touch.
                if (s.mouse[0]) FingerMove(kMouseFinger, e.value);
                break;
            case RawKind::Wheel:
                s.wheel += e.value;
                s.mousePresent = true;
                break;
            case RawKind::MouseLeave:
                s.mousePresent = false;
                break;
            case RawKind::Finger:
                switch (e.phase) {
                    case TouchPhase::Began:
                        FingerDown(e.id, e.value, now);
                        break;
                    case TouchPhase::Moved:
                    case TouchPhase::Stationary:
                        FingerMove(e.id, e.value);
                        break;
                    case TouchPhase::Ended:
                    case TouchPhase::Canceled:
                        FingerUp(e.id, e.value, e.phase, now);
                        break;
                }
                break;
            case RawKind::Key: {
                const auto k = static_cast<std::size_t>(e.id);
                // The unsigned cast makes a negative id huge, so one test refuses both ends.
                // Keyboard auto-repeat stops here too, leaving keysDown set for the first press
                // only.
                if (k >= s.keys.size() || s.keys[k] == e.down) break;
                s.keys[k] = e.down;
                (e.down ? s.keysDown : s.keysUp)[k] = true;
                break;
            }
            case RawKind::Text:
                s.typed += e.text;
                break;
            case RawKind::FocusLost:
                for (auto& t : s.live) {
                    if (t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled) {
                        // This takes effect at once, even for a touch begun this frame; a later
                        // lift of the same finger finds it Canceled or gone and does nothing.
                        t.touch.phase = TouchPhase::Canceled;
                        t.pendingEnd = false;
                    }
                }
                // The up flags come from the held state, so they must be set before it is cleared.
                for (std::size_t k = 0; k < s.keys.size(); ++k) {
                    if (s.keys[k]) s.keysUp[k] = true;
                }
                s.keys.fill(false);
                for (std::size_t b = 0; b < s.mouse.size(); ++b) {
                    if (s.mouse[b]) s.mouseUp[b] = true;
                }
                s.mouse.fill(false);
                break;
        }
    }
    s.applying.clear();
    // The game reads this copy, in the order the touches began, and it stays the same until the
    // next frame.
    s.touches.clear();
    for (const auto& t : s.live)
        s.touches.push_back(t.touch);
}

void Input::Reset() {
    // The last tap is forgotten as well, so the next press starts at count 1.
    S() = InputState{};
}

}  // namespace engine
