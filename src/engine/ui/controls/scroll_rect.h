#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (this object's rectangle when
// unset) along the enabled axes; past the edges it is held (Clamped), pulled back with a spring (Elastic,
// `elasticity` seconds) or left (Unrestricted). Released, it glides on with `inertia`, slowing by
// `decelerationRate` per second. UnrestrictedElastic follows the finger past the edges without resistance
// and springs back once let go. normalizedPosition runs 0..1 over the scrollable range (0 = left / bottom).
// Bound scrollbars show the position (their size is the visible share) and move the view when dragged; they
// can hide while the content fits, and then give their room back to the viewport.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped, UnrestrictedElastic };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    ScrollRect() = default;
    /// Copies the settings and targets; the copy starts at rest.
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    /// Between the viewport and a bar that takes room from it.
    float horizontalScrollbarSpacing = 0.0f;
    float verticalScrollbarSpacing = 0.0f;
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const;
    /// Moves the content on each axis where that moves it more than 0.01 units, and stops that axis.
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    RectTransform* View() const;
    /// The content's box and the view's box in the view's space.
    void Bounds(Rect& contentBox, Rect& viewBox) const;
    /// How far the content must move to be back inside the allowed range.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    static float RubberDelta(float overStretching, float viewSize);
    void SetNormalizedAxis(int axis, float v);
    /// Follows a change of the bound bars and shows the position on them.
    void UpdateScrollbars();
    void BindScrollbar(int axis);

  private:
    Subscription barSubs_[2];
    Ref<Scrollbar> bound_[2];

    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 velocity_{0.0f};
    Vector2 prevPosition_{0.0f};
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace engine::ui
