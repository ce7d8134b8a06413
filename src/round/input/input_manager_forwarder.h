#pragma once
// InputManagerForwarder: on a ground collider (and on the input manager's own object), hands the pointer
// events that the engine's event system delivers to that collider to the input manager. A finger's press,
// drag and lift reach the forwarder it went down on; the lift is one ended phase.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class InputManager;

class InputManagerForwarder : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IBeginDragHandler,
                              public engine::ui::IDragHandler,
                              public engine::ui::IPointerCancelHandler {
  public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerCancel(engine::ui::PointerEventData& e) override;

    /// The singleton input manager, looked up on first use and kept while it lives.
    InputManager* inputManager();

  private:
    engine::Ref<InputManager> inputManager_;
};

}  // namespace sy
