/*
 * Adds a drag lock and a movement signal to the base scroll view; the lock drops drag events until
 * the next drag begins.
 */
#include "ui/layout/zintu_scroll_rect.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(ZintuScrollRect);

engine::Event<>& ZintuScrollRect::OnDragXUpdate() {
    static engine::Event<> e;
    return e;
}

void ZintuScrollRect::OnBeginDrag(engine::ui::PointerEventData& e) {
    preventInteractionUntilNextTouch_ = false;
    ScrollRect::OnBeginDrag(e);
}

void ZintuScrollRect::OnDrag(engine::ui::PointerEventData& e) {
    if (preventInteractionUntilNextTouch_) return;
    ScrollRect::OnDrag(e);
}

void ZintuScrollRect::LateUpdate() {
    ScrollRect::LateUpdate();
    const engine::ui::RectTransform* c = content.Get();
    if (!c) return;
    const float x = c->anchoredPosition().x;
    // Measured from the last raise, not the last frame: after a raise at -111, the next needs x
    // below -221 or above -1.
    if (std::abs(lastDragXUpdate_ - x) > DRAG_X_STEP) {
        lastDragXUpdate_ = x;
        OnDragXUpdate().Invoke();
    }
}

}  // namespace sy
