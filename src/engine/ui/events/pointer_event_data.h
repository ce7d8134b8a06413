#pragma once
// What pointer event handlers are told: the pointer, where it is and was pressed, what it is over and
// which objects took its press and drag, and the ray-cast hit under it.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    const BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    int sortingOrder = 0;
    int depth = 0;  // hierarchy draw order within a canvas: higher lies on top
    Vector3 worldPosition{0.0f};
    Vector2 screenPosition{0.0f};
    int index = 0;
    bool isValid() const { return gameObject.IsAlive(); }
};

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vector2 position{0.0f};  // screen pixels from the bottom left
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    /// The camera of the module that made the press (nullptr for overlays).
    const Camera* pressEventCamera() const;
    const Camera* enterEventCamera() const;
};

}  // namespace engine::ui
