/*
 * Pointer events only set flags; Update times the press and activates the state once it has ended.
 */
#include "ui/components/select_state_on_hold.h"

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(SelectStateOnHold);

void SelectStateOnHold::OnPointerDown(engine::ui::PointerEventData&) {
    holdingTime_ = 0.0f;
    holding_ = true;
    heldLongEnough_ = false;
}

void SelectStateOnHold::OnPointerUp(engine::ui::PointerEventData&) {
    holding_ = false;
    holdingTime_ = 0.0f;
}

void SelectStateOnHold::OnBeginDrag(engine::ui::PointerEventData&) {
    // Unless allowed, a drag discards the hold; when allowed, it ends the press like a release.
    if (!allowChangeOnDrag) {
        holdingTime_ = 0.0f;
        heldLongEnough_ = false;
    }
    holding_ = false;
}

void SelectStateOnHold::Update() {
    if (holding_) {
        holdingTime_ += engine::Time::deltaTime();
        if (holdingTime_ > HOLD_TIME) heldLongEnough_ = true;
    } else if (heldLongEnough_) {
        // Cleared first, so one hold activates the state once.
        heldLongEnough_ = false;
        stateToLoad.ActivateState();
    }
}

}  // namespace sy
