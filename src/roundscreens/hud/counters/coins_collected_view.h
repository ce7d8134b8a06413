#pragma once
// CoinsCollectedView: the coins the round's cargo has earned so far, counting up each time a coin fly-in
// lands.
#include "core/display/fluid_number_display.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class CoinsCollectedView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> label;
    /// How many times faster than real time the number counts.
    float displayUpdateSpeed = 2.0f;
    FluidNumberDisplay numberDisplay;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Subscription landed_;
};

}  // namespace sy
