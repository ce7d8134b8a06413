/*
 * Applies one of two colours to each listed graphic whenever the toggle on the same object
 * changes; if there is no such toggle, Start leaves the graphics as they are.
 */
#include "ui/controls/toggle_colors.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

SY_REGISTER_COMPONENT(ToggleColors);

void ToggleColors::Start() {
    toggle_ = GetComponent<engine::ui::Toggle>();
    if (!toggle_) return;
    valueChanged_ = toggle_->onValueChanged.Subscribe([this](bool on) { HandleToggleValueChanged(on); });
    // The subscription covers later changes only, so the present state is applied once by hand.
    HandleToggleValueChanged(toggle_->isOn());
}

void ToggleColors::HandleToggleValueChanged(bool on) {
    for (const ToggleColours& entry : toggleColours) {
        // An entry without a graphic is skipped rather than trusted.
        if (engine::ui::Graphic* g = entry.graphic.Get()) g->SetColor(on ? entry.on : entry.off);
    }
}

}  // namespace sy
