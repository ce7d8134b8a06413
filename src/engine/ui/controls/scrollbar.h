#pragma once
// Scrollbar: a handle of `size` (0..1 of the bar) at `value` (0..1) along the bar, dragged by the finger;
// a press on the bar beside the handle pages towards the finger (a step of `size`) and keeps paging while
// held. With numberOfSteps above 1 the value snaps to that many places. A scroll view binds to it (its
// horizontalScrollbar / verticalScrollbar): the bar shows the view's position and moves it.
#include "engine/event/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slide_direction.h"

namespace engine::ui {

class RectTransform;

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
  public:
    using Direction = SlideDirection;

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to 0..1 (and snapped to the steps); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void Update() override;

  private:
    int Axis() const { return SlideAxis(direction); }
    bool Reversed() const { return SlideReversed(direction); }
    float Snap(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    /// Where on the bar the pointer is, 0..1 (the handle's own length left out).
    bool PointerValue(const PointerEventData& e, float& v) const;
    /// One page towards the held pointer, unless the handle is under it already.
    void PageTowards(const PointerEventData& e);

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_{0.0f};
    bool draggingHandle_ = false;
    // A press beside the handle: pages again every PAGE_REPEAT seconds while held.
    bool paging_ = false;
    PointerEventData pagingEvent_;
    float nextPage_ = 0.0f;
};

}  // namespace engine::ui
