/*
 * Resolves a receiver to its object and calls the handler interface that matches the event. Every
 * kind but cancel passes through DeliverToSelf, while cancel searches the hierarchy. The three
 * drag kinds have a middle step on a plain object, so receivers and the drag forwarder share one
 * delivery path.
 */
#include "ui/forwarding/pointer_handler_utils.h"

#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/execute_events.h"
#include "ui/forwarding/pointer_forwarding_handler.h"

namespace sy::PointerHandlerUtils {

namespace ee = engine::ui::ExecuteEvents;
using engine::GameObject;
using engine::ui::PointerEventData;

namespace {
// The object is asked for at every event, so a receiver may name a different one from one event to
// the next. A null receiver, as an empty stack gives, becomes a null object.
GameObject* ObjectOf(IPointerForwardingHandler* receiver) {
    return receiver ? receiver->GetForwardingObject() : nullptr;
}

/// Only the object itself is asked: a receiver that does not take a kind of event hears none of it.
template <typename H, typename F>
void DeliverToSelf(GameObject* go, F&& f) {
    // H must be named by the caller because it cannot be deduced from f. Passing f as an lvalue
    // keeps it callable if more than one component handles the event.
    if (ee::CanHandle<H>(go)) ee::Execute<H>(go, f);
}
}  // namespace

void DeliverBeginDrag(GameObject* go, PointerEventData& e) {
    // The record is captured by reference, so whatever a handler writes into it is visible to the
    // caller afterwards.
    DeliverToSelf<engine::ui::IBeginDragHandler>(go,
                                                 [&](engine::ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}
void DeliverDrag(GameObject* go, PointerEventData& e) {
    DeliverToSelf<engine::ui::IDragHandler>(go, [&](engine::ui::IDragHandler& h) { h.OnDrag(e); });
}
void DeliverEndDrag(GameObject* go, PointerEventData& e) {
    DeliverToSelf<engine::ui::IEndDragHandler>(go, [&](engine::ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

void HandleOnPointerClickEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    // The interface named here decides who hears the event: an object that handles only pointer
    // down gets nothing from a click.
    DeliverToSelf<engine::ui::IPointerClickHandler>(
        ObjectOf(r), [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
}
void HandleOnPointerDownEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    DeliverToSelf<engine::ui::IPointerDownHandler>(
        ObjectOf(r), [&](engine::ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
}
void HandleOnPointerUpEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    DeliverToSelf<engine::ui::IPointerUpHandler>(ObjectOf(r),
                                                 [&](engine::ui::IPointerUpHandler& h) { h.OnPointerUp(e); });
}
void HandleOnBeginDragEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    DeliverBeginDrag(ObjectOf(r), e);
}
void HandleOnDragEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    DeliverDrag(ObjectOf(r), e);
}
void HandleOnEndDragEvent(IPointerForwardingHandler* r, PointerEventData& e) {
    DeliverEndDrag(ObjectOf(r), e);
}
void HandleOnPinchEvent(IPointerForwardingHandler* r, PinchRotateEventData& e) {
    // Uses the gesture record's full type, so the handler can read pinchDelta and both fingers'
    // data without a cast.
    DeliverToSelf<IPinchHandler>(ObjectOf(r),
                                 [&](IPinchHandler& h) { MultiTouchModuleEvents::pinchHandler(h, e); });
}
void HandleOnCancelEvent(IPointerForwardingHandler* r, engine::ui::BaseEventData& e) {
    // There is no CanHandle test first: it would stop at an object that does not handle cancel,
    // and a parent that does would never be reached.
    ee::ExecuteHierarchy<engine::ui::ICancelHandler>(ObjectOf(r),
                                                     [&](engine::ui::ICancelHandler& h) { h.OnCancel(e); });
}

}  // namespace sy::PointerHandlerUtils
