#pragma once
// InputManagerForwarder: on a ground collider, hands that collider's pointer events to the input manager.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/input/input_manager_pointer_events.h"

namespace sy {

class InputManager;

class InputManagerForwarder : public engine::Behaviour, public InputPointerReceiver {
  public:
    void OnPointerDown(const InputPointerEvent& e) override;
    void OnPointerUp(const InputPointerEvent& e) override;
    void OnPointerClick(const InputPointerEvent& e) override;
    void OnBeginDrag(const InputPointerEvent& e) override;
    void OnDrag(const InputPointerEvent& e) override;
    void OnEndDrag(const InputPointerEvent& e) override;
    void OnPointerCancel(const InputPointerEvent& e) override;

    /// The singleton input manager, looked up on first use and kept.
    InputManager* inputManager();

  private:
    engine::Ref<InputManager> inputManager_;
};

}  // namespace sy
