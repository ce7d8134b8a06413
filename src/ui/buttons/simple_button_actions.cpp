/*
 * Gives buttons their fixed actions. ButtonAction::Start finds the button and subscribes to its
 * click, and derived classes supply just OnClick, so one that overrides Start has to call the base
 * for its clicks to arrive.
 */
#include "ui/buttons/simple_button_actions.h"

#include "engine/app/application.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

SY_REGISTER_COMPONENT(SetGameObjectEnabledStateOnClick);
SY_REGISTER_COMPONENT(ShowAlertOnButtonPress);
SY_REGISTER_COMPONENT(QuitApplicationButtonListener);

void ButtonAction::Start() {
    if (!button.IsAlive()) button = GetComponent<engine::ui::Button>();
    if (auto* b = button.Get()) click_ = b->onClick.Subscribe([this] { OnClick(); });
}

// The value is fixed, not toggled, so a second click sets the same state again; references that no
// longer resolve are skipped.
void SetGameObjectEnabledStateOnClick::OnClick() {
    for (const auto& o : objects)
        if (auto* go = o.Get()) go->SetActive(enable);
}

void ShowAlertOnButtonPress::OnClick() {
    if (UIPlatformHooks::AutoPlayRunning()) return;
    engine::PlatformServices::Dialogs().Show({alertTitle, alertMessage, {"Ok"}, 0}, [](int) {});
}

void QuitApplicationButtonListener::OnClick() {
    // The answer may come after the button is gone: the dialog keeps its own copy of the action.
    std::function<void()> quit = quitAction ? quitAction : [] { engine::Application::Quit(); };
    if (!alertTitle.IsValid() || !alertMessage.IsValid() || !alertOK.IsValid() || !alertCancel.IsValid()) {
        quit();
        return;
    }
    // Cancel stands left of OK; only OK quits.
    engine::PlatformServices::Dialogs().Show(
        {alertTitle.ToString(), alertMessage.ToString(), {alertCancel.ToString(), alertOK.ToString()}, 0},
        [quit = std::move(quit)](int answer) {
            // The answer is an index into the button list above: 0 is Cancel, 1 is OK, and other
            // values leave the game running.
            if (answer == 1) quit();
        });
}

}  // namespace sy
