/*
 * Pointer input is funnelled into Press and Release, whose shared flag drops repeats, so the two
 * events alternate, starting with pressed.
 */
#include "worldmap/drawing/press/cell_object_press_events.h"

namespace sy {

void CellObjectPressEvents::OnPointerDown(engine::ui::PointerEventData&) {
    Press();
}

void CellObjectPressEvents::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}

void CellObjectPressEvents::OnPointerCancel(engine::ui::PointerEventData&) {
    Release();
}

void CellObjectPressEvents::Press() {
    if (pressed_) return;
    pressed_ = true;
    OnPressed();
}

void CellObjectPressEvents::Release() {
    // An up followed by a cancel thus raises one release.
    if (!pressed_) return;
    pressed_ = false;
    OnReleased();
}

}  // namespace sy
