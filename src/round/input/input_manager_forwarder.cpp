#include "round/input/input_manager_forwarder.h"

#include "round/input/input_manager.h"

namespace sy {

InputManager* InputManagerForwarder::inputManager() {
    // Looked up again once the kept one is gone: a replaced manager (a new round's) gets the events
    // instead of their being dropped.
    if (!inputManager_.Get()) inputManager_ = InputManager::instance();
    return inputManager_.Get();
}

void InputManagerForwarder::OnPointerDown(engine::ui::PointerEventData& e) {
    if (InputManager* m = inputManager()) m->ProcessTouch(TouchPhase::Began, e);
}
void InputManagerForwarder::OnPointerUp(engine::ui::PointerEventData& e) {
    if (InputManager* m = inputManager()) m->ProcessTouch(TouchPhase::Ended, e);
}
void InputManagerForwarder::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (InputManager* m = inputManager()) m->ProcessTouch(TouchPhase::Moved, e);
}
void InputManagerForwarder::OnDrag(engine::ui::PointerEventData& e) {
    if (InputManager* m = inputManager()) m->ProcessTouch(TouchPhase::Moved, e);
}
void InputManagerForwarder::OnPointerCancel(engine::ui::PointerEventData& e) {
    if (InputManager* m = inputManager()) m->ProcessTouch(TouchPhase::Canceled, e);
}

}  // namespace sy
