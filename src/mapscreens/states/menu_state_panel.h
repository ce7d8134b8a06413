#pragma once
// MenuStatePanel: the base of the world map's menu windows: a window that follows its state, does nothing
// of its own as it shows or hides, and closes (pops its state) on both OK and Cancel.
#include "ui/windows/ui_state_window.h"

namespace sy {

class MenuStatePanel : public UIStateWindow {
  protected:
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
    bool ProcessOKButton() override { return true; }
    bool ProcessCancelButton() override { return true; }
};

}  // namespace sy
