#pragma once
// DarkModeSettingRow: builds the settings row of the dark-mode option: a localised list of the five
// choices ("Default", "UseGameCycle", "UseSystem", "AlwaysLight", "AlwaysDark") driven by a
// UIThemeSelectDropdown, which stores the pick under "ios_darkmode" and has the weather choose the time of
// day again.
#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace sy {

class UIThemeSelectDropdown;

class DarkModeSettingRow {
  public:
    static constexpr const char* LABEL_KEY = "UI_Settings_DarkMode";
    /// The text key of an option value (empty for an unknown value).
    static std::string OptionKey(const std::string& value);

    /// Fills a settings row's control area with the list.
    static UIThemeSelectDropdown& Create(engine::Transform& area);
};

}  // namespace sy
