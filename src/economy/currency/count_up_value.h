#pragma once
// CountUpValue: a label that counts from 0 up to the number it was given (its own text when it starts),
// after an optional wait, writing the count with group separators and no decimals ("1,234").
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"

namespace engine::ui {
class Text;
}

namespace sy::economy {

class CountUpValue : public engine::Behaviour {
  public:
    CountUpValue() = default;
    CountUpValue(const CountUpValue& o)
        : engine::Behaviour(o),
          fillEase(o.fillEase),
          fillDuration(o.fillDuration),
          delayedStartTime(o.delayedStartTime),
          resetOnDisabled(o.resetOnDisabled),
          emptyLabel(o.emptyLabel),
          tickSound(o.tickSound) {}

    engine::EaseType fillEase = engine::EaseType::Linear;
    float fillDuration = 1.0f;
    float delayedStartTime = 0.0f;
    bool resetOnDisabled = true;
    std::string emptyLabel = "0";
    /// Sound group played on each change of the written count; empty for none.
    std::string tickSound;

    /// Each change of the written count (the tick sound plays).
    int ticks = 0;
    /// Counts again from the start, to the number now written on the label (a label used for another
    /// value).
    void CountAgain();
    float targetScore() const { return targetScore_; }
    bool initialised() const { return initialised_; }
    /// "1,234": a whole number with group separators.
    static std::string FormatN0(double value);

    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Write(const std::string& text);

    engine::Ref<engine::ui::Text> label_;
    float delayTime_ = 0.0f;
    float fillTime_ = 0.0f;
    float targetScore_ = 0.0f;
    float scoreLastUpdate_ = 0.0f;
    bool initialised_ = false;
};

}  // namespace sy::economy
