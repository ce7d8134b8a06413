// The dark-mode list: it shows the stored option, stores the chosen entry by its index (also when
// labels are alike), and a stored text that names no entry becomes the first entry.
#include <gtest/gtest.h>

#include "engine/settings/settings.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/themes/ui_theme_select_dropdown.h"

namespace {

using sy::UIThemeSelectDropdown;

class ThemeSelectDropdownTest : public ui_test::UiTest {
  protected:
    UIThemeSelectDropdown& Make() {
        engine::GameObject& go =
            ui_test::Element(*canvasObject, "DarkMode", {0, 0}, {0, 0}, {200, 40}).gameObject();
        go.AddComponent<sy::LocalisedDropdown>();
        auto& list = go.AddComponent<UIThemeSelectDropdown>();  // labels all empty, as by default
        eng().RunFrames(1);
        return list;
    }
};

TEST_F(ThemeSelectDropdownTest, TheStoredOptionIsShownAndAChoiceIsStoredByItsIndex) {
    engine::Settings::Main().SetString(UIThemeSelectDropdown::DARK_MODE_KEY, "AlwaysDark");
    auto& list = Make();
    EXPECT_EQ(list.dropdown->value(), 4);
    std::vector<std::string> heard;
    auto sub = UIThemeSelectDropdown::OnDarkModeChanged().Subscribe(
        [&](const std::string& v) { heard.push_back(v); });
    list.dropdown->SetValue(2);
    EXPECT_EQ(UIThemeSelectDropdown::StoredOption(), "UseSystem");
    EXPECT_EQ(heard, std::vector<std::string>{"UseSystem"});
}

TEST_F(ThemeSelectDropdownTest, AStoredTextThatNamesNoEntryBecomesTheFirst) {
    engine::Settings::Main().SetString(UIThemeSelectDropdown::DARK_MODE_KEY, "Sepia");
    auto& list = Make();
    EXPECT_EQ(list.dropdown->value(), 0);
    EXPECT_EQ(UIThemeSelectDropdown::StoredOption(), "Default");
}

}  // namespace
