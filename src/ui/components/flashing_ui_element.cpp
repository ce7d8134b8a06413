/*
 * Derives the current colour from the game clock rather than a timer of its own, so elements with
 * equal speed and colour count flash in step.
 */
#include "ui/components/flashing_ui_element.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(FlashingUIElement);

void FlashingUIElement::setIsFlashing(bool on) {
    if (on == isFlashing_) return;
    if (on) {
        StartFlashing();
    } else {
        StopFlashing();
    }
}

void FlashingUIElement::StopFlashing() {
    isFlashing_ = false;
    SetColour(0);
}

void FlashingUIElement::SetColour(std::size_t index) {
    if (flashColours.empty()) return;
    // An index past the end takes the last colour.
    const engine::Color c = flashColours[std::min(index, flashColours.size() - 1)];
    for (auto& e : elements)
        if (auto* g = e.Get()) g->SetColor(c);
}

void FlashingUIElement::Update() {
    if (!isFlashing_ || elements.empty() || flashColours.empty()) return;
    // At speed 2 with three colours, 1.2 seconds gives 2.4 and colour 2; 1.6 gives 3.2, which
    // wraps to colour 0.
    const double t = static_cast<double>(engine::Time::time()) * flashSpeed;
    const auto index = static_cast<std::size_t>(std::fmod(t, static_cast<double>(flashColours.size())));
    SetColour(index);
}

}  // namespace sy
