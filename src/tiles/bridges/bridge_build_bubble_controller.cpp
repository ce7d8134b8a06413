/*
 * Keeps the list of live bubbles and settles when one may be made, pressed or seen. A press
 * reaches it through TileBridgeController's events and sets responding_, which holds
 * IsInputEnabled at false until HandleStateChanged clears it. Both Create functions pass that gate
 * before MakeBubble adds to bubbles_, and KillBubble and Forget take entries out again. Other code
 * walks the copy from activeHoverButtons, since the refs in bubbles_ may have gone null.
 */
#include "tiles/bridges/bridge_build_bubble_controller.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/bridges/tile_bridge_hover_button.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(BridgeBuildBubbleController);

void BridgeBuildBubbleController::Start() {
    // A bubble pressed: its window answers it, and no other bubble may be pressed meanwhile.
    for (auto* event :
         {&TileBridgeController::OnGhostBridgeAskToCommit, &TileBridgeController::OnBridgeAskToBeDestroyed})
        subscriptions_ += event->Subscribe([this](TileBridge&) { responding_ = true; });
}

void BridgeBuildBubbleController::OnDestroy() {
    // The handlers capture this, so they have to go before the object does.
    subscriptions_.Clear();
    SingletonBehaviour::OnDestroy();
}

bool BridgeBuildBubbleController::IsInputEnabled() const {
    // Tested first, so a press being answered blocks input even when isInputStateFocused would
    // allow it.
    if (responding_) return false;
    return isInputStateFocused ? isInputStateFocused() : MapContext::IsEditing(MapContext::Of(*this));
}

// Returned by value, so a caller can kill bubbles, and so shrink bubbles_, while it walks the
// result. Bubbles already hiding are left out.
std::vector<TileBridgeHoverButton*> BridgeBuildBubbleController::activeHoverButtons() const {
    std::vector<TileBridgeHoverButton*> out;
    for (const auto& ref : bubbles_)
        if (TileBridgeHoverButton* b = ref.Get(); b && !b->isHiding()) out.push_back(b);
    return out;
}

// `type` is 0 for build and 1 for destroy and is cast straight to BubbleType, so the enum's values
// must keep to those numbers.
TileBridgeHoverButton& BridgeBuildBubbleController::MakeBubble(TileBridge& bridge, TileBridgeDelegate handler,
                                                               int type) {
    engine::GameObject& go =
        engine::GameObject::Create(type == 0 ? "BuildBridgeBubble" : "DestroyBridgeBubble", &transform());
    auto& bubble = go.AddComponent<TileBridgeHoverButton>();
    bubble.bubbleType = static_cast<TileBridgeHoverButton::BubbleType>(type);
    bubble.followingBridge = &bridge;
    bubble.controller = this;
    bubble.onPressed = std::move(handler);
    go.transform().SetPosition(bridge.transform().position());
    bubbles_.emplace_back(bubble);
    return bubble;
}

TileBridgeHoverButton* BridgeBuildBubbleController::CreateBubbleToBuildBridge(TileBridge& bridge,
                                                                              TileBridgeDelegate handler) {
    // Null tells the caller that no bubble was made and the handler was dropped.
    if (!IsInputEnabled()) return nullptr;
    return &MakeBubble(bridge, std::move(handler), 0);
}

TileBridgeHoverButton* BridgeBuildBubbleController::CreateBubbleToDestroyBridge(TileBridge& bridge,
                                                                                TileBridgeDelegate handler) {
    if (!IsInputEnabled()) return nullptr;
    // The bubble found keeps the handler it was made with; the one passed in now is dropped.
    if (TileBridgeHoverButton* existing = GetButtonForBridge(bridge)) {
        existing->RefreshTimer();
        return existing;
    }
    TileBridgeHoverButton& bubble = MakeBubble(bridge, std::move(handler), 1);
    bubble.maxTimeToShow = destroyBubbleTime;
    return &bubble;
}

// Matches by bridge and not by kind. A bubble that is already hiding is not found, so its bridge
// can be given a new one.
TileBridgeHoverButton* BridgeBuildBubbleController::GetButtonForBridge(const TileBridge& bridge) const {
    for (TileBridgeHoverButton* b : activeHoverButtons())
        if (b->followingBridge.Get() == &bridge) return b;
    return nullptr;
}

void BridgeBuildBubbleController::RemoveButtonForBridge(const TileBridge& bridge) {
    if (TileBridgeHoverButton* b = GetButtonForBridge(bridge))
        KillBubble(*b);
    else
        engine::Log::Error("Failed to find bubble for bridge {0}", bridge.ToString());
}

void BridgeBuildBubbleController::KillBubble(TileBridgeHoverButton& bubble) {
    // Off the list first, so a Forget coming from the bubble's own teardown would find nothing
    // left to erase.
    Forget(bubble);
    bubble.HideAndDestroy();
}

void BridgeBuildBubbleController::Forget(const TileBridgeHoverButton& bubble) {
    bubbles_.erase(std::remove(bubbles_.begin(), bubbles_.end(), &bubble), bubbles_.end());
}

void BridgeBuildBubbleController::ClearAllBubbles() {
    // Walks a copy, so the loop holds even if a bubble calls Forget as it goes. Those already
    // hiding are not told twice, but clear() drops their refs too.
    for (TileBridgeHoverButton* b : activeHoverButtons())
        b->HideAndDestroy();
    bubbles_.clear();
}

void BridgeBuildBubbleController::HandleStateChanged() {
    // Must come before IsInputEnabled is read: with the flag still set, input would count as off
    // and the destroy bubbles would be killed.
    responding_ = false;
    const bool input = IsInputEnabled();
    std::vector<TileBridgeHoverButton*> live = activeHoverButtons();
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        TileBridgeHoverButton& b = **it;
        if (input) {
            b.BeNotHidden();
        } else if (b.bubbleType == TileBridgeHoverButton::BubbleType::DESTROY) {
            KillBubble(b);
        } else {
            b.BeHidden();
        }
    }
}

bool BridgeBuildBubbleController::OnScreen(const engine::Vector3& world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return true;
    const engine::Vector3 v = cam->WorldToViewportPoint(world);
    // A point behind the camera can still land within 0..1 in x and y, hence the test on z.
    return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

engine::Vector3 BridgeBuildBubbleController::LookAtPoint() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return engine::Vector3(0.0f);
    // Where the camera's line of sight meets the map's ground plane.
    const engine::Vector3 from = cam->transform().position();
    const engine::Vector3 dir = cam->transform().forward();
    // A level or rising view never meets the ground, and dir.y near zero would blow up the
    // division below; the point under the camera stands in.
    if (dir.y > -1e-4f) return {from.x, 0.0f, from.z};
    // From (0, 10, 0) looking along (0, -0.8, 0.6) the factor is 10 / 0.8 = 12.5, which gives (0,
    // 0, 7.5).
    return from + dir * (-from.y / dir.y);
}

bool BridgeBuildBubbleController::IsBubbleBetterThanTheRest(const TileBridgeHoverButton& bubble) const {
    const TileBridge* bridge = bubble.followingBridge.Get();
    if (!bridge) return false;
    const engine::Vector3 at = bridge->transform().position();
    if (OnScreen(at)) return true;
    const engine::Vector3 centre = LookAtPoint();
    // Height is dropped, so only direction and distance along the ground are compared.
    const auto flat = [&](const engine::Vector3& p) {
        return engine::Vector3(p.x - centre.x, 0.0f, p.z - centre.z);
    };
    const engine::Vector3 mine = flat(at);
    const float myDistance = glm::length(mine);
    // At the look-at point itself there is no direction to compare, and dividing by this length
    // would fail.
    if (myDistance < 1e-4f) return true;
    for (const TileBridgeHoverButton* other : activeHoverButtons()) {
        const TileBridge* otherBridge = other->followingBridge.Get();
        if (other == &bubble || !otherBridge || other->bubbleType != bubble.bubbleType) continue;
        const engine::Vector3 p = otherBridge->transform().position();
        if (OnScreen(p)) continue;
        const engine::Vector3 theirs = flat(p);
        const float distance = glm::length(theirs);
        if (distance < 1e-4f) continue;
        // Both vectors are scaled to length 1, so the dot product is the cosine of the angle
        // between them; 0.85 is about 32 degrees. With mine at (10, 0, 0) and theirs at (6, 0, 2)
        // it is 6 / 6.32 = 0.95 and they are nearer, so this bubble yields. At equal distances
        // neither yields to the other.
        if (glm::dot(mine / myDistance, theirs / distance) > SAME_DIRECTION && distance < myDistance)
            return false;
    }
    return true;
}

}  // namespace sy
