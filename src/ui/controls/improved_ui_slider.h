#pragma once
// ImprovedUISlider: the kit's slider that also tells whether it is being handled: `isPressed` while its
// visual state is pressed, `isDragging` between a drag's steps and its end, and `OnStateChanged` raised
// after each change of either, so companions (the two-tone slider helper) can follow the finger.
#include "engine/event/event.h"
#include "engine/ui/controls/slider.h"

namespace sy {

class ImprovedUISlider : public engine::ui::Slider, public engine::ui::IEndDragHandler {
  public:
    ImprovedUISlider() = default;
    ImprovedUISlider(const ImprovedUISlider& other) : engine::ui::Slider(other) {}

    engine::Event<ImprovedUISlider&> OnStateChanged;

    bool isPressed() const { return isPressed_; }
    bool isDragging() const { return isDragging_; }
    bool isInteracting() const { return isPressed_ || isDragging_; }

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;

  private:
    bool isPressed_ = false;
    bool isDragging_ = false;
};

}  // namespace sy
