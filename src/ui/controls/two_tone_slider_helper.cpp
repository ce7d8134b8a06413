/*
 * Follows a slider's state event and keeps the alternate colours on for as long as the slider is
 * pressed or dragged.
 */
#include "ui/controls/two_tone_slider_helper.h"

#include "engine/assets/type_registry.h"
#include "ui/controls/improved_ui_slider.h"

namespace sy {

SY_REGISTER_COMPONENT(TwoToneSliderHelper);

void TwoToneSliderHelper::Start() {
    if (ImprovedUISlider* s = slider.Get())
        stateChanged_ = s->OnStateChanged.Subscribe([this](ImprovedUISlider& s) { HandleOnStateChanged(s); });
    if (isAlternateColour()) SetAlternateColour(false);
}

void TwoToneSliderHelper::HandleOnStateChanged(ImprovedUISlider& s) {
    // Drag steps repeat this call with the same value, which SetAlternateColour ignores.
    SetAlternateColour(s.isInteracting());
}

}  // namespace sy
