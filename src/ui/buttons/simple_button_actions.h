#pragma once
// Buttons with one fixed job: switch objects on or off, show an alert, or quit after confirmation.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

/// Base: adds OnClick to the button on the same object (or the one named) before the first frame.
class ButtonAction : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    void Start() override;
    virtual void OnClick() = 0;

  private:
    engine::Subscription click_;
};

class SetGameObjectEnabledStateOnClick : public ButtonAction {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    bool enable = true;
    void OnClick() override;
};

class ShowAlertOnButtonPress : public ButtonAction {
  public:
    std::string alertTitle, alertMessage;
    void OnClick() override;
};

class QuitApplicationButtonListener : public ButtonAction {
  public:
    LocalisedString alertTitle, alertMessage, alertOK, alertCancel;
    /// Asks first when every text is a known key, else quits at once.
    void OnClick() override;
    /// Ends the application (a test may put its own in place).
    std::function<void()> quitAction;
};

}  // namespace sy
