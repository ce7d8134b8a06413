#pragma once
// Slider: a value between minValue and maxValue (whole numbers when asked) picked by pressing or dragging
// along the slider. `fillRect` grows from the start to the value, `handleRect` sits at the value; both are
// placed by their anchors, so they stretch with the slider. A press on the handle keeps the finger's offset
// from its centre, so the handle does not jump; a press elsewhere moves the value under the finger.
#include "engine/event/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slide_direction.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    using Direction = SlideDirection;

    Slider() = default;
    Slider(const Slider& other);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    /// Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void Update() override;

  protected:
    void Set(float v, bool notify);
    /// Places the fill and the handle for the current value.
    void UpdateVisuals();

  private:
    int Axis() const { return SlideAxis(direction); }
    bool Reversed() const { return SlideReversed(direction); }
    float ClampValue(float v) const;
    /// Moves the value to where the pointer is along the slider.
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_{0.0f};  // the press's distance from the handle's centre
};

}  // namespace engine::ui
