/*
 * Picks one of the sign-in panels from the platform hooks and keeps it current. CheckState reads
 * the present state and ShowState applies it; the sign-in events and the button call ShowState
 * directly with the state they imply. Subscriptions made in Start stay for the component's life,
 * while those made in OnEnable end in OnDisable.
 */
#include "roundscreens/settings/settings_cloud_state_display.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

SettingsCloudStateDisplay::State SettingsCloudStateDisplay::CheckState() {
    // Tested first, so a signed-in player stays signed in on screen even when the network is down.
    if (UIPlatformHooks::SocialLoggedIn()) return State::SignedIn;
    if (UIPlatformHooks::NetworkReachable() && UIPlatformHooks::SocialLoggingIn()) return State::Loading;
    return State::NotSignedIn;
}

void SettingsCloudStateDisplay::ShowState(State state) {
    shown_ = state;
    // The panel's index is the state's number: SignedIn (2) activates statePanels[2] and
    // deactivates 0 and 1. Unset panels are skipped.
    for (std::size_t i = 0; i < statePanels.size(); ++i)
        if (engine::GameObject* panel = statePanels[i].Get())
            panel->SetActive(static_cast<int>(i) == static_cast<int>(state));
    if (state == State::SignedIn)
        if (engine::ui::Text* label = userNameLabel.Get())
            label->SetText(Localisation::Format(userNameFormatKey, {UIPlatformHooks::SocialUserName()}));
}

void SettingsCloudStateDisplay::HandleSignInPressed() {
    if (!UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return;
    }
    // Shown before the login starts, so a login that answers at once replaces this panel instead
    // of being overwritten by it.
    ShowState(State::Loading);
    if (const auto& login = UIPlatformHooks::Get().socialLogin) login();
}

void SettingsCloudStateDisplay::HandleSignedIn() {
    ShowState(State::SignedIn);
    // Without loaded progress there is nothing valid to save, so the save is skipped.
    if (PlayerProgression* progression = PlayerProgression::instance();
        progression && PlayerProgression::IsLoaded())
        progression->DoSave(SavePriority::PRIORITY_IMMEDIATE);
}

void SettingsCloudStateDisplay::Start() {
    if (engine::ui::Button* button = signInButton.Get())
        started_ += button->onClick.Subscribe([this] { HandleSignInPressed(); });
    if (UIWindowCanvas* window = parentWindow.Get())
        started_ += window->OnWindowWillShowChildren.Subscribe([this] { ShowState(CheckState()); });
    ShowState(CheckState());
}

void SettingsCloudStateDisplay::OnEnable() {
    enabled_ += UIPlatformHooks::OnSocialLoggedIn().Subscribe([this] { HandleSignedIn(); });
    enabled_ += UIPlatformHooks::OnSocialLoginFailed().Subscribe([this] { ShowState(State::NotSignedIn); });
    // Catches up with a sign-in that ended while the component was disabled and heard no events.
    ShowState(CheckState());
}

void SettingsCloudStateDisplay::OnDisable() {
    enabled_.Clear();
}

}  // namespace sy
