/*
 * Turns state changes into Show or Hide calls on a tween. ShouldShow makes the decision and can be
 * overridden.
 */
#include "ui/tweens/ui_show_hide_in_states.h"

#include "engine/assets/type_registry.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

SY_REGISTER_COMPONENT(UIShowHideInStates);

bool UIShowHideInStates::AnyFocused(const std::vector<SimpleStateRef>& states) {
    for (const SimpleStateRef& ref : states) {
        // A reference that yields no state is passed over; an empty list counts as not focused,
        // which hides the tween.
        if (const SimpleState* s = ref.state(); s && s->focused()) return true;
    }
    return false;
}

void UIShowHideInStates::Start() {
    stateChanged_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { Check(); });
}

void UIShowHideInStates::Check() {
    UIShowHideTween* tween = tweener.Get();
    if (!tween) return;
    if (ShouldShow()) {
        // Show and Hide return at once when the tween already heads that way, so repeated checks
        // do not restart it.
        tween->Show();
    } else {
        tween->Hide();
    }
}

}  // namespace sy
