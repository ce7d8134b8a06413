/*
 * Follows one pointer from press to click and turns it into events and a click action. The pointer
 * handlers record state, and Update finishes the work a frame later: it ends the touch, checks for
 * a drag-out and reports pressure. The id of the touch and the pressed flag are separate, so a
 * press can be over while its finger still holds the object. Blocking reasons are bits in one
 * integer, and they decide whether the collider is on.
 */
#include "worldmap/clickable_cell_object.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "worldmap/cell_object.h"

namespace sy {

SY_REGISTER_COMPONENT(ClickableCellObject);

namespace {
/// The pointer's event data while it is down (kept by the scene's input module), or null.
const engine::ui::PointerEventData* LivePointer(int pointerId) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    const auto* input = system ? system->GetComponent<engine::ui::TouchInputModule>() : nullptr;
    return input ? input->GetPointerData(pointerId) : nullptr;
}
}  // namespace

void ClickableCellObject::Awake() {
    if (!cellObject.IsAlive()) cellObject = GetComponent<CellObject>();
    if (!collider.IsAlive()) collider = GetComponent<engine::Collider>();
}

void ClickableCellObject::Start() {
    // A tap box added after this component (a tile's look) is found at the first frame.
    if (!collider.IsAlive()) collider = GetComponent<engine::Collider>();
    // Reasons set before the first frame take effect here, even on a collider that was only just
    // found.
    ApplyCollider(!IsInteractionBlocked());
}

void ClickableCellObject::OnPointerDown(engine::ui::PointerEventData& e) {
    if (IsRespondingToTouches() || IsInteractionBlocked()) return;  // a second finger, or blocked
    activeTouchId = e.pointerId;
    cachedEventData_ = CachedPress{e.pressPosition};
    Press();
}

void ClickableCellObject::OnPointerUp(engine::ui::PointerEventData& e) {
    if (!IsValidEvent(e)) return;
    // Still pressed: the click that may follow finds it so.
    if (pressed && OnPointerReleased.HasSubscribers()) OnPointerReleased.Invoke();
    // The id is kept until the next Update, because a click arriving after this must still pass
    // IsValidEvent. Until then a new pointer is refused.
    releaseTouch = true;
    cachedEventData_.reset();
}

void ClickableCellObject::OnPointerClick(engine::ui::PointerEventData& e) {
    if (!IsValidEvent(e)) return;
    if (pressed) {
        // Cleared before the handler runs, so a handler that blocks input or cancels touches does
        // not raise a second release.
        pressed = false;
        HandleClick();
    }
    releaseTouch = true;
}

void ClickableCellObject::HandleClick() {
    if (clickHandler) {
        clickHandler();
    } else if (CellObject* owner = cellObject.Get()) {
        owner->OnClicked();
    }
}

void ClickableCellObject::Update() {
    if (releaseTouch) {
        Release();
        activeTouchId = INVALID_EVENT_POINTER_ID;
        releaseTouch = false;
    }
    if (cachedEventData_) BreakClickIfDraggedOut();
    if (pressed && cachedEventData_ && OnPointerPressWithPressure.HasSubscribers())
        OnPointerPressWithPressure.Invoke(0.0f);
}

void ClickableCellObject::BreakClickIfDraggedOut() {
    const engine::ui::PointerEventData* live = LivePointer(activeTouchId);
    if (!live) return;
    const engine::Vector2 moved = live->position - cachedEventData_->pressPosition;
    // Squared lengths avoid a square root: a move of (32, 0) gives 1024 and is still a click, (20,
    // 25) gives 1025 and breaks it.
    if (moved.x * moved.x + moved.y * moved.y <= BREAK_CLICK_MOVE_SQ_DISTANCE) return;
    // No longer a click: the press ends here, so the click that may still come finds it let go.
    Release();
    cachedEventData_.reset();
}

void ClickableCellObject::Press() {
    if (pressed) return;
    pressed = true;
    if (OnPointerPressed.HasSubscribers()) OnPointerPressed.Invoke();
}

void ClickableCellObject::Release() {
    if (!pressed) return;
    pressed = false;
    if (OnPointerReleased.HasSubscribers()) OnPointerReleased.Invoke();
}

void ClickableCellObject::CancelActiveTouches() {
    // Both tests count: Press() without a pointer sets no id, and a dragged-out touch has an id
    // but is no longer pressed.
    if (!IsRespondingToTouches() && !pressed) return;
    Release();
    activeTouchId = INVALID_EVENT_POINTER_ID;
    releaseTouch = false;
    cachedEventData_.reset();
}

void ClickableCellObject::DisableInput(InteractionBlockReason reason) {
    interactionBlockFlags |= static_cast<std::int32_t>(reason);
    if (!IsInteractionBlocked()) return;
    ApplyCollider(false);
    CancelActiveTouches();
}

void ClickableCellObject::EnableInput(InteractionBlockReason reason) {
    // Clears this reason's bits alone: flags 5 without reason 1 leave 4, so the collider stays
    // off.
    interactionBlockFlags &= ~static_cast<std::int32_t>(reason);
    if (!IsInteractionBlocked()) ApplyCollider(true);
}

bool ClickableCellObject::IsInteractionBlocked(InteractionBlockReason reason) const {
    const auto bits = static_cast<std::int32_t>(reason);
    return (interactionBlockFlags & bits) == bits;
}

void ClickableCellObject::EnableCollider() {
    if (!IsInteractionBlocked()) ApplyCollider(true);
}

void ClickableCellObject::DisableCollider() {
    // Sets no flag and leaves a running press alone, so EnableCollider can undo it at once when no
    // reason is set.
    ApplyCollider(false);
}

void ClickableCellObject::ApplyCollider(bool on) {
    if (!collider.IsAlive()) collider = GetComponent<engine::Collider>();
    if (engine::Collider* box = collider.Get(); box && box->enabled() != on) box->SetEnabled(on);
}

// Unlike CancelActiveTouches, this drops a press without invoking OnPointerReleased.
void ClickableCellObject::Reset() {
    pressed = false;
    activeTouchId = INVALID_EVENT_POINTER_ID;
    releaseTouch = false;
    cachedEventData_.reset();
    interactionBlockFlags = 0;
    ApplyCollider(true);
}

}  // namespace sy
