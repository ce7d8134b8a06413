#pragma once
// MultiplierText: a multiplier number ("x2") that pulses when it changes: the HUD's score multiplier and the
// count-up's collection passes.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class MultiplierText : public engine::Behaviour {
  public:
    static constexpr float PULSE_SECONDS = 0.25f;

    engine::Ref<engine::ui::Text> multiplierlabel;
    /// {0} is the value.
    std::string format = "x{0}";

    int value() const { return value_; }
    int pulses() const { return pulses_; }
    /// Shows `v` and pulses, unless it is the value already held.
    void SetValue(int v);
    void Show();
    void Hide();

  protected:
    void Update() override;

  private:
    int value_ = 0;
    int pulses_ = 0;
    float pulseTime_ = -1.0f;
};

}  // namespace sy
