// The settings window's own rows: the volume sliders show the stored volumes times their range and set
// (store and apply) a volume as they move; the notifications switch keeps its choice. Pictures of the
// window in English and French are drawn by the real GL device offscreen and kept under
// artefacts/roundscreens/, every text inside its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "presentation/audio/sfx_volume_control.h"
#include "roundscreens/settings/game_settings_controls.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/localisation/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace {

using namespace sy;

class SettingsControlsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(960, 540);
        engine::Settings::Main().DeleteKey(NotificationToggle::ENABLED_KEY);
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        ASSERT_TRUE(asset->SetLang(LanguageId::English));
        CoroutineRunner::CreateInstance();
        SFXVolumeControl::ResetStatics();
        volume = &engine::GameObject::Create("Volume").AddComponent<SFXVolumeControl>();
        volume->SetSFXVolume(0.5f);
        volume->SetMusicVolume(0.25f);
        engine::GameObject& go = engine::GameObject::Create("Launcher");
        launcher = &go.AddComponent<SettingsWindowLauncher>();
        controls = &go.AddComponent<GameSettingsControls>();
        eng().RunFrames(2);
        ASSERT_NE(controls->sliders(), nullptr);
        // The player opens the window: its controls start.
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
    }
    void TearDown() override {
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteKey(NotificationToggle::ENABLED_KEY);
        SFXVolumeControl::ResetStatics();
        EngineTest::TearDown();
    }

    std::shared_ptr<Localisation> asset;
    SFXVolumeControl* volume = nullptr;
    SettingsWindowLauncher* launcher = nullptr;
    GameSettingsControls* controls = nullptr;
};

// The window's own rows (language, dark mode, graphics level) and the game's three.
TEST_F(SettingsControlsTest, TheWindowListsLanguageSoundMusicAndNotifications) {
    EXPECT_EQ(launcher->window()->rowCount(), 6);
}

TEST_F(SettingsControlsTest, SlidersShowTheVolumesTimesTheirRangeAndSetThemWhenMoved) {
    engine::ui::Slider& sfx = *controls->sliders()->sfxSlider.Get();
    engine::ui::Slider& music = *controls->sliders()->musicSlider.Get();
    EXPECT_FLOAT_EQ(sfx.value(), 0.5f);
    EXPECT_FLOAT_EQ(music.value(), 0.25f);
    // A slider of range 0..10 at volume 0.5 shows 5; moved to 8 it sets the volume 0.8.
    engine::GameObject& other = engine::GameObject::Create("Wide");
    auto& wide = other.AddComponent<engine::ui::Slider>();
    wide.SetMaxValue(10.0f);
    EXPECT_FLOAT_EQ(GameSettingsSliders::ValueForVolume(wide, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(GameSettingsSliders::VolumeForValue(wide, 8.0f), 0.8f);
    sfx.SetValue(0.8f);
    EXPECT_FLOAT_EQ(volume->SFXVolume(), 0.8f);
    music.SetValue(0.0f);
    EXPECT_FLOAT_EQ(volume->MusicVolume(), 0.0f);
}

TEST_F(SettingsControlsTest, TheNotificationSwitchKeepsItsChoice) {
    engine::ui::Toggle& toggle = *controls->notifications()->toggle.Get();
    EXPECT_FALSE(toggle.isOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(NotificationToggle::NotificationsEnabled());
    toggle.SetIsOn(false);
    EXPECT_EQ(engine::Settings::Main().GetInt(NotificationToggle::ENABLED_KEY, -1), 0);
}

class SettingsControlsPictureTest : public testing_support::OffscreenGlTest<SettingsControlsTest> {};

TEST_F(SettingsControlsPictureTest, TheWindowInEnglishAndFrenchWithEveryTextInItsBox) {
    SettingsWindow& window = *launcher->window();
    eng().RunFrames(30);
    for (const auto& [language, name] : {std::pair{LanguageId::English, "settings_controls_en"},
                                         std::pair{LanguageId::French, "settings_controls_fr"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(asset->SetLang(language));
        eng().RunFrames(2);
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "roundscreens" / (std::string(name) + ".png"))
                                              .string());
        ASSERT_GT(picture.width, 0);
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window.gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
}

}  // namespace
