/*
 * Tracks pressing and dragging on top of the base slider's own handling, updating each flag before
 * the event is raised so that listeners read the new value.
 */
#include "ui/controls/improved_ui_slider.h"

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ImprovedUISlider);

void ImprovedUISlider::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    Slider::DoStateTransition(state, instant);
    isPressed_ = state == engine::ui::SelectionState::Pressed;
    OnStateChanged.Invoke(*this);
}

// Raises the event on every drag step, not just the first, so listeners must cope with repeats.
void ImprovedUISlider::OnDrag(engine::ui::PointerEventData& e) {
    Slider::OnDrag(e);
    isDragging_ = true;
    OnStateChanged.Invoke(*this);
}

void ImprovedUISlider::OnEndDrag(engine::ui::PointerEventData&) {
    isDragging_ = false;
    OnStateChanged.Invoke(*this);
}

}  // namespace sy
