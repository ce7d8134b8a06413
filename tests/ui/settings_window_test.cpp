// The settings window: the language list switches every text and stores the choice; pictures of the window
// in English, French and German are drawn by the real GL device offscreen and kept under artefacts/ui/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/text/text.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/controls/two_tone_button.h"
#include "ui/language/ui_language_dropdown.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace {

using namespace sy;
using namespace engine;

// Opens the settings window through its launcher on the shipped language tables, picks languages
// in the dropdown and checks the texts, the stored choice, the closing and the drawn pictures.
// SettingsWindowTest holds the tables, window and dropdown; the picture fixture wraps it with an
// offscreen GL device and adds drawing and pixel counting. The current language and the stored
// choice outlive a single window, so each test starts in English with no choice stored. The list's
// entries are English at 0, French at 1 and German at 2.
bool Same(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class SettingsWindowTest : public testing_support::EngineTest {
  protected:
    // The order matters: the data root is set before the tables are loaded, and the tables are
    // current and in English before the launcher makes the window. A fatal failure here keeps the
    // test body from running, so the tests use window and dropdown without checking them.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        // The shipped tables, read from the source tree's data folder.
        Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        ASSERT_TRUE(asset->SetLang(LanguageId::English));
        CoroutineRunner::CreateInstance();
        launcher = &GameObject::Create("Launcher").AddComponent<SettingsWindowLauncher>();
        window = launcher->window();
        ASSERT_TRUE(window);
        // True takes in inactive objects too, as the window has not been faded in yet.
        dropdown = window->gameObject().GetComponentInChildren<ui::Dropdown>(true);
        ASSERT_TRUE(dropdown);
    }
    // The tables and the stored choice are static state, so both are cleared to keep a language
    // picked here from reaching the next test.
    void TearDown() override {
        Localisation::SetCurrentForTest(nullptr);
        Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        EngineTest::TearDown();
    }
    // Returns the first text whose object has this name. A missing object gives "(none)", so the
    // test fails with a readable mismatch instead of a null pointer.
    std::string TextOf(const char* name) {
        for (ui::Text* t : window->gameObject().GetComponentsInChildren<ui::Text>(true)) {
            if (t->gameObject().name == name) return t->text();
        }
        return "(none)";
    }

    std::shared_ptr<Localisation> asset;
    SettingsWindowLauncher* launcher = nullptr;
    SettingsWindow* window = nullptr;
    ui::Dropdown* dropdown = nullptr;
};

TEST_F(SettingsWindowTest, PickingALanguageSwitchesEveryTextAndStoresTheChoice) {
    window->SnapFadeIn();
    eng().RunFrames(2);
    EXPECT_EQ(TextOf("Title"), "Settings");
    ASSERT_EQ(dropdown->options().size(), 3u);
    EXPECT_EQ(dropdown->options()[1].text, "Français");
    EXPECT_EQ(dropdown->value(), 0);
    // SetValue notifies its listeners, and the switch is complete when it returns: the checks
    // below run without a frame in between.
    dropdown->SetValue(1);
    EXPECT_EQ(Localisation::GetLanguage(), LanguageId::French);
    EXPECT_EQ(Settings::Main().GetString(Localisation::SELECTED_LOCALISATION), "fr");
    EXPECT_EQ(TextOf("Title"), "Paramètres");
    EXPECT_EQ(TextOf("Text"), "Fermer");
    // The list keeps each language's own name.
    EXPECT_EQ(dropdown->options()[2].text, "Deutsch");
}

TEST_F(SettingsWindowTest, HidingTheWindowClosesTheListAndShowsTheLanguageInUse) {
    window->SnapFadeIn();
    eng().RunFrames(2);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->SetValueWithoutNotify(2);  // shown but not picked
    window->FadeOut();
    // FadeOut itself puts the entry back to the language in use, before any frame runs. The open
    // list is checked after the fade has had its frames.
    EXPECT_EQ(dropdown->value(), 0);
    eng().RunFrames(30);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Localisation::GetLanguage(), LanguageId::English);
}

TEST_F(SettingsWindowTest, TheCloseButtonFadesTheWindowOut) {
    window->SnapFadeIn();
    window->closeButton->onClick.Invoke();
    // The window counts as hidden at once, but its object stays active until the fade has run,
    // hence the thirty frames before the next check.
    EXPECT_FALSE(window->IsShowing());
    eng().RunFrames(30);
    EXPECT_FALSE(window->gameObject().activeSelf());
}

class SettingsWindowPictureTest : public testing_support::OffscreenGlTest<SettingsWindowTest> {
  protected:
    // The frame after the resize lets the layout follow the new screen size before the overlays
    // are drawn. The picture is written under the given name and also returned, so the same pixels
    // can be checked.
    engine::Image Draw(const std::string& name) {
        const int w = 960, h = 540;
        Screen::SetSize(w, h);
        eng().RunFrames(1);
        return testing_support::DrawOverlays(
            *device_, w, h, Color(0.45f, 0.62f, 0.40f),
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "ui" / (name + ".png")).string());
    }
    // Counts the pixels whose red, green or blue differ; alpha is ignored. The loops run over the
    // size of a, so b must be at least as large, which holds for two pictures from Draw.
    static int Differing(const engine::Image& a, const engine::Image& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x)
                n += Same(a.GetPixel(x, y), b.GetPixel(x, y)) ? 0 : 1;
        }
        return n;
    }
};

TEST_F(SettingsWindowPictureTest, TheWindowInEnglishAndInFrench) {
    window->SnapFadeIn();
    eng().RunFrames(30);
    const engine::Image english = Draw("settings_window_en");
    dropdown->SetValue(1);
    eng().RunFrames(2);
    const engine::Image french = Draw("settings_window_fr");
    ASSERT_EQ(english.width, french.width);
    // Same panel, other words: the texts differ, the rest is the same.
    const int differing = Differing(english, french);
    EXPECT_GT(differing, 200);
    // A quarter of 960 x 540 is 129600 pixels, so the two pictures must agree on more than three
    // quarters of their area.
    EXPECT_LT(differing, english.width * english.height / 4);
    // The panel's middle is the panel colour, the corner the background.
    const Color32 corner = english.GetPixel(5, 5);
    // The picture's centre is (480, 270); the sample at (360, 210) lies off it but still inside
    // the panel.
    const Color32 panel = english.GetPixel(480 - 120, 270 - 60);
    EXPECT_FALSE(Same(corner, panel));
}

TEST_F(SettingsWindowPictureTest, InFrenchAndGermanEveryTextFitsItsBox) {
    window->SnapFadeIn();
    eng().RunFrames(30);
    const struct {
        // Index of the language in the dropdown, as SetValue takes it.
        int entry;
        const char* picture;
        const char* title;
    } languages[] = {{1, "settings_window_fr", "Paramètres"}, {2, "settings_window_de", "Einstellungen"}};
    for (const auto& l : languages) {
        // Adds the picture's name to any failure below, which tells the two languages apart.
        SCOPED_TRACE(l.picture);
        dropdown->SetValue(l.entry);
        eng().RunFrames(2);
        const engine::Image picture = Draw(l.picture);
        ASSERT_GT(picture.width, 0);
        EXPECT_EQ(TextOf("Title"), l.title);
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
        // The open list too: each language's own name in its row.
        dropdown->Show();
        eng().RunFrames(20);  // the list has faded in
        Draw(std::string(l.picture) + "_list");
        const std::vector<std::string> inList = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(inList.empty()) << testing_support::JoinLines(inList);
        // Closed before the next language, so that the next window picture and its overflow check
        // are made without the open list.
        dropdown->Hide();
        eng().RunFrames(2);
    }
}

}  // namespace
