/*
 * Turns pointer positions into a value, and the value into anchors. A press or drag has to pass
 * MayDrag; UpdateDrag then converts the screen point to a 0..1 fraction of the track, and Set
 * clamps and stores the result, places the visuals and raises the event. UpdateVisuals also runs
 * on each Update, so it writes anchors only when they differ.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Slider);

// Listeners and the drag offset are not copied, so a copy starts with no subscribers.
Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      direction(other.direction),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, but its place can change: value 5 moves from
    // 0.5 to 0.25 when the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order; std::clamp needs the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = std::clamp(v, lo, hi);
    if (wholeNumbers_) c = std::round(c);
    return c;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float c = ClampValue(v);
    // An unchanged value raises no event, so a listener that writes the same value back does not
    // loop.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A descending one works: value 2 in 10..0 gives -8 / -10
    // = 0.8.
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // At n = 0.25 a reversed fill spans 0.75..1, a normal one 0..0.25.
        if (Reversed()) {
            mn[axis] = 1.0f - n;
            mx[axis] = 1.0f;
        } else {
            mn[axis] = 0.0f;
            mx[axis] = n;
        }
        if (mn != fill->anchorMin() || mx != fill->anchorMax()) fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[axis] = mx[axis] = Reversed() ? 1.0f - n : n;
        if (mn != handle->anchorMin() || mx != handle->anchorMax()) handle->SetAnchors(mn, mx);
    }
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();  // the fill or handle may have been set or moved since
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into range without raising onValueChanged.
    Set(value_, false);
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.pointerId >= 0;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle runs along its parent's rectangle (the fill's when there is no handle).
    RectTransform* track = handleRect ? handleRect->parentRect()
                           : fillRect ? fillRect->parentRect()
                                      : nullptr;
    if (!track) return;
    const int axis = Axis();
    const Rect box = track->rect();
    const float length = axis == 0 ? box.width : box.height;
    // A track without length would divide by zero below.
    if (length <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.pressEventCamera(),
                                                                  local))
        return;
    // Measures from the box's low corner instead of the pivot: with x = -100, width 200 and local
    // 50 this gives 150, so n is 0.75, or 0.25 when reversed.
    local -= Vector2(box.x, box.y);
    local -= offset_;
    const float n = std::clamp(local[axis] / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // Clears the offset of an earlier press, which would shift a press beside the handle.
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position,
                                                                     e.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // The value follows the finger from the first pixel.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

}  // namespace engine::ui
