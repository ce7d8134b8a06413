#pragma once
// SettingsWindow: the settings menu's window: its title, a paged view whose first page is the list of rows
// (each a localised label on the left and its control on the right: the language list first, then whatever
// the screens that own the other settings add with AddRow), arrows to the neighbouring pages, and a close
// button, every text a localisation key. Further pages (news, help) are added under `pages()` by the screen
// that owns them. Built in code under a canvas; it starts hidden and shows with the window fade. The window
// and its view grow with the shown rows; every page is as large as the view (its CustomTabViewSizeToParent)
// and carries its own arrows to the neighbouring pages.

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Dropdown;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class CustomTabView;
class DeviceEffectsQuality;
class TwoToneButton;

class SettingsWindow : public UIWindowCanvas {
  public:
    /// The window's object tree under `canvas` (a panel in the middle), hidden.
    static SettingsWindow& Create(engine::Transform& canvas);

    static constexpr float WIDTH = 516.0f;
    static constexpr float ROW_HEIGHT = 44.0f;
    static constexpr float CONTROL_WIDTH = 200.0f;
    static constexpr float PAGE_WIDTH = WIDTH - 40.0f;
    /// The rows leave room at the page's edges for its arrows.
    static constexpr float ROW_WIDTH = PAGE_WIDTH - 56.0f;
    /// The pages are never shorter than this, however few rows the list has.
    static constexpr float MIN_PAGE_HEIGHT = 220.0f;

    void Toggle();
    /// Hands the device's effects quality to the window's graphics and effect rows (before they start).
    void SetEffectsQuality(DeviceEffectsQuality* quality);
    /// A new row at the end of the list, labelled with the text of `labelKey`; returns the area its control
    /// goes in (CONTROL_WIDTH x ROW_HEIGHT - 8, anchored in the middle).
    engine::ui::RectTransform& AddRow(const char* name, const char* labelKey);
    int rowCount() const { return rowCount_; }
    /// Shows or hides a row (the parent of the area AddRow gave); the rows below close up.
    void ShowRow(engine::Transform& row, bool shown);
    /// Stacks the shown rows, makes the view as tall as they are and has every page follow the view.
    void Relayout();
    /// The paged view and the transform its pages sit under (the row list is page 0).
    CustomTabView* tabView() const;
    engine::Transform* pages() const { return pages_.Get(); }
    /// A dropdown filling a row's control area at `size`, its texts sized for the window; `add` adds the
    /// dropdown component (a plain Dropdown without it).
    static engine::ui::Dropdown& RowDropdown(engine::Transform& area, engine::Vector2 size,
                                             engine::ui::Dropdown& (*add)(engine::GameObject&) = nullptr);

    engine::Ref<TwoToneButton> closeButton;

  protected:
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}

  private:
    engine::Ref<engine::Transform> rows_;
    engine::Ref<engine::Transform> pages_;
    engine::Ref<CustomTabView> tabView_;
    int rowCount_ = 0;
    engine::Subscription closeClicked_;
};

}  // namespace sy
