/*
 * Sends pointer clicks and submits through one check, so onClick fires only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/assets/type_registry.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Button);

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine::ui
