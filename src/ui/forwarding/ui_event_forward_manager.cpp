/*
 * Passes each incoming event to the receiver on top of a last-in, first-out stack. The top is
 * looked up anew for every event, so a push or pop in mid-drag sends the rest of that drag to
 * another receiver. The stack holds plain pointers it does not own: a receiver must be popped
 * before it is destroyed.
 */
#include "ui/forwarding/ui_event_forward_manager.h"

#include "engine/assets/type_registry.h"
#include "ui/forwarding/pointer_handler_utils.h"

namespace sy {

SY_REGISTER_COMPONENT(UIEventForwardManager);

void UIEventForwardManager::PushHandlerObject(IPointerForwardingHandler* receiver) {
    // Duplicates and null are accepted: a receiver pushed twice needs two pops, and a null on top
    // leaves events without an object.
    objectHandlerStack_.push_back(receiver);
}

// Removes whatever is on top, not a given receiver, so pushes and pops must nest: after pushing A
// and then B, the first pop returns B whoever calls it.
IPointerForwardingHandler* UIEventForwardManager::PopHandlerObject() {
    if (objectHandlerStack_.empty()) {
        engine::Log::Error(this, "Handler stack is empty, can not pop stack!");
        return nullptr;
    }
    IPointerForwardingHandler* top = objectHandlerStack_.back();
    objectHandlerStack_.pop_back();
    return top;
}

IPointerForwardingHandler* UIEventForwardManager::GetHandlerObject() const {
    if (objectHandlerStack_.empty()) {
        // Logged once per event, so a drag over an empty stack repeats it at every move.
        engine::Log::Error(this, "Handler stack is empty, can not forward events!");
        return nullptr;
    }
    return objectHandlerStack_.back();
}

void UIEventForwardManager::HandleOnPointerClickEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnPointerClickEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnPointerDownEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnPointerDownEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnPointerUpEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnPointerUpEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnBeginDragEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnBeginDragEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnDragEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnDragEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnEndDragEvent(engine::ui::PointerEventData& e) {
    PointerHandlerUtils::HandleOnEndDragEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnPinchEvent(PinchRotateEventData& e) {
    PointerHandlerUtils::HandleOnPinchEvent(GetHandlerObject(), e);
}
void UIEventForwardManager::HandleOnCancelEvent(engine::ui::BaseEventData& e) {
    // The upward search starts from the top receiver's object; receivers lower in the stack are
    // not tried.
    PointerHandlerUtils::HandleOnCancelEvent(GetHandlerObject(), e);
}

}  // namespace sy
