#pragma once
// The pointer events of the round's ground: each frame's engine touches become press, drag, release and
// click events on the receiver of the ground collider that a finger went down on.
//
// A finger goes down on the nearest collider of the event layers under it; that collider's object (or its
// nearest parent) with an InputPointerReceiver gets every later event of the finger, wherever it moves.
// Dragging begins once the finger has moved DRAG_THRESHOLD pixels from where it went down. On release the
// receiver hears up, then click when the finger lifts over the same receiver, then end of drag when it was
// dragging. A cancelled touch (focus lost) is reported as a cancel alone.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace sy {

struct InputPointerEvent {
    int pointerId = 0;
    /// Screen pixels from the bottom left.
    engine::Vector2 position{0.0f};
    engine::Vector2 pressPosition{0.0f};
    bool dragging = false;
};

class InputPointerReceiver {
  public:
    virtual ~InputPointerReceiver() = default;
    virtual void OnPointerDown(const InputPointerEvent& e) = 0;
    virtual void OnPointerUp(const InputPointerEvent& e) = 0;
    virtual void OnPointerClick(const InputPointerEvent& e) = 0;
    virtual void OnBeginDrag(const InputPointerEvent& e) = 0;
    virtual void OnDrag(const InputPointerEvent& e) = 0;
    virtual void OnEndDrag(const InputPointerEvent& e) = 0;
    virtual void OnPointerCancel(const InputPointerEvent& e) = 0;
};

class InputPointerEvents {
  public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    /// Turns this frame's engine touches into events; rays go from `camera` up to `maxDistance` against
    /// `eventMask`. Without a camera no finger can go down.
    void Process(const engine::Camera* camera, int eventMask, float maxDistance);
    /// Forgets every finger without telling anyone.
    void Clear() { pointers_.clear(); }

  private:
    struct Pointer {
        int id = 0;
        engine::Ref<engine::GameObject> target;
        engine::Vector2 pressPosition{0.0f};
        engine::Vector2 lastPosition{0.0f};
        bool dragging = false;
    };

    static InputPointerReceiver* ReceiverOf(const engine::GameObject* go);
    static engine::GameObject* ReceiverObjectUnder(const engine::Camera* camera, engine::Vector2 screen,
                                                   int eventMask, float maxDistance);
    Pointer* Find(int id);

    std::vector<Pointer> pointers_;
};

}  // namespace sy
