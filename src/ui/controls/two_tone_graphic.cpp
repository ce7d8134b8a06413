/*
 * Paints two groups of graphics in a pair of colours: at once when enabled, with a fade when the
 * alternate flag changes, and at once on each frame while flashing.
 */
#include "ui/controls/two_tone_graphic.h"

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(TwoToneGraphic);

void TwoToneGraphic::SetAlternateColour(bool value) {
    // Returning early keeps a caller that repeats the same value from restarting the fade.
    if (value == isAlternateColour_) return;
    isAlternateColour_ = value;
    OnPropertyUpdated();
}

void TwoToneGraphic::SetColours(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics,
                                const engine::Color& colour, bool instant) const {
    two_tone::CrossFade(graphics, colour, instant ? 0.0f : fadeDuration);
}

void TwoToneGraphic::OnPropertyUpdated() {
    SetColours(baseGraphics, mainColour(), false);
    SetColours(decalsGraphics, altColour(), false);
}

void TwoToneGraphic::OnEnable() {
    SetColours(baseGraphics, mainColour(), true);
    SetColours(decalsGraphics, altColour(), true);
}

void TwoToneGraphic::Update() {
    if (!isFlashing_) return;
    // Phase 0 shows the resting colours and phase 1 exchanges them, the reverse of the two-tone
    // button, which exchanges in phase 0.
    const bool swapped = two_tone::FlashPhase(flashSpeed) == 1;
    SetColours(baseGraphics, swapped ? altColour() : mainColour(), true);
    SetColours(decalsGraphics, swapped ? mainColour() : altColour(), true);
}

}  // namespace sy
