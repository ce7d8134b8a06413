/*
 * Captures a finger with the input manager when it goes down, so that its end comes back here
 * wherever it lifts, and then reports the touch as a release or a cancel.
 */
#include "round/input/input_collider.h"

#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_mask.h"
#include "round/input/input_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(InputCollider);

void InputCollider::TouchBegan(const GameTouch& touch) {
    isWatchingTouch = true;
    touchStartedPosition = touch.worldPos;
    if (InputManager* manager = InputManager::instance()) {
        manager->AddHandlerForTouch(touch.fingerId, this, engine::LayerMask::FromLayer(gameObject().layer));
    }
    OnPress.Invoke();
}

void InputCollider::TouchEnded(const GameTouch& touch) {
    // An end can come without a begin, when an uncaptured finger slides onto this collider and
    // lifts.
    if (!isWatchingTouch) return;
    isWatchingTouch = false;
    // Measured between ground points: with the default 20, a lift 19 units away releases and one
    // at exactly 20 cancels.
    if (glm::distance(touchStartedPosition, touch.worldPos) < clickDistance) {
        OnRelease.Invoke();
    } else {
        OnCancelTouch.Invoke();
    }
}

void InputCollider::TouchCancelled() {
    if (!isWatchingTouch) return;
    isWatchingTouch = false;
    OnCancelTouch.Invoke();
}

}  // namespace sy
