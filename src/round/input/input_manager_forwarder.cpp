#include "round/input/input_manager_forwarder.h"

#include "round/input/input_manager.h"

namespace sy {

InputManager* InputManagerForwarder::inputManager() {
    if (!inputManager_.IsSet()) inputManager_ = InputManager::instance();
    return inputManager_.Get();
}

void InputManagerForwarder::OnPointerDown(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnPointerDown(e);
}
void InputManagerForwarder::OnPointerUp(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnPointerUp(e);
}
void InputManagerForwarder::OnPointerClick(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnPointerClick(e);
}
void InputManagerForwarder::OnBeginDrag(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnBeginDrag(e);
}
void InputManagerForwarder::OnDrag(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnDrag(e);
}
void InputManagerForwarder::OnEndDrag(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnEndDrag(e);
}
void InputManagerForwarder::OnPointerCancel(const InputPointerEvent& e) {
    if (InputManager* m = inputManager()) m->OnPointerCancel(e);
}

}  // namespace sy
