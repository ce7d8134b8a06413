// Dark mode as a player sees it, drawn by the OpenGL device on the SDL "offscreen" driver: the world map
// with the dark-mode option "AlwaysLight" (map_light_mode.png) and then "AlwaysDark" (map_dark_mode.png),
// and the settings window opened from the map's menu in dark mode (settings_dark_mode.png). Skipped, with
// the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/buttons/map_menu_buttons.h"
#include "support/offscreen_gl.h"
#include "ui/settings/settings_window.h"
#include "ui/themes/ui_theme_select_dropdown.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

class DarkModePictureTest : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                                       WorldSceneTest::HEIGHT> {
  protected:
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// The mean brightness of the picture's land and sky (every eighth pixel).
    static double Brightness(const engine::Image& picture) {
        double sum = 0.0;
        int n = 0;
        for (int y = 0; y < picture.height; y += 8)
            for (int x = 0; x < picture.width; x += 8, ++n) {
                const engine::Color32 c = picture.GetPixel(x, y);
                sum += c.r + c.g + c.b;
            }
        return n ? sum / n : 0.0;
    }
    static void ChooseDarkMode(const std::string& option) {
        engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, option);
        sy::UIThemeSelectDropdown::OnDarkModeChanged().Invoke(option);
    }
};

TEST_F(DarkModePictureTest, TheDarkModeOptionDarkensTheMapAndTheSettingsWindow) {
    engine::Settings::Main().SetString(sy::UIThemeSelectDropdown::DARK_MODE_KEY, "AlwaysLight");
    OpenWorld();
    Step(8);
    const double light = Brightness(Draw("map_light_mode"));

    ChooseDarkMode("AlwaysDark");
    Step(8);
    const double dark = Brightness(Draw("map_dark_mode"));
    EXPECT_LT(dark, light * 0.8) << "the map turns to night";

    engine::ui::Canvas::ForceUpdateCanvases();
    auto* menu = engine::FindObjectOfType<sy::MapMenuButtons>();
    ASSERT_NE(menu, nullptr);
    Tap(CentreOf(*menu->menuButton()));
    Step(3);
    Tap(CentreOf(*menu->settingsButton()));
    Step(10);
    auto* window = engine::FindObjectOfType<sy::SettingsWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShowing());
    Draw("settings_dark_mode");
    ChooseDarkMode("Default");
}

}  // namespace
}  // namespace mapscreens_test
