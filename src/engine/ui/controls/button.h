#pragma once
// Button: raises onClick when clicked (pressed and released over it) or submitted while selected, if it is
// interactable then.
#include "engine/event/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

  private:
    void Press();
};

}  // namespace engine::ui
