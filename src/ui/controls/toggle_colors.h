#pragma once
// ToggleColors: recolours graphics with a toggle's state: each entry's graphic takes its "on" colour while
// the toggle is on and its "off" colour otherwise.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Graphic;
class Toggle;
}  // namespace engine::ui

namespace sy {

class ToggleColors : public engine::Behaviour {
  public:
    struct ToggleColours {
        engine::Ref<engine::ui::Graphic> graphic;
        engine::Color on = engine::Color::White();
        engine::Color off = engine::Color::White();
    };
    std::vector<ToggleColours> toggleColours;

    void HandleToggleValueChanged(bool on);

  protected:
    void Start() override;

  private:
    engine::Ref<engine::ui::Toggle> toggle_;
    engine::Subscription valueChanged_;
};

}  // namespace sy
