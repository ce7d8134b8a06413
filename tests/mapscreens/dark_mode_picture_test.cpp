// Dark mode as a player sees it, drawn by the OpenGL device on the SDL "offscreen" driver: the world map
// with the dark-mode option "AlwaysLight" (map_light_mode.png) and then "AlwaysDark" (map_dark_mode.png),
// and the settings window opened from the map's menu, picked "AlwaysDark" in its own list
// (settings_dark_mode.png) and back to "AlwaysLight" (settings_light_mode.png). Skipped, with the reason,
// where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/buttons/map_menu_buttons.h"
#include "presentation/weather/weather_manager.h"
#include "support/offscreen_gl.h"
#include "ui/settings/settings_window.h"
#include "ui/themes/day_night.h"
#include "ui/themes/ui_theme_select_dropdown.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

class DarkModePictureTest : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                                       WorldSceneTest::HEIGHT> {
  protected:
    void TearDown() override {
        engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, "Default");
        sy::DayNight::Reset();
        OffscreenSceneTest::TearDown();
    }
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// The mean brightness of the picture (every eighth pixel), or of the box `x0..x1, y0..y1` in it.
    static double Brightness(const engine::Image& picture, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        if (x1 < 0) x1 = picture.width;
        if (y1 < 0) y1 = picture.height;
        double sum = 0.0;
        int n = 0;
        for (int y = y0; y < y1; y += 8)
            for (int x = x0; x < x1; x += 8, ++n) {
                const engine::Color32 c = picture.GetPixel(x, y);
                sum += c.r + c.g + c.b;
            }
        return n ? sum / n : 0.0;
    }
    /// The map with its weather, as the loading screen gives every scene one.
    void OpenWorldWithWeather() {
        OpenWorld();
        if (!engine::FindObjectOfType<sy::WeatherManager>()) {
            auto weather = engine::Resources::Load<engine::Prefab>("presentation/weather/WorldWeather");
            ASSERT_TRUE(weather) << "the shipped world weather object";
            engine::Instantiate(*weather);
        }
        Step(4);
    }
};

TEST_F(DarkModePictureTest, TheDarkModeOptionDarkensTheMapItsButtonsAndTheSettingsWindow) {
    engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, "AlwaysLight");
    OpenWorldWithWeather();
    auto* menu = engine::FindObjectOfType<sy::MapMenuButtons>();
    ASSERT_NE(menu, nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(sy::DayNight::Current(), sy::TimeOfDay::DAY);
    const engine::Color dayFace = menu->menuButton()->targetGraphic->tint();
    const double light = Brightness(Draw("map_light_mode"));

    // The option as the settings would store it: the weather turns the map to night.
    engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, "AlwaysDark");
    sy::UIThemeSelectDropdown::OnDarkModeChanged().Invoke("AlwaysDark");
    Step(8);
    EXPECT_EQ(sy::DayNight::Current(), sy::TimeOfDay::NIGHT);
    const double dark = Brightness(Draw("map_dark_mode"));
    EXPECT_LT(dark, light * 0.8) << "the map turns to night";
    const engine::Color nightFace = menu->menuButton()->targetGraphic->tint();
    EXPECT_LT(nightFace.r + nightFace.g + nightFace.b, (dayFace.r + dayFace.g + dayFace.b) * 0.8f)
        << "the map's buttons dim by night";

    // Back to day, then the settings window from the map's menu: its own list turns it dark.
    engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, "AlwaysLight");
    sy::UIThemeSelectDropdown::OnDarkModeChanged().Invoke("AlwaysLight");
    Step(4);
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*menu->menuButton()));
    Step(3);
    Tap(CentreOf(*menu->settingsButton()));
    Step(10);
    auto* window = engine::FindObjectOfType<sy::SettingsWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShowing());
    auto* list = window->gameObject().GetComponentInChildren<sy::UIThemeSelectDropdown>();
    ASSERT_NE(list, nullptr) << "the settings list the dark-mode option with the theme list";
    EXPECT_EQ(list->GetCurrentSelectedIndex(), 3) << "the stored option is shown";
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto corners = engine::ui::RectTransform::Of(window->gameObject()).GetWorldCorners();
    // The window's box in the picture (whose rows, like the screen's, count from the bottom).
    const int x0 = static_cast<int>(corners[0].x) + 8, x1 = static_cast<int>(corners[2].x) - 8;
    const int y0 = static_cast<int>(corners[0].y) + 8, y1 = static_cast<int>(corners[2].y) - 8;
    const double windowLight = Brightness(Draw("settings_light_mode"), x0, y0, x1, y1);

    list->dropdown->SetValue(4);  // "AlwaysDark"
    Step(6);
    EXPECT_EQ(engine::Settings::Main().GetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, ""), "AlwaysDark");
    EXPECT_EQ(sy::DayNight::Current(), sy::TimeOfDay::NIGHT);
    const double windowDark = Brightness(Draw("settings_dark_mode"), x0, y0, x1, y1);
    EXPECT_LT(windowDark, windowLight * 0.8) << "the settings window turns dark with the map";
}

}  // namespace
}  // namespace mapscreens_test
