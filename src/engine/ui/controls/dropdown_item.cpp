/*
 * Both handlers act on something outside the row, the current event system or a Dropdown found
 * through its parents, and do nothing when there is none.
 */
#include "engine/ui/controls/dropdown_item.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/events/event_system.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(DropdownItem);

void DropdownItem::OnPointerEnter(PointerEventData&) {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void DropdownItem::OnCancel(BaseEventData&) {
    if (auto* dropdown = gameObject().GetComponentInParent<Dropdown>()) dropdown->Hide();
}

}  // namespace engine::ui
