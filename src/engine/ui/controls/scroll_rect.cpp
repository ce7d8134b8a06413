/*
 * Moves a content rectangle under a view from drags, the wheel, scrollbars and leftover speed.
 * Drag and wheel handlers work out a position, SetContentPosition writes it and marks the move,
 * and LateUpdate glides or springs, samples the drag speed, refreshes the bars and raises
 * onValueChanged. Limits and reported position both rest on Bounds, which measures in the view's
 * space. OnDrag needs the start points that OnBeginDrag stored.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(ScrollRect);

ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      horizontalScrollbar(other.horizontalScrollbar),
      verticalScrollbar(other.verticalScrollbar),
      horizontalScrollbarVisibility(other.horizontalScrollbarVisibility),
      verticalScrollbarVisibility(other.verticalScrollbarVisibility),
      horizontalScrollbarSpacing(other.horizontalScrollbarSpacing),
      verticalScrollbarSpacing(other.verticalScrollbarSpacing) {}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return &RectTransform::Of(gameObject());
}

void ScrollRect::Bounds(Rect& contentBox, Rect& viewBox) const {
    const RectTransform* view = View();
    viewBox = view->rect();
    const RectTransform* c = content.Get();
    if (!c) {
        // Equal boxes give a zero offset and a normalized position of 0.
        contentBox = viewBox;
        return;
    }
    const Matrix4x4 toView = view->transform().worldToLocalMatrix() * c->transform().localToWorldMatrix();
    const auto corners = c->GetLocalCorners();
    Vector2 mn(1e30f), mx(-1e30f);
    for (const Vector3& p : corners) {
        const Vector2 q(toView * Vector4(p, 1.0f));
        mn = glm::min(mn, q);
        mx = glm::max(mx, q);
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    const Vector2 size = glm::max(mx - mn, Vector2(viewBox.width, viewBox.height));
    const Vector2 pivot = c->pivot();
    // Content 60 wide in a view 100 wide gives grow 40: pivot x 0 keeps the left edge, 0.5 moves
    // it 20 left, 1 moves it 40 left.
    const Vector2 grow = size - (mx - mn);
    mn -= grow * pivot;
    contentBox = Rect{mn.x, mn.y, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Rect cb, vb;
    Bounds(cb, vb);
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    if (movementType == MovementType::UnrestrictedElastic && dragging_) return offset;
    const Vector2 mn(cb.xMin() + delta.x, cb.yMin() + delta.y), mx(cb.xMax() + delta.x, cb.yMax() + delta.y);
    if (horizontal) {
        if (mn.x > vb.xMin())
            offset.x = vb.xMin() - mn.x;
        else if (mx.x < vb.xMax())
            offset.x = vb.xMax() - mx.x;
    }
    if (vertical) {
        if (mx.y < vb.yMax())
            offset.y = vb.yMax() - mx.y;
        else if (mn.y > vb.yMin())
            offset.y = vb.yMin() - mn.y;
    }
    return offset;
}

// Shortens an overshoot so that it grows ever more slowly and stays below the view's size: 100
// past the edge of a 100 view gives 100 * (1 - 1 / 1.55), about 35.
float ScrollRect::RubberDelta(float over, float viewSize) {
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

// A disabled axis keeps its present value, so callers may pass both. moved_ is set only by a real
// change, and LateUpdate turns all of a frame's moves into one event.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    if (p != c->anchoredPosition()) {
        c->SetAnchoredPosition(p);
        moved_ = true;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a glide even if no drag follows.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.position, e.pressEventCamera(),
                                                             pointerStartLocal_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.position, e.pressEventCamera(),
                                                                  local))
        return;
    // Start plus total travel, not last position plus a step; otherwise the resistance below would
    // act again on an overshoot it had already shortened.
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // `position` is on the edge now, and the shortened overshoot is put back: an offset of -100 in
    // a 100 view leaves the content about 35 past it.
    if (movementType == MovementType::Elastic) {
        const Rect vb = View()->rect();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;  // wheel up moves the content down
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    // Lets a plain wheel scroll a horizontal view: y of 1 became -1 above, x takes that -1, and at
    // sensitivity 1 the content moves 20 units left.
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity * 20.0f;
    // Elastic modes may pass the edge here; LateUpdate springs them back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    // While dragging, OnDrag owns the position. An offset alone is enough to enter, so content
    // left outside springs back from rest.
    if (!dragging_ && dt > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            const bool springs =
                movementType == MovementType::Elastic || movementType == MovementType::UnrestrictedElastic;
            // Chosen per axis, so x can spring back while y still glides. The spring takes over
            // the current velocity and works with inertia off too.
            if (springs && offset[axis] != 0.0f) {
                // A critically damped spring back inside.
                float v = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], v,
                                                   elasticity, dt, 1.0e6f);
                // Close enough: settle exactly on the edge instead of creeping towards it.
                if (std::abs(offset[axis]) < 0.1f) {
                    position[axis] += offset[axis];
                    v = 0.0f;
                }
                velocity_[axis] = v;
            } else if (inertia) {
                // The power of dt makes slowing independent of the frame rate: at 0.135 a speed of
                // 1000 is 135 after one second. Below 1 it is cut to 0, as the decay alone would
                // creep on.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Smooths the drag speed that the glide starts with: at dt 0.02 a fifth of the new value
        // is mixed in, so one jerky frame does not decide it.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = glm::mix(velocity_, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Stored without a drag as well, so a drag's first frame measures only its own move.
    prevPosition_ = c->anchoredPosition();
    UpdateScrollbars();
    if (moved_) {
        // Cleared before the call, so a listener that moves the content gets another event next
        // frame instead of losing it.
        moved_ = false;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    Bounds(cb, vb);
    Vector2 n(0.0f);
    const float hx = cb.width - vb.width, hy = cb.height - vb.height;
    // View 0..100 and content -50..250 leave a range of 200, so x is 50 / 200 = 0.25. Past an edge
    // the result leaves 0..1. With almost no range the division is skipped and the answer is 0 or
    // 1.
    n.x = hx > 0.001f ? (vb.xMin() - cb.xMin()) / hx : (vb.xMin() > cb.xMin() ? 1.0f : 0.0f);
    n.y = hy > 0.001f ? (vb.yMin() - cb.yMin()) / hy : (vb.yMin() > cb.yMin() ? 1.0f : 0.0f);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

void ScrollRect::SetNormalizedAxis(int axis, float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb, vb;
    Bounds(cb, vb);
    const float range = axis == 0 ? cb.width - vb.width : cb.height - vb.height;
    if (range <= 0.0f) return;
    const float now = normalizedPosition()[axis];
    Vector2 pos = c->anchoredPosition();
    // Content moves against the position: from 0.25 to 0.5 over a range of 200, 50 is taken off
    // the anchored position.
    const float move = (v - now) * range;
    if (std::abs(move) <= 0.01f) return;
    pos[axis] -= move;
    SetContentPosition(pos);
    velocity_[axis] = 0.0f;
}

void ScrollRect::OnEnable() {
    BindScrollbar(0);
    BindScrollbar(1);
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    for (int axis = 0; axis < 2; ++axis) {
        // The subscription's callback holds `this`, so it ends here; OnEnable binds anew.
        barSubs_[axis].Reset();
        bound_[axis] = nullptr;
    }
    velocity_ = Vector2(0.0f);
    dragging_ = false;
}

// Runs on every UpdateScrollbars, so a bar swapped while enabled is picked up; the old
// subscription ends before the new one is made.
void ScrollRect::BindScrollbar(int axis) {
    Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
    if (bound_[axis].Get() == bar && (bar == nullptr || barSubs_[axis].IsActive())) return;
    barSubs_[axis].Reset();
    bound_[axis] = bar;
    if (bar)
        barSubs_[axis] = bar->onValueChanged.Subscribe([this, axis](float v) { SetNormalizedAxis(axis, v); });
}

void ScrollRect::UpdateScrollbars() {
    Rect cb, vb;
    Bounds(cb, vb);
    const ScrollbarVisibility visibility[2] = {horizontalScrollbarVisibility, verticalScrollbarVisibility};
    bool shown[2] = {false, false};
    bool expands[2] = {false, false};
    for (int axis = 0; axis < 2; ++axis) {
        BindScrollbar(axis);
        Scrollbar* bar = bound_[axis].Get();
        if (!bar) continue;
        const float contentSize = axis == 0 ? cb.width : cb.height;
        const float viewSize = axis == 0 ? vb.width : vb.height;
        const bool needed = contentSize > viewSize + 0.01f;
        shown[axis] = visibility[axis] == ScrollbarVisibility::Permanent || needed;
        expands[axis] = visibility[axis] == ScrollbarVisibility::AutoHideAndExpandViewport;
        if (bar->gameObject().activeSelf() != shown[axis]) bar->gameObject().SetActive(shown[axis]);
        // Pulled past an edge, the bar shrinks with the share of the view that shows content.
        const float over = std::abs(CalculateOffset(Vector2(0.0f))[axis]);
        bar->SetSize(contentSize > 0.0f ? std::clamp((viewSize - over) / contentSize, 0.0f, 1.0f) : 1.0f);
        // With notify, the bar's event would return through SetNormalizedAxis, stopping the glide
        // and, on a bar with steps, pulling the content to the snapped place.
        bar->SetValueWithoutNotify(normalizedPosition()[axis]);
    }
    RectTransform* view = viewport.Get();
    if (view && (expands[0] || expands[1])) {
        // A vertical bar takes width, a horizontal one height: 20 wide with spacing 4 gives size.x
        // -24. A hidden bar leaves 0, which returns the room. The boxes were measured before this,
        // so a resized viewport counts from the next call.
        Vector2 size(0.0f);
        if (expands[1] && shown[1])
            size.x = -(RectTransform::Of(bound_[1]->gameObject()).rect().width + verticalScrollbarSpacing);
        if (expands[0] && shown[0])
            size.y = -(RectTransform::Of(bound_[0]->gameObject()).rect().height + horizontalScrollbarSpacing);
        if (view->anchorMin() != Vector2(0.0f) || view->anchorMax() != Vector2(1.0f))
            view->SetAnchors(Vector2(0.0f), Vector2(1.0f));
        if (view->sizeDelta() != size) view->SetSizeDelta(size);
    }
}

}  // namespace engine::ui
