/*
 * Sends drag events to the receiver on top of one shared stack. The four forwarding calls each
 * look the top up anew, so a push or pop in the middle of a drag changes who gets its later
 * events.
 */
#include "tiles/dragdrop/ui_event_forwarding.h"

#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/execute_events.h"

namespace sy {

namespace ui = engine::ui;

std::vector<engine::Ref<engine::GameObject>>& UIEventForwarding::Stack() {
    static std::vector<engine::Ref<engine::GameObject>> stack;
    return stack;
}

void UIEventForwarding::Push(engine::GameObject& receiver) {
    Stack().emplace_back(receiver);
}

void UIEventForwarding::Pop() {
    // Popping an empty stack does nothing, since pop_back on an empty vector is undefined.
    if (!Stack().empty()) Stack().pop_back();
}

// Drops destroyed receivers from the top until a living one is found, so events fall through to
// the next receiver below; null when none is left. A dead entry beneath a living one stays until
// it surfaces.
engine::GameObject* UIEventForwarding::Top() {
    auto& stack = Stack();
    while (!stack.empty() && !stack.back().IsAlive())
        stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

void UIEventForwarding::ForwardInitializePotentialDrag(ui::PointerEventData& e) {
    ui::ExecuteEvents::Execute<ui::IInitializePotentialDragHandler>(
        Top(), [&](ui::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UIEventForwarding::ForwardBeginDrag(ui::PointerEventData& e) {
    ui::ExecuteEvents::Execute<ui::IBeginDragHandler>(Top(),
                                                      [&](ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void UIEventForwarding::ForwardDrag(ui::PointerEventData& e) {
    ui::ExecuteEvents::Execute<ui::IDragHandler>(Top(), [&](ui::IDragHandler& h) { h.OnDrag(e); });
}

void UIEventForwarding::ForwardEndDrag(ui::PointerEventData& e) {
    ui::ExecuteEvents::Execute<ui::IEndDragHandler>(Top(), [&](ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace sy
