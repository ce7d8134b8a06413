/*
 * Builds the dark-mode dropdown from one table that pairs each stored value with its text key.
 * Create makes the list, gives its caption a localising component and attaches the theme component
 * with the table's entries as options; OptionKey looks up the same table.
 */
#include "ui/settings/dark_mode_setting_row.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/language/localised_dropdown.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/settings/settings_window.h"
#include "ui/themes/ui_theme_select_dropdown.h"

namespace sy {

namespace {
struct DarkModeChoice {
    const char* value;
    const char* key;
};
// The options appear in this order, and a new choice needs only a new entry and a larger array
// size.
constexpr std::array<DarkModeChoice, 5> kDarkModeChoices{{{"Default", "UI_DarkMode_Default"},
                                                          {"UseGameCycle", "UI_DarkMode_UseGameCycle"},
                                                          {"UseSystem", "UI_DarkMode_UseSystem"},
                                                          {"AlwaysLight", "UI_DarkMode_AlwaysLight"},
                                                          {"AlwaysDark", "UI_DarkMode_AlwaysDark"}}};

engine::ui::Dropdown& AddLocalisedDropdown(engine::GameObject& go) {
    return go.AddComponent<LocalisedDropdown>();
}
}  // namespace

std::string DarkModeSettingRow::OptionKey(const std::string& value) {
    // The match is exact and case-sensitive: "AlwaysDark" gives "UI_DarkMode_AlwaysDark",
    // "alwaysdark" an empty string.
    for (const DarkModeChoice& c : kDarkModeChoices)
        if (value == c.value) return c.key;
    return {};
}

UIThemeSelectDropdown& DarkModeSettingRow::Create(engine::Transform& area) {
    engine::ui::Dropdown& list = SettingsWindow::RowDropdown(
        area, engine::ui::RectTransform::Of(area.gameObject()).sizeDelta(), &AddLocalisedDropdown);
    // The list shows the chosen entry's label through the caption's localised text.
    if (engine::ui::Text* caption = list.captionText.Get())
        caption->gameObject().AddComponent<LocalisedUIText>();
    auto& theme = list.gameObject().AddComponent<UIThemeSelectDropdown>();
    // The cast relies on AddLocalisedDropdown, passed above as the factory, creating a
    // LocalisedDropdown; with another dropdown type it would be undefined behaviour.
    theme.dropdown = static_cast<LocalisedDropdown*>(&list);
    // Emptied first so that the list holds the table's entries alone.
    theme.Options.clear();
    for (const DarkModeChoice& c : kDarkModeChoices)
        theme.Options.push_back({c.value, LocalisedString(c.key)});
    return theme;
}

}  // namespace sy
