#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (this object's rectangle when
// unset) along the enabled axes; past the edges it is held (Clamped), pulled back with a spring (Elastic,
// `elasticity` seconds) or left (Unrestricted). Released, it glides on with `inertia`, slowing by
// `decelerationRate` per second. normalizedPosition runs 0..1 over the scrollable range (0 = left / bottom).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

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
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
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

  private:
    RectTransform* View() const;
    /// The content's box and the view's box in the view's space.
    void Bounds(Rect& contentBox, Rect& viewBox) const;
    /// How far the content must move to be back inside the allowed range.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 velocity_{0.0f};
    Vector2 prevPosition_{0.0f};
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace engine::ui
