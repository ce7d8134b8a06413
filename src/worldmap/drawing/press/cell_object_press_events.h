#pragma once
// CellObjectPressEvents: the pressed and released events of a clickable object on the map (a city's or a
// factory's tap box), raised by the scene's pointer input. A press that ends in a drag or is cancelled is
// released too, so every press is followed by one release.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class CellObjectPressEvents : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IPointerCancelHandler {
  public:
    engine::Event<> OnPressed;
    engine::Event<> OnReleased;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerCancel(engine::ui::PointerEventData& e) override;
    /// The same steps for callers without a pointer.
    void Press();
    void Release();

  private:
    bool pressed_ = false;
};

}  // namespace sy
