#pragma once
// GameSettingsControls: puts the round and sound settings into the settings window (made by the launcher on
// the same object): the sound and music volume sliders and the notifications switch, each a row of the
// window's list under the language row.
//
// Another setting joins the window the same way: a component that, when it starts, asks the launcher's
// window for a row (SettingsWindow::AddRow with its name and label key) and builds its control in the
// area the row returns.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class GameSettingsSliders;
class NotificationToggle;

class GameSettingsControls : public engine::Behaviour {
  public:
    GameSettingsSliders* sliders() const { return sliders_.Get(); }
    NotificationToggle* notifications() const { return notifications_.Get(); }

  protected:
    void Start() override;

  private:
    engine::Ref<GameSettingsSliders> sliders_;
    engine::Ref<NotificationToggle> notifications_;
};

}  // namespace sy
