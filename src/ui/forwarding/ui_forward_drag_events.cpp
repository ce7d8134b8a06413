/*
 * Relays its object's three drag events to `target`, which is read anew at each event, so a target
 * changed in mid-drag gets the remaining ones.
 */
#include "ui/forwarding/ui_forward_drag_events.h"

#include "engine/assets/type_registry.h"
#include "ui/forwarding/pointer_handler_utils.h"

namespace sy {

SY_REGISTER_COMPONENT(UIForwardDragEvents);

void UIForwardDragEvents::OnDrag(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::DeliverDrag(target.Get(), e);
}
void UIForwardDragEvents::OnEndDrag(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::DeliverEndDrag(target.Get(), e);
}
void UIForwardDragEvents::OnBeginDrag(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::DeliverBeginDrag(target.Get(), e);
}

}  // namespace sy
