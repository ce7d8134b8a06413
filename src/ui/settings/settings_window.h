#pragma once
// SettingsWindow: the settings menu's window: its title, a list of rows (each a localised label on the left
// and its control on the right: the language list first, then whatever the screens that own the other
// settings add with AddRow) and a close button, every text a localisation key. Built in code under a
// canvas; it starts hidden and shows with the window fade. The window grows with its rows.
#include "engine/object/ref.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine {
class Transform;
namespace ui {
class Dropdown;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class TwoToneButton;

class SettingsWindow : public UIWindowCanvas {
  public:
    /// The window's object tree under `canvas` (a 420 x 360 panel in the middle), hidden.
    static SettingsWindow& Create(engine::Transform& canvas);

    static constexpr float WIDTH = 460.0f;
    static constexpr float ROW_HEIGHT = 44.0f;
    static constexpr float CONTROL_WIDTH = 200.0f;

    void Toggle();
    /// A new row at the end of the list, labelled with the text of `labelKey`; returns the area its control
    /// goes in (CONTROL_WIDTH x ROW_HEIGHT - 8, anchored in the middle).
    engine::ui::RectTransform& AddRow(const char* name, const char* labelKey);
    int rowCount() const { return rowCount_; }
    /// A dropdown filling a row's control area at `size`, its texts sized for the window.
    static engine::ui::Dropdown& RowDropdown(engine::Transform& area, engine::Vector2 size);

    engine::Ref<TwoToneButton> closeButton;

  protected:
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}

  private:
    void Relayout();

    engine::Ref<engine::Transform> rows_;
    int rowCount_ = 0;
    engine::Subscription closeClicked_;
};

}  // namespace sy
