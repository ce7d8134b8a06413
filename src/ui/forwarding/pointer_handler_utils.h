#pragma once
// Delivers one pointer event to one forwarding receiver: to the receiver's own object when a component of
// that object handles the kind (not its parents or children); a cancel goes to the nearest object up from
// it that handles cancel. The record is passed on as it is, not copied.
#include "engine/ui/events/pointer_event_data.h"
#include "ui/forwarding/pinch_rotate_event_data.h"

namespace sy {

class IPointerForwardingHandler;

namespace PointerHandlerUtils {

void HandleOnPointerClickEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnPointerDownEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnPointerUpEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnBeginDragEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnDragEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnEndDragEvent(IPointerForwardingHandler* receiver, engine::ui::PointerEventData& e);
void HandleOnPinchEvent(IPointerForwardingHandler* receiver, PinchRotateEventData& e);
void HandleOnCancelEvent(IPointerForwardingHandler* receiver, engine::ui::BaseEventData& e);

/// The same deliveries to a plain object (used by the drag forwarder).
void DeliverBeginDrag(engine::GameObject* target, engine::ui::PointerEventData& e);
void DeliverDrag(engine::GameObject* target, engine::ui::PointerEventData& e);
void DeliverEndDrag(engine::GameObject* target, engine::ui::PointerEventData& e);

}  // namespace PointerHandlerUtils
}  // namespace sy
