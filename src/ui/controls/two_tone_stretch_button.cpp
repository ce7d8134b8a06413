/*
 * Turns an upward drag into a click. Awake records the resting height, each drag step resizes the
 * rect within the allowed range, and the step that reaches the limit sends pointer-up, submit and
 * end-drag to the button's own object. That end-drag restores the height and clears isDragging, so
 * further steps do nothing until a new drag begins. Flashing moves the same height and therefore
 * holds still during a drag.
 */
#include "ui/controls/two_tone_stretch_button.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace sy {

SY_REGISTER_COMPONENT(TwoToneStretchButton);

using engine::ui::Axis;

void TwoToneStretchButton::Awake() {
    TwoToneButton::Awake();
    rectTransform = &engine::ui::RectTransform::Of(gameObject());
    canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    isDragging = false;
    // Taken once here and not when a drag begins, so a height raised by flashing never becomes the
    // base.
    beginDragHeight = rectTransform->rect().height;
}

void TwoToneStretchButton::SetHeight(float height) {
    if (engine::ui::RectTransform* rt = rectTransform.Get())
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void TwoToneStretchButton::OnBeginDrag(engine::ui::PointerEventData&) {
    isDragging = true;
}

void TwoToneStretchButton::OnDrag(engine::ui::PointerEventData& e) {
    engine::ui::RectTransform* rt = rectTransform.Get();
    if (!isDragging || !rt) return;
    const engine::ui::Canvas* c = canvas.Get();
    // Pointer movement is in screen pixels and the rect in canvas units: 30 pixels at a scale
    // factor of 2 grow it by 15.
    const float scale = c ? c->scaleFactor() : 1.0f;
    const float height = std::clamp(rt->rect().height + e.delta.y / scale, beginDragHeight,
                                    beginDragHeight + dragHeightToClick);
    SetHeight(height);
    // With a resting height of 100 and the default limit of 90, a step that reaches 190 goes on to
    // the click.
    if (height - beginDragHeight < dragHeightToClick) return;
    // Stretched far enough: let go, click, and end the drag, as a finger lifted here would.
    engine::GameObject* self = &gameObject();
    namespace ee = engine::ui::ExecuteEvents;
    // Pointer-up goes first, so the button is no longer held when the submit arrives.
    ee::Execute<engine::ui::IPointerUpHandler>(self, [&](auto& h) { h.OnPointerUp(e); });
    ee::Execute<engine::ui::ISubmitHandler>(self, [&](auto& h) { h.OnSubmit(e); });
    ee::Execute<engine::ui::IEndDragHandler>(self, [&](auto& h) { h.OnEndDrag(e); });
    e.Use();
}

void TwoToneStretchButton::OnEndDrag(engine::ui::PointerEventData&) {
    // An end-drag that arrives after OnDrag has already ended the drag stops here.
    if (!isDragging) return;
    SetHeight(beginDragHeight);
    isDragging = false;
}

void TwoToneStretchButton::Flash() {
    TwoToneButton::Flash();
    if (isDragging) return;
    SetHeight(two_tone::FlashPhase(flashSpeed) == 1 ? beginDragHeight : beginDragHeight + flashingAltHeight);
}

}  // namespace sy
