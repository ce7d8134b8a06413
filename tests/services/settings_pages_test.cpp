// The settings window's further pages, made from the shipped templates the first time the window shows:
// which pages the remote configuration lets through, the hidden gesture that switches on the debug
// options' rows, and the cross-fade of a page's layers as it scrolls in and out of view. Pictures of the
// help page in English and German and of the news page in French, beside the game's settings rows, are drawn
// by the real GL device offscreen and kept under artefacts/services/, every text inside its box.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "backend/debug/debug_options_rows.h"
#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas_group.h"
#include "playerdata/device/build_versions_data.h"
#include "roundscreens/settings/game_settings_controls.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "roundscreens/settings/open_external_website.h"
#include "roundscreens/settings/settings_cloud_state_display.h"
#include "roundscreens/settings/settings_leave_review_button.h"
#include "roundscreens/settings/settings_send_feedback_button.h"
#include "services/remoteconfig/recording_remote_config_service.h"
#include "services/settings/remote_toggle_panel.h"
#include "services/settings/settings_announcements_help_screen.h"
#include "services/settings/settings_side_panel.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace {

using namespace sy;

// Fixture for the settings window tests. SetUp prepares the screen, the language and the build
// data, and each test then calls Build to make the window with the remote configuration it wants.
class SettingsPagesTest : public testing_support::EngineTest {
  protected:
    // An ASSERT that fails here ends SetUp and skips the test body, but TearDown still runs, so
    // TearDown has to cope with members that were never filled in.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(960, 540);
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        // The language is set before Build makes the window, so the texts start in English
        // whatever an earlier test used.
        ASSERT_TRUE(asset->SetLang(LanguageId::English));
        CoroutineRunner::CreateInstance();
        build = BuildVersionsData::instance();
        ASSERT_NE(build, nullptr);
        // Build changes activeConfig on a shared instance, so a copy is kept here for TearDown to
        // put back. Without it the debug flags of one test would carry over into the next.
        savedConfig = build->activeConfig;
    }
    void TearDown() override {
        // Build data is still null when SetUp stopped at an earlier ASSERT, and then there is
        // nothing to restore.
        if (build) build->activeConfig = savedConfig;
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteAll();
        EngineTest::TearDown();
    }
    /// The Preloader's settings object as shipped, its remote configuration `remote` (none when null).
    /// `gameRows`: with the game's own settings rows, as the Preloader has them.
    void Build(const nlohmann::json* remote, bool debugBuild = false, bool gameRows = false) {
        // Both flags are written on each call, so a second Build in the same test does not inherit
        // the first one's choice.
        build->activeConfig.debugPanelIncluded = debugBuild;
        build->activeConfig.debugPanelAllOptions = false;
        if (remote) service.SetCached(*remote);
        engine::GameObject& go = engine::GameObject::Create("SettingsWindowLauncher");
        launcher = &go.AddComponent<SettingsWindowLauncher>();
        if (gameRows) go.AddComponent<GameSettingsControls>();
        rows = &go.AddComponent<DebugOptionsRows>();
        screen = &go.AddComponent<SettingsAnnouncementsHelpScreen>();
        // The order here is the order of the tabs: with the settings page at index 0, news is page
        // 1, help is page 2 and event news, when let through, comes last. The tests use these
        // numbers.
        for (const char* path : {"ui/settings_pages/NewsPage", "ui/settings_pages/HelpPage",
                                 "ui/settings_pages/EventNewsPage"}) {
            auto prefab = engine::Resources::Load<engine::Prefab>(path);
            // A failure here returns from Build only. The calling test carries on, possibly with a
            // window that was never shown.
            ASSERT_TRUE(prefab) << path;
            screen->panels.push_back(prefab);
        }
        // Null stands for having no remote configuration at all, which is a different case from a
        // configuration with no flags in it.
        const IRemoteConfigService* config = remote ? &service : nullptr;
        // The lambda holds a copy of the pointer, not a reference to this local, because it is
        // called after Build has returned. It points at a fixture member, which outlives the
        // window.
        screen->remoteConfig = [config] { return config; };
        // The new components get frames to start before window() is used, and the window gets two
        // more after it is shown, since its further pages are made only then.
        eng().RunFrames(2);
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
    }
    CustomTabView& View() { return *launcher->window()->tabView(); }
    // Lists the tabs by object name in tab order. A tab whose object is gone appears as "(gone)",
    // so a failed comparison prints it instead of dereferencing null.
    std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        for (const auto& tab : View().tabs)
            names.push_back(tab.Get() ? tab->gameObject().name : "(gone)");
        return names;
    }
    // Jumps to a page without scrolling and runs one frame, so that the resting page is noticed.
    // Each call counts as one rest for the debug gesture.
    void RestOn(int page) {
        View().SnapToItem(page);
        eng().RunFrames(1);
    }

    std::shared_ptr<Localisation> asset;
    BuildVersionsData* build = nullptr;
    BuildConfig savedConfig;
    RecordingRemoteConfigService service;
    SettingsWindowLauncher* launcher = nullptr;
    DebugOptionsRows* rows = nullptr;
    SettingsAnnouncementsHelpScreen* screen = nullptr;
};

// The two flags work in opposite directions: the event page is hidden unless its flag is true,
// while the news page is shown unless its flag is true. An empty configuration therefore gives the
// same pages as none.
TEST_F(SettingsPagesTest, TheRemoteConfigurationPicksThePagesMadeAfterTheSettings) {
    struct Case {
        const char* what;
        std::optional<nlohmann::json> remote;
        std::vector<std::string> pages;
    } cases[] = {
        {"no remote configuration", std::nullopt, {"SettingsPage", "NewsPage", "HelpPage"}},
        {"both flags off", nlohmann::json::object(), {"SettingsPage", "NewsPage", "HelpPage"}},
        {"the event page switched on",
         nlohmann::json{{"settingsEventPageShown", true}},
         {"SettingsPage", "NewsPage", "HelpPage", "EventNewsPage"}},
        {"the news page switched off",
         nlohmann::json{{"settingsNewsPageHidden", true}},
         {"SettingsPage", "HelpPage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer leads into the case's own optional, which lives as long as the table does.
        Build(c.remote ? &*c.remote : nullptr);
        EXPECT_EQ(PageNames(), c.pages);
        EXPECT_EQ(View().activeViewIndex(), 0) << "the window opens on the settings";
        // A second showing makes no second set of pages.
        launcher->window()->SnapFadeOut();
        eng().RunFrames(1);
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
        EXPECT_EQ(PageNames(), c.pages);
        // Each case needs its own launcher and window, so this one is destroyed and given a frame
        // before the next Build.
        engine::Destroy(&launcher->gameObject());
        eng().RunFrames(1);
    }
}

// A missing configuration counts as a flag that is false: a panel with the Enabled action stays
// hidden and the other panel is shown. The second panel is left on its default action.
TEST_F(SettingsPagesTest, TogglePanelsFollowTheirFlagOnlyWhenThereIsARemoteConfiguration) {
    RecordingRemoteConfigService on, off;
    on.SetCached({{"flag", true}});
    off.SetCached({{"flag", false}});
    RemoteTogglePanel enabled, disable;
    enabled.boolToggleKey = disable.boolToggleKey = "flag";
    enabled.action = RemoteTogglePanel::Action::Enabled;
    EXPECT_TRUE(enabled.IsActiveByRemoteData(&on));
    EXPECT_FALSE(enabled.IsActiveByRemoteData(&off));
    EXPECT_FALSE(enabled.IsActiveByRemoteData(nullptr));
    EXPECT_FALSE(disable.IsActiveByRemoteData(&on));
    EXPECT_TRUE(disable.IsActiveByRemoteData(&off));
    EXPECT_TRUE(disable.IsActiveByRemoteData(nullptr));
}

// Rests on pages 1 and 2 are counted, and the rows appear once the count passes five. Resting on
// the settings page sets the count back to 0, unless pingPongView names that page.
TEST_F(SettingsPagesTest, RestingOnTheNewsAndHelpPagesAgainAndAgainShowsTheDebugRows) {
    Build(nullptr, /*debugBuild=*/true);
    ASSERT_FALSE(rows->TriggerEnabled());
    EXPECT_FALSE(rows->RowsShown()) << "hidden until the gesture";
    // Five rests, then a rest on the settings page: the count starts again.
    for (int page : {1, 2, 1, 2, 1})
        RestOn(page);
    RestOn(0);
    EXPECT_EQ(screen->pingPongCounter(), 0);
    for (int page : {1, 2, 1, 2, 1})
        RestOn(page);
    EXPECT_FALSE(rows->TriggerEnabled()) << "five rests are not more than five";
    // From here page 0 is the ignored one, so the next rest on it must leave the count at 5.
    screen->pingPongView = 0;
    RestOn(0);  // the ignored page neither counts nor resets
    EXPECT_EQ(screen->pingPongCounter(), 5);
    // This is the sixth counted rest, 5 + 1 = 6, the first value above five.
    RestOn(2);
    EXPECT_TRUE(rows->TriggerEnabled());
    EXPECT_TRUE(rows->RowsShown());
}

// Follows the help page, tab 2, from out of view to in view. Out of view its hiding layer is
// opaque and its showing layer inactive; in view the roles are swapped.
TEST_F(SettingsPagesTest, APageCrossFadesToItsTextAsItComesIntoView) {
    Build(nullptr);
    CustomTabViewItem& help = *View().tabs[2];
    SettingsSidePanel& side = *help.GetComponent<SettingsSidePanel>();
    ASSERT_TRUE(side.showingPanel && side.hidingPanel);
    // These frames let the window settle on page 0, so the checks below see a resting state and
    // not the middle of a fade.
    eng().RunFrames(30);
    EXPECT_FALSE(side.isShowingContent());
    EXPECT_FALSE(side.showingPanel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(side.hidingPanel->alpha, 1.0f);

    // Asking for the look it already has changes nothing.
    side.ShowContent(false);
    EXPECT_FALSE(side.IsFading());
    EXPECT_FALSE(side.showingPanel->gameObject().activeSelf());

    View().ScrollToPanel(2);
    // 90 frames of 1/60 s make 1.5 s, within which both the scroll and the fade have to finish.
    eng().RunFrames(90, 1.0 / 60.0);
    EXPECT_EQ(View().activeViewIndex(), 2);
    EXPECT_TRUE(side.isShowingContent());
    EXPECT_FLOAT_EQ(side.showingPanel->alpha, 1.0f);
    EXPECT_TRUE(side.showingPanel->gameObject().activeSelf());
    // The faded layer must be switched off as an object. An alpha of zero alone would not pass.
    EXPECT_FALSE(side.hidingPanel->gameObject().activeSelf());
}

// Puts the offscreen GL device around the same fixture, so the picture test can use both Build and
// device_.
class SettingsPagesPictureTest : public testing_support::OffscreenGlTest<SettingsPagesTest> {};

TEST_F(SettingsPagesPictureTest, TheHelpPageInEnglishAndGermanWithEveryTextInItsBox) {
    Build(nullptr, /*debugBuild=*/false, /*gameRows=*/true);
    View().SnapToItem(2);
    eng().RunFrames(40, 1.0 / 60.0);
    // The help page is page 2 and the news page is page 1 because this Build has no remote
    // configuration, which leaves the news page in place.
    for (const auto& [language, page, name] : {std::tuple{LanguageId::English, 2, "settings_help_page_en"},
                                               std::tuple{LanguageId::German, 2, "settings_help_page_de"},
                                               std::tuple{LanguageId::French, 1, "settings_news_page_fr"}}) {
        SCOPED_TRACE(name);
        // The language changes while the window is already open, so the texts have to follow it
        // without being rebuilt by the test.
        ASSERT_TRUE(asset->SetLang(language));
        View().SnapToItem(page);
        // Half a second of frames lets the page's cross-fade run after the jump, so that the
        // picture shows the text.
        eng().RunFrames(30, 1.0 / 60.0);
        eng().RunFrames(2);
        // The picture has the 960 by 540 size given to the screen in SetUp, so it shows the layout
        // that the text check below measures.
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          testing_support::ArtefactPath("services", name));
        ASSERT_GT(picture.width, 0);
        const std::vector<std::string> overflowing =
            testing_support::OverflowingTexts(launcher->window()->gameObject());
        // On failure the message names the overflowing texts, one to a line.
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
}

}  // namespace
