/*
 * Turns pointer events into press, click and release events while passing press and drag events on
 * to the drag target. The press stores the position and eligibility that later drags test and may
 * cancel, and a click counts only if that eligibility survived.
 */
#include "presentation/camera/world_button.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldButton);

void WorldButton::Read(const engine::FieldReader& r) {
    r.Read("minDragDistance", minDragDistance);
}

void WorldButton::ShowText(const std::string& label) {
    if (engine::TextMesh* t = text.Get()) t->text = label;
    gameObject().SetActive(true);
}

void WorldButton::Hide() {
    gameObject().SetActive(false);
}

// The ray may hit a child of the button, which counts as the button. A pointer over nothing counts
// as off it.
bool WorldButton::PointerOnButton(const engine::ui::PointerEventData& e) const {
    const engine::GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    return over && (over == &gameObject() || over->transform().IsChildOf(transform()));
}

void WorldButton::OnPointerDown(engine::ui::PointerEventData& e) {
    eligibleForClick_ = true;
    pressPosition_ = e.position;
    // The target gets the press too, so it has seen where the pointer went down before the first
    // drag arrives.
    engine::ui::ExecuteEvents::Execute<engine::ui::IPointerDownHandler>(
        dragTarget.Get(), [&](engine::ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
    OnPress.Invoke(*this);
}

void WorldButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (!eligibleForClick_) return;
    // Cleared before the events, so listeners already see the press as spent and a second click
    // without a new press raises nothing.
    eligibleForClick_ = false;
    OnClicked.Invoke(*this);
    OnRelease.Invoke(*this);
}

void WorldButton::OnBeginDrag(engine::ui::PointerEventData& e) {
    engine::ui::ExecuteEvents::Execute<engine::ui::IBeginDragHandler>(
        dragTarget.Get(), [&](engine::ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void WorldButton::OnDrag(engine::ui::PointerEventData& e) {
    const engine::Vector2 moved = e.position - pressPosition_;
    // Both sides are squared, which saves a root: with the default 100, a move of (6, 8) gives
    // exactly 100 and still counts as a click, while (8, 8) gives 128 and cancels it.
    if (!PointerOnButton(e) || glm::dot(moved, moved) > minDragDistance) {
        eligibleForClick_ = false;
        OnRelease.Invoke(*this);
    }
    engine::ui::ExecuteEvents::Execute<engine::ui::IDragHandler>(
        dragTarget.Get(), [&](engine::ui::IDragHandler& h) { h.OnDrag(e); });
}

void WorldButton::OnEndDrag(engine::ui::PointerEventData& e) {
    engine::ui::ExecuteEvents::Execute<engine::ui::IEndDragHandler>(
        dragTarget.Get(), [&](engine::ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace sy
