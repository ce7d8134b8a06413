#pragma once
// PlaySFXGroupOnButtonClick: the press, release and click sounds of a button or of a world-map object that
// takes taps. A press on a control that is not interactable (a disabled button, a cell object whose
// interaction is blocked) plays nothing and is kept from becoming a click.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {
class Selectable;
}

namespace engine {
class FieldReader;
}

namespace sy {

class CellObject;

class PlaySFXGroupOnButtonClick : public engine::Behaviour,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IPointerUpHandler,
                                  public engine::ui::IPointerClickHandler {
  public:
    std::string onPressed, onReleased, onClick;
    /// Found on the same object when first active.
    engine::Ref<engine::ui::Selectable> button;
    engine::Ref<CellObject> clickableCellObject;

    /// Authored: "onPressed", "onReleased", "onClick" (group names).
    void Read(const engine::FieldReader& r);
    bool IsInteractable() const;

    void Awake() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace sy
