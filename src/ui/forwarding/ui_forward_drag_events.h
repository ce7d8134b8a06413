#pragma once
// UIForwardDragEvents: hands its object's drags on to `target` as well (a list inside a tab view so also
// pages the tab view), when the target takes that kind of event.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class UIForwardDragEvents : public engine::Behaviour,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler,
                            public engine::ui::IBeginDragHandler {
  public:
    engine::Ref<engine::GameObject> target;

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
};

}  // namespace sy
