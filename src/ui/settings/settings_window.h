#pragma once
// SettingsWindow: the settings menu's window: its title, the language list and a close button, every text a
// localisation key. Built in code under a canvas; it starts hidden and shows with the window fade.
#include "engine/object/ref.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine {
class Transform;
}

namespace sy {

class TwoToneButton;

class SettingsWindow : public UIWindowCanvas {
  public:
    /// The window's object tree under `canvas` (a 420 x 360 panel in the middle), hidden.
    static SettingsWindow& Create(engine::Transform& canvas);

    void Toggle();

    engine::Ref<TwoToneButton> closeButton;

  protected:
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}

  private:
    engine::Subscription closeClicked_;
};

}  // namespace sy
