#include "ui/settings/dark_mode_setting_row.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/themes/ui_theme_select_dropdown.h"

namespace sy {

namespace {
struct DarkModeChoice {
    const char* value;
    const char* key;
};
constexpr std::array<DarkModeChoice, 5> kDarkModeChoices{{{"Default", "UI_DarkMode_Default"},
                                                          {"UseGameCycle", "UI_DarkMode_UseGameCycle"},
                                                          {"UseSystem", "UI_DarkMode_UseSystem"},
                                                          {"AlwaysLight", "UI_DarkMode_AlwaysLight"},
                                                          {"AlwaysDark", "UI_DarkMode_AlwaysDark"}}};
}  // namespace

std::string DarkModeSettingRow::OptionKey(const std::string& value) {
    for (const DarkModeChoice& c : kDarkModeChoices)
        if (value == c.value) return c.key;
    return {};
}

DarkModeSettingRow& DarkModeSettingRow::Create(engine::Transform& area) {
    engine::ui::Dropdown& list =
        SettingsWindow::RowDropdown(area, engine::ui::RectTransform::Of(area.gameObject()).sizeDelta());
    auto& row = area.gameObject().AddComponent<DarkModeSettingRow>();
    row.dropdown = &list;
    return row;
}

void DarkModeSettingRow::Start() {
    engine::ui::Dropdown* d = dropdown.Get();
    if (!d) return;
    changed_ = d->onValueChanged.Subscribe([this](int i) { OnDropdownValueChanged(i); });
    language_ = Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { Refresh(); });
    Refresh();
}

void DarkModeSettingRow::Refresh() {
    engine::ui::Dropdown* d = dropdown.Get();
    if (!d) return;
    std::vector<engine::ui::Dropdown::OptionData> options;
    for (const DarkModeChoice& c : kDarkModeChoices)
        options.push_back({Localisation::GetString(c.key), nullptr});
    d->ClearOptions();
    d->AddOptions(options);
    const std::string stored = UIThemeSelectDropdown::StoredOption();
    int selected = 0;
    for (std::size_t i = 0; i < kDarkModeChoices.size(); ++i)
        if (stored == kDarkModeChoices[i].value) selected = static_cast<int>(i);
    d->SetValueWithoutNotify(selected);
    d->RefreshShownValue();
}

void DarkModeSettingRow::OnDropdownValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(kDarkModeChoices.size())) return;
    const std::string value = kDarkModeChoices[static_cast<std::size_t>(index)].value;
    engine::Settings::Main().SetString(UIThemeSelectDropdown::DARK_MODE_KEY, value);
    UIThemeSelectDropdown::OnDarkModeChanged().Invoke(value);
}

}  // namespace sy
