#pragma once
// MapStarTouchSelector: one star of a city's row under its name. A tap on it chooses that star's level as
// the difficulty of the city's next round (through the row's owner); a press first marks the tap.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class MapLocationBase;

class MapStarTouchSelector : public engine::Behaviour,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IPointerDownHandler {
  public:
    engine::Ref<MapLocationBase> parent;
    /// The star's level, from 0.
    int index = 0;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    bool isClickCandidate() const { return pressed_; }

  private:
    bool pressed_ = false;
};

}  // namespace sy
