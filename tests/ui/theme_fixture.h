#pragma once
// A day and a night theme and one city's colours in the test's data folder, and the time of day and the
// active theme put back after each test.
#include "support/engine_fixture.h"
#include "ui/themes/day_night.h"
#include "ui/themes/theme_manager.h"

namespace ui_test {

class ThemeTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        data().Write("ui/themes/ThemeManager.json",
                     R"({"type": "ThemeManager", "themes": ["ui/themes/Day", "ui/themes/Night"]})");
        data().Write("ui/themes/Day.json", R"({"type": "Theme", "colourMap": {
            "UI_Badge": [1, 0, 0, 1], "UI_BadgeSeen": [0.5, 0.5, 0.5, 1], "LevelData_Primary": [0, 0, 1, 1]}})");
        data().Write("ui/themes/Night.json", R"({"type": "Theme", "colourMap": {
            "UI_Badge": [0.5, 0, 0, 1], "UI_BadgeSeen": [0.2, 0.2, 0.2, 1]}})");
        data().Write("ui/themes/CityColours.json", R"({"type": "CityThemeColours", "cities": [
            {"city": "Lille", "primary": [0, 1, 0, 1],
             "perTheme": [{"theme": "Night", "primary": [0, 0.5, 0, 1], "highlight": [1, 1, 0, 1]}]}]})");
        sy::ThemeManager::ResetActive();
        sy::DayNight::Reset();
    }
    void TearDown() override {
        sy::ThemeManager::ResetActive();
        sy::DayNight::Reset();
        EngineTest::TearDown();
    }
    /// What the weather does at dusk and dawn: apply the theme, then set the time of day.
    void GoTo(sy::TimeOfDay t) {
        sy::ThemeManager::Apply(sy::ThemeManager::Find(t == sy::TimeOfDay::DAY ? "Day" : "Night"));
        sy::DayNight::Set(t);
    }
};

}  // namespace ui_test
