/*
 * Runs a bubble's life in two phases: it follows its bridge and counts its time until
 * HideAndDestroy, then only shrinks until its object is destroyed. Presses, the time limit and map
 * drags lead to the end, normally by way of the controller, which also decides whether the bubble
 * is shown.
 */
#include "tiles/bridges/tile_bridge_hover_button.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/tile_bridge.h"

namespace sy {

void TileBridgeHoverButton::Start() {
    // Moves the age up to the limit; for a positive limit the next Update adds its frame time and
    // so passes it.
    dragging_ = OnStartedDraggingMap.Subscribe([this] { timeAlive = maxTimeToShow; });
}

void TileBridgeHoverButton::OnDestroy() {
    // The handler captures this and the event is static, so the subscription must not outlive the
    // bubble.
    dragging_ = engine::Subscription();
    if (BridgeBuildBubbleController* c = controller.Get()) c->Forget(*this);
}

void TileBridgeHoverButton::Press() {
    BridgeBuildBubbleController* c = controller.Get();
    TileBridge* bridge = followingBridge.Get();
    if (!c || !bridge || isHiding_ || !pressable_ || !c->IsInputEnabled()) return;
    if (onPressed) onPressed(*bridge);
    c->RemoveButtonForBridge(*bridge);
}

void TileBridgeHoverButton::HideAndDestroy() {
    if (isHiding_) return;
    onPressed = nullptr;
    pressable_ = false;
    isHiding_ = true;
    followingBridge.Reset();
    shown_ = false;
    hideTime_ = 0.0f;
    // Destruction waits as long as the shrinking takes; isHiding_ keeps a second call from
    // restarting it.
    engine::Destroy(&gameObject(), HIDE_TIME);
}

void TileBridgeHoverButton::Update() {
    if (isHiding_) {
        hideTime_ += engine::Time::deltaTime();
        // Falls in a straight line with time: after 0.15 of the 0.3 seconds the scale is 0.5, and
        // it is held at 0 from there on.
        transform().localScale = engine::Vector3(std::max(0.0f, 1.0f - hideTime_ / HIDE_TIME));
        return;
    }
    timeAlive += engine::Time::deltaTime();
    if (maxTimeToShow > 0.0f && timeAlive > maxTimeToShow) {
        if (BridgeBuildBubbleController* c = controller.Get())
            c->KillBubble(*this);
        else
            HideAndDestroy();
        return;
    }
    TileBridge* bridge = followingBridge.Get();
    BridgeBuildBubbleController* c = controller.Get();
    if (bridge && c) {
        shown_ = c->IsBubbleBetterThanTheRest(*this);
        transform().SetPosition(bridge->transform().position());
    }
}

}  // namespace sy
