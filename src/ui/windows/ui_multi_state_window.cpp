/*
 * Ties one window's visibility to several states: the same test runs at start and after each state
 * change, and its answer picks a fade in or a fade out. Repeated answers cost nothing, because a
 * fade toward the direction already taken returns at once.
 */
#include "ui/windows/ui_multi_state_window.h"

#include "ui/windows/ui_state_window.h"

namespace sy {

bool UIMultiStateWindow::IsVisibilityFlagSet() const {
    return AreTutorialFlagsSet(onlyShowWhenFlagsAreSet);
}

bool UIMultiStateWindow::ShouldBeActive() const {
    if (!IsVisibilityFlagSet()) return false;
    for (const SimpleStateRef& ref : activeStates) {
        if (SimpleState* s = ref.state(); s && s->focused()) return true;
    }
    return false;
}

void UIMultiStateWindow::CheckIfActive() {
    if (ShouldBeActive()) {
        FadeIn();
    } else {
        FadeOut();
    }
}

void UIMultiStateWindow::CloseWindow() {
    if (ShouldBeActive() && StateManager::instance()) StateManager::instance()->PopState();
}

void UIMultiStateWindow::Start() {
    if (ShouldBeActive()) {
        FadeIn();
    } else {
        // Nothing has shown the window yet, so FadeOut would return early and leave it visible;
        // the delayed hide does not depend on an earlier show.
        DelayStartHidden();
    }
    // The subscription ends with this component (its member), so a destroyed window is never called.
    stateChanged_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { CheckIfActive(); });
}

}  // namespace sy
