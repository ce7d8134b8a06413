/*
 * Counts the shown number towards its target, rewrites both texts when a number changes, and picks
 * the colour from the time of the last change.
 */
#include "economy/currency/xp_label.h"

#include "engine/ui/text/text.h"

namespace sy::economy {

void XPLabel::SetMax(int max) {
    if (max == maxValue_) return;
    maxValue_ = max;
    Write();
}

void XPLabel::Reset(int v, int max) {
    // A fresh display drops any count still under way.
    displayValue_ = FluidNumberDisplay();
    displayValue_.SetValue(v);
    maxValue_ = max;
    Write();
}

engine::Color XPLabel::GetColor(float now, bool transparent) const {
    // lastChangedTime_ starts at -1000, so with the default hold an unchanged label is idle from
    // time 0.
    engine::Color c = now - lastChangedTime_ < timeToHoldColor ? changingValueColor : idleColor;
    if (transparent) c.a = 0.0f;
    return c;
}

bool XPLabel::Step(float dt, float now) {
    if (!displayValue_.Update(numberTickSpeed * dt)) return false;
    lastChangedTime_ = now;
    Write();
    return true;
}

void XPLabel::Write() {
    ++writes_;
    if (engine::ui::Text* t = xpLabel.Get()) t->SetText(std::to_string(displayValue_.value()));
    if (engine::ui::Text* t = maxLabel.Get()) t->SetText(std::to_string(maxValue_));
}

}  // namespace sy::economy
