#pragma once
// SelectStateOnHold: shows a UI state after a press held longer than a quarter second, in the frame after
// the press ends.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"
#include "ui/windows/state_manager.h"

namespace sy {

class SelectStateOnHold : public engine::Behaviour,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IBeginDragHandler {
  public:
    static constexpr float HOLD_TIME = 0.25f;
    SimpleStateRef stateToLoad;
    bool allowChangeOnDrag = false;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void Update() override;

  private:
    bool holding_ = false;
    float holdingTime_ = 0.0f;
    bool heldLongEnough_ = false;
};

}  // namespace sy
