/*
 * Lets one state drive a window. Awake makes the window see-through when the state does not call
 * for it, Start picks the first show or hide and subscribes to the state, and from then on the
 * state's events run the fades. A confirmed button press does not fade the window itself; it pops
 * the state stack.
 */
#include "ui/windows/ui_state_window.h"

#include "engine/ui/controls/button.h"

namespace sy {

TutorialFlagsSource& CompletedTutorialFlags() {
    // Allocated once and not freed, so the source outlives static objects that may still ask for
    // it during shutdown.
    static auto* source = new TutorialFlagsSource([] { return std::uint32_t{0}; });
    return *source;
}

bool AreTutorialFlagsSet(std::uint32_t required) {
    if (required == 0) return true;
    const std::uint32_t done = CompletedTutorialFlags() ? CompletedTutorialFlags()() : 0;
    // All required bits must be present: required 0b110 with done 0b010 leaves 0b010, so the
    // answer is false.
    return (done & required) == required;
}

bool UIStateWindow::shouldBeActive() const {
    if (!IsVisibilityFlagSet()) return false;
    SimpleState* s = activeState.state();
    if (!s) return false;
    return focused == StateFocus::FOCUSED_IN_HIERARCHY ? s->focused() : s->active();
}

bool UIStateWindow::IsFocused() const {
    // HasState comes first so that this test does not start a look-up by name; until something
    // else has resolved the state, the answer is false.
    SimpleState* s = activeState.HasState() ? activeState.state() : nullptr;
    return s && s->focused();
}

void UIStateWindow::CloseWindow() {
    if (IsFocused() && StateManager::instance()) StateManager::instance()->PopState();
}

void UIStateWindow::HandleOKButtonClick() {
    if (ProcessOKButton()) CloseWindow();
}

void UIStateWindow::HandleCancelButtonClick() {
    if (ProcessCancelButton()) CloseWindow();
}

void UIStateWindow::AddButtonListeners() {
    // Start and a later event can both add listeners, and without this clear one press would run
    // its handler twice.
    buttonSubscriptions_.Clear();
    if (btnOK) buttonSubscriptions_ += btnOK->onClick.Subscribe([this] { HandleOKButtonClick(); });
    if (btnCancel)
        buttonSubscriptions_ += btnCancel->onClick.Subscribe([this] { HandleCancelButtonClick(); });
}

void UIStateWindow::RemoveButtonListeners() {
    buttonSubscriptions_.Clear();
}

void UIStateWindow::HandleGainedFocus() {
    AddButtonListeners();
    FadeIn();
}

void UIStateWindow::HandleLostFocus() {
    FadeOut();
    RemoveButtonListeners();
}

void UIStateWindow::Awake() {
    UIWindowCanvas::Awake();
    if (!shouldBeActive()) canvas().alpha = 0.0f;
}

void UIStateWindow::Start() {
    if (shouldBeActive()) {
        AddButtonListeners();
        FadeIn();
    } else {
        DelayStartHidden();
    }
    if (SimpleState* s = activeState.state()) {
        const bool byFocus = focused == StateFocus::FOCUSED_IN_HIERARCHY;
        // The mode that chose the test in shouldBeActive also chooses the event pair, so the first
        // decision and the later ones follow the same condition.
        stateSubscriptions_ += (byFocus ? s->OnGainedFocus : s->OnEnabled).Subscribe([this](SimpleState&) {
            HandleGainedFocus();
        });
        stateSubscriptions_ +=
            (byFocus ? s->OnLostFocus : s->OnDisabled).Subscribe([this](SimpleState&) { HandleLostFocus(); });
    }
    hasBeenInitialised_ = true;
}

void UIStateWindow::OnDestroy() {
    stateSubscriptions_.Clear();
    buttonSubscriptions_.Clear();
}

}  // namespace sy
