/*
 * Turns presses and drags on a bar into a value and shows it by setting the handle's anchors
 * within its parent. Value changes go through Set, which snaps, stores, redraws and then notifies.
 * A press on the handle stores the grab point for OnDrag; one beside it starts paging, which
 * Update repeats until release, a drag or the handle's arrival.
 */
#include "engine/ui/controls/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Scrollbar);

namespace {
constexpr float PAGE_REPEAT = 0.3f;  // seconds between pages while the bar is held beside the handle
}

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      handleRect(other.handleRect),
      direction(other.direction),
      value_(other.value_),
      size_(other.size_),
      steps_(other.steps_) {}

// Five steps make four gaps: 0.3 * 4 = 1.2 rounds to 1, giving 0.25. With 0 or 1 steps the value
// stays continuous, and the division by zero at 1 is avoided.
float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
    const float s = Snap(v);
    // Compared after snapping, so dragging within one step raises nothing.
    if (s == value_) return;
    value_ = s;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    const float c = std::clamp(s, 0.0f, 1.0f);
    if (c == size_) return;
    size_ = c;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = std::max(0, n);
    // Raises onValueChanged if the new steps shift the value.
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle travels only the part it does not cover: value 0.25 and size 0.2 start it at 0.2,
    // so it spans 0.2..0.4, or 0.6..0.8 when reversed.
    const float start = value_ * (1.0f - size_);
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    if (Reversed()) {
        mn[axis] = 1.0f - start - size_;
        mx[axis] = 1.0f - start;
    } else {
        mn[axis] = start;
        mx[axis] = start + size_;
    }
    if (mn != handle->anchorMin() || mx != handle->anchorMax()) handle->SetAnchors(mn, mx);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

RectTransform* Scrollbar::Track() const {
    return handleRect ? handleRect->parentRect() : nullptr;
}

bool Scrollbar::PointerValue(const PointerEventData& e, float& v) const {
    RectTransform* track = Track();
    if (!track) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.pressEventCamera(),
                                                                  local))
        return false;
    const int axis = Axis();
    const Rect box = track->rect();
    const float length = axis == 0 ? box.width : box.height;
    const float handleLength = length * size_;
    const float free = length - handleLength;
    // A handle that fills the bar has nowhere to go; `v` stays untouched.
    if (free <= 0.0f) return false;
    // Where the handle's centre would be, less the handle's half length at each end.
    const float at = (local - offset_)[axis] - (axis == 0 ? box.x : box.y) - handleLength * 0.5f;
    // On a 200 long bar with size 0.2 the handle is 40 and 160 is free: a pointer at 100 gives
    // (100 - 20) / 160 = 0.5.
    v = std::clamp(at / free, 0.0f, 1.0f);
    if (Reversed()) v = 1.0f - v;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Zero centres the handle on the finger; a press on the handle replaces it with the distance
    // from its centre, so the handle does not jump.
    offset_ = Vector2(0.0f);
    draggingHandle_ = false;
    RectTransform* handle = handleRect.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position,
                                                                     e.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
        draggingHandle_ = true;
        return;
    }
    paging_ = true;
    // A copy, because Update pages with it after this call has returned.
    pagingEvent_ = e;
    PageTowards(e);
    nextPage_ = Time::unscaledTime() + PAGE_REPEAT;
}

void Scrollbar::OnPointerUp(PointerEventData& e) {
    // Not tied to IsInteractable, so paging ends even if the bar was disabled while held.
    paging_ = false;
    Selectable::OnPointerUp(e);
}

void Scrollbar::PageTowards(const PointerEventData& e) {
    RectTransform* handle = handleRect.Get();
    if (!handle ||
        RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) {
        paging_ = false;
        return;
    }
    float target = 0.0f;
    if (!PointerValue(e, target)) return;
    const float step = size_ > 0.0f ? size_ : 0.1f;
    // Stops at the pointer instead of passing it: value 0.1, size 0.2 and target 0.25 give 0.25,
    // not 0.3.
    SetValue(target < value_ ? std::max(target, value_ - step) : std::min(target, value_ + step));
}

void Scrollbar::Update() {
    Selectable::Update();
    UpdateVisuals();  // the handle may have been set or moved since
    if (paging_ && Time::unscaledTime() >= nextPage_) {
        PageTowards(pagingEvent_);
        // Counted from now, so a long frame brings one page, not several.
        nextPage_ = Time::unscaledTime() + PAGE_REPEAT;
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    // The handle follows from the first movement, without waiting for the drag threshold.
    e.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {
    // A drag that starts beside the handle takes the handle to the finger.
    paging_ = false;
    draggingHandle_ = true;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || !draggingHandle_) return;
    float v = 0.0f;
    if (PointerValue(e, v)) SetValue(v);
}

}  // namespace engine::ui
