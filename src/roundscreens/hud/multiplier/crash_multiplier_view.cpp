/*
 * Mirrors the crash counter's multiplier into a label and an animator. The subscription lasts from
 * OnEnable to OnDisable, so the view follows changes just while it is enabled.
 */
#include "roundscreens/hud/multiplier/crash_multiplier_view.h"

#include "engine/anim/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/ui/text/text.h"
#include "trains/components/crash/crash_counting.h"
#include "trains/trains_round.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(CrashMultiplierView);

void CrashMultiplierView::OnEnable() {
    changed_ =
        TrainsRound::Of(*this).crashes.OnMultiplierChanged.Subscribe([this](int n) { UpdateMultiplier(n); });
}

void CrashMultiplierView::OnDisable() {
    changed_ = {};
}

void CrashMultiplierView::UpdateMultiplier(int n) {
    // Repeats stop here, or the step count and trigger would fire again for the same number.
    // currentValue starts at 0, so a first 0 changes nothing.
    if (n == currentValue) return;
    currentValue = n;
    ++steps_;
    if (engine::ui::Text* label = multiplierLabel.Get())
        label->SetText(Localisation::HasString(multiplierFormat) ? Localisation::Format(multiplierFormat, {n})
                                                                 : "x" + std::to_string(n));
    engine::Animator* a = animator.Get();
    if (!a) return;
    // Set before the trigger, so the integer already holds n when the trigger is raised.
    if (multiplierValue != 0) a->SetInteger(multiplierValue, n);
    if (stepTrigger != 0) a->SetTrigger(stepTrigger);
}

}  // namespace sy
