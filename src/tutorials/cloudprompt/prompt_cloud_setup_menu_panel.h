#pragma once
// PromptCloudSetupMenuPanel: the window of the sign-in prompt. OK starts an interactive sign-in to the
// platform's game service and keeps the window open; a successful sign-in closes it, a failed one leaves it
// open; Cancel closes it. It listens to the sign-in's end only while it shows.
#include <string>

#include "engine/event/event.h"
#include "mapscreens/states/menu_state_panel.h"

namespace engine {
class Transform;
}

namespace sy {

class PromptCloudSetupMenuPanel : public MenuStatePanel {
  public:
    /// The window under `canvas`, following the state named `stateName`, hidden.
    static PromptCloudSetupMenuPanel& Create(engine::Transform& canvas, const std::string& stateName);
    /// The window under the scene's run-time window root; null (logged) when the scene has none.
    static PromptCloudSetupMenuPanel* CreateUnderUIRoot(const std::string& stateName);

  protected:
    void WindowWillShow() override;
    void WindowWillHide() override { signIn_.Clear(); }
    bool ProcessOKButton() override;
    bool ProcessCancelButton() override { return true; }

  private:
    engine::SubscriptionSet signIn_;
};

}  // namespace sy
