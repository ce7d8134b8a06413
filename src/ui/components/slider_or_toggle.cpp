/*
 * Funnels both controls into a single listener and writes a value back to both.
 */
#include "ui/components/slider_or_toggle.h"

namespace sy {

void SliderOrToggle::ListenToChanges(std::function<void(bool)> listener) {
    // An empty listener_ means the controls are not hooked yet; the handlers read it when called,
    // so replacing it needs no new subscription.
    if (!listener_) {
        if (auto* s = slider.Get())
            sliderSub_ = s->onValueChanged.Subscribe([this](float v) {
                // On a slider from 0 to 1, exactly 0.5 still reads as off.
                if (listener_) listener_(v > 0.5f);
            });
        if (auto* t = toggle.Get())
            toggleSub_ = t->onValueChanged.Subscribe([this](bool on) {
                if (listener_) listener_(on);
            });
    }
    listener_ = std::move(listener);
}

void SliderOrToggle::ClearListeners() {
    sliderSub_ = {};
    toggleSub_ = {};
    listener_ = nullptr;
}

void SliderOrToggle::SetValue(bool on) {
    if (auto* s = slider.Get()) s->SetValue(on ? s->maxValue() : s->minValue());
    if (auto* t = toggle.Get()) t->SetIsOn(on);
}

}  // namespace sy
