#pragma once
// DarkModeSettingRow: the settings row of the dark-mode option: a label and a list of the five choices
// ("Default", "UseGameCycle", "UseSystem", "AlwaysLight", "AlwaysDark"), shown by their localised names.
// Picking one stores it under "ios_darkmode" and tells the weather to choose the time of day again
// (UIThemeSelectDropdown::OnDarkModeChanged). Create fills a control area (a settings row) with the dropdown.
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
namespace ui {
class Dropdown;
}
}  // namespace engine

namespace sy {

class DarkModeSettingRow : public engine::Behaviour {
  public:
    static constexpr const char* LABEL_KEY = "UI_Settings_DarkMode";
    /// The text key of an option value (empty for an unknown value).
    static std::string OptionKey(const std::string& value);

    /// A 360 x 32 row centred at `position` under `parent`.
    static DarkModeSettingRow& Create(engine::Transform& area);

    engine::Ref<engine::ui::Dropdown> dropdown;

    /// The list's entries in the language in use, with the stored choice selected.
    void Refresh();
    void OnDropdownValueChanged(int index);
    void Start() override;

  private:
    engine::Subscription changed_, language_;
};

}  // namespace sy
