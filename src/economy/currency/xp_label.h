#pragma once
// XPLabel: the XP bar's two numbers, the amount reached (counting towards its target) and the amount to
// reach, and the colour that marks a change for a while after it.
#include <string>

#include "core/display/fluid_number_display.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy::economy {

class XPLabel {
  public:
    engine::Ref<engine::ui::Text> xpLabel;
    engine::Ref<engine::ui::Text> maxLabel;
    engine::Color changingValueColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color idleColor{1.0f, 1.0f, 1.0f, 0.333f};
    float timeToHoldColor = 2.0f;
    float numberTickSpeed = 2.0f;
    float sliderValue = 0.0f;

    int value() const { return displayValue_.value(); }
    int target() const { return displayValue_.target(); }
    void SetValue(int v) { displayValue_.SetTarget(v); }
    int maxValue() const { return maxValue_; }
    void SetMax(int max);
    void Reset(int v, int max);
    /// Marks a change now (the changing colour holds for a while).
    void Show(float now) { lastChangedTime_ = now; }
    engine::Color GetColor(float now, bool transparent) const;
    /// Advances the count; true when the shown number changed.
    bool Step(float dt, float now);
    int writes() const { return writes_; }

  private:
    void Write();
    FluidNumberDisplay displayValue_;
    int maxValue_ = 0;
    float lastChangedTime_ = -1000.0f;
    int writes_ = 0;
};

}  // namespace sy::economy
