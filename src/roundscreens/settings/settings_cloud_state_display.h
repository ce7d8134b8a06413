#pragma once
// SettingsCloudStateDisplay: the settings screen's sign-in panel for the platform's game service, which
// keeps the save in the cloud. It shows one of three panels: not signed in (with the sign-in button),
// signing in, or signed in with the player's name. It checks again each time the settings window starts to
// show, each time it is enabled and when a sign-in ends. A press of the sign-in button without network
// shows the internet-unavailable alert instead.
#include <array>
#include <string>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace sy {

class UIWindowCanvas;

class SettingsCloudStateDisplay : public engine::Behaviour {
  public:
    enum class State : int { NotSignedIn = 0, Loading = 1, SignedIn = 2 };

    engine::Ref<UIWindowCanvas> parentWindow;
    std::array<engine::Ref<engine::GameObject>, 3> statePanels;  // by State
    engine::Ref<engine::ui::Button> signInButton;
    engine::Ref<engine::ui::Text> userNameLabel;
    /// The signed-in text, with "{0}" for the player's name.
    std::string userNameFormatKey = "UI_Settings_SignedInAs";

    /// Signed in; else signing in while the network is up; else not signed in.
    static State CheckState();
    void ShowState(State state);
    State shownState() const { return shown_; }
    void HandleSignInPressed();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleSignedIn();

    State shown_ = State::NotSignedIn;
    engine::SubscriptionSet started_;
    engine::SubscriptionSet enabled_;
};

}  // namespace sy
