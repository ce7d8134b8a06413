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
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "game/platform/settings/remote_toggle_panel.h"
#include "game/platform/settings/settings_announcements_help_screen.h"
#include "playerdata/device/build_versions_data.h"
#include "roundscreens/settings/game_settings_controls.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "roundscreens/settings/open_external_website.h"
#include "roundscreens/settings/settings_cloud_state_display.h"
#include "roundscreens/settings/settings_leave_review_button.h"
#include "roundscreens/settings/settings_send_feedback_button.h"
#include "services/remoteconfig/recording_remote_config_service.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_side_panel.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"
#include "ui/tabs/custom_tab_button_goto_tab.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace {

using namespace sy;

// Fixture that loads the shipped English texts and then leaves the window to each test: Build
// makes the launcher with its pages, View and PageNames look into its tab view, and RestOn moves
// it. The last three reach the window through pointers that Build sets, so Build has to run before
// them. The build configuration is borrowed from a shared instance, which is why it is copied on
// the way in and put back on the way out.
class SettingsPagesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(960, 540);
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        ASSERT_TRUE(asset->SetLang(LanguageId::English));
        CoroutineRunner::CreateInstance();
        build = BuildVersionsData::instance();
        ASSERT_NE(build, nullptr);
        // The copy is taken last, after the checks above. A failed check leaves SetUp early with
        // build still null, so TearDown never writes back a configuration that was not saved.
        savedConfig = build->activeConfig;
    }
    void TearDown() override {
        // Build writes to the shared BuildVersionsData, so without this step a test's debug flags
        // would reach the tests after it.
        if (build) build->activeConfig = savedConfig;
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteAll();
        EngineTest::TearDown();
    }
    /// The Preloader's settings object as shipped, its remote configuration `remote` (none when null).
    /// `gameRows`: with the game's own settings rows, as the Preloader has them.
    void Build(const nlohmann::json* remote, bool debugBuild = false, bool gameRows = false) {
        build->activeConfig.debugPanelIncluded = debugBuild;
        build->activeConfig.debugPanelAllOptions = false;
        // The service is a fixture member and keeps what an earlier Build cached. A run without
        // remote configuration therefore hands the screen a null pointer below, rather than a
        // service with old contents.
        if (remote) service.SetCached(*remote);
        engine::GameObject& go = engine::GameObject::Create("SettingsWindowLauncher");
        launcher = &go.AddComponent<SettingsWindowLauncher>();
        if (gameRows) go.AddComponent<GameSettingsControls>();
        rows = &go.AddComponent<DebugOptionsRows>();
        screen = &go.AddComponent<SettingsAnnouncementsHelpScreen>();
        // The order of these paths is the order of the tabs after the settings page. With the
        // event page left out, the indices the tests use are settings 0, news 1 and help 2.
        for (const char* path : {"ui/settings_pages/NewsPage", "ui/settings_pages/EventNewsPage",
                                 "ui/settings_pages/HelpPage"}) {
            auto prefab = engine::Resources::Load<engine::Prefab>(path);
            ASSERT_TRUE(prefab) << path;
            screen->panels.push_back(prefab);
        }
        const IRemoteConfigService* config = remote ? &service : nullptr;
        // The lambda copies the pointer, not the argument it was chosen from, so it stays usable
        // after Build returns; it points at the fixture's own service.
        screen->remoteConfig = [config] { return config; };
        // The window is dereferenced on the next line, so the launcher gets frames to make it
        // first. The frames after the fade-in let the pages be made, since that waits for the
        // first showing.
        eng().RunFrames(2);
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
    }
    CustomTabView& View() { return *launcher->window()->tabView(); }
    std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        for (const auto& tab : View().tabs)
            names.push_back(tab.Get() ? tab->gameObject().name : "(gone)");
        return names;
    }
    void RestOn(int page) {
        // Snapping skips the glide, and the frame after it lets the screen notice the page. A list
        // of page numbers thus plays as a row of separate rests.
        View().SnapToItem(page);
        eng().RunFrames(1);
    }

    std::shared_ptr<Localisation> asset;
    BuildVersionsData* build = nullptr;
    BuildConfig savedConfig;
    RecordingRemoteConfigService service;
    // This pointer and the two below are set by Build and belong to the launcher's game object.
    // After that object is destroyed they must not be used until Build runs again.
    SettingsWindowLauncher* launcher = nullptr;
    DebugOptionsRows* rows = nullptr;
    SettingsAnnouncementsHelpScreen* screen = nullptr;
};

// Walks a table of configurations, each against a fresh launcher. The first two rows expect the
// same pages: a missing configuration and one with no flags both leave the news page in and the
// event page out.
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
         {"SettingsPage", "NewsPage", "EventNewsPage", "HelpPage"}},
        {"the news page switched off",
         nlohmann::json{{"settingsNewsPageHidden", true}},
         {"SettingsPage", "HelpPage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.remote ? &*c.remote : nullptr);
        EXPECT_EQ(PageNames(), c.pages);
        EXPECT_EQ(View().activeViewIndex(), 0) << "the window opens on the settings";
        // A second showing makes no second set of pages.
        launcher->window()->SnapFadeOut();
        eng().RunFrames(1);
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
        EXPECT_EQ(PageNames(), c.pages);
        // The next case builds its own launcher, so the old one goes first, with a frame for the
        // destruction to take effect.
        engine::Destroy(&launcher->gameObject());
        eng().RunFrames(1);
    }
}

// The two actions are mirror images. With the flag true, false or no configuration at all, Enabled
// answers true, false, false, and the other panel false, true, true. That second panel never sets
// its action and so relies on the default.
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

// The rows appear once the count of rests passes five. Pages 1, 2, 1, 2, 1 bring it to 5, a rest
// on page 0 clears it, and the same five bring it to 5 again, still too few. The last rest on page
// 2 makes 6 and switches the rows on.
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
    // From here page 0 is the ignored page. The rest that cleared the count earlier now leaves it
    // at 5, so the next rest is the one that tips it.
    screen->pingPongView = 0;
    RestOn(0);  // the ignored page neither counts nor resets
    EXPECT_EQ(screen->pingPongCounter(), 5);
    RestOn(2);
    EXPECT_TRUE(rows->TriggerEnabled());
    EXPECT_TRUE(rows->RowsShown());
}

TEST_F(SettingsPagesTest, APageCrossFadesToItsTextAsItComesIntoView) {
    Build(nullptr);
    CustomTabViewItem& help = *View().tabs[2];
    SettingsSidePanel& side = *help.GetComponent<SettingsSidePanel>();
    ASSERT_TRUE(side.showingPanel && side.hidingPanel);
    // Gives any fade begun while the window opened time to finish, so the checks below see the
    // settled look: the text layer inactive and the other layer fully opaque.
    eng().RunFrames(30);
    EXPECT_FALSE(side.isShowingContent());
    EXPECT_FALSE(side.showingPanel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(side.hidingPanel->alpha, 1.0f);

    // Asking for the look it already has changes nothing.
    side.ShowContent(false);
    EXPECT_FALSE(side.IsFading());
    EXPECT_FALSE(side.showingPanel->gameObject().activeSelf());

    View().ScrollToPanel(2);
    // Ninety frames of a sixtieth make 1.5 seconds, enough for both the scroll and the fade. At
    // the end the layer that faded out is inactive, not merely transparent.
    eng().RunFrames(90, 1.0 / 60.0);
    EXPECT_EQ(View().activeViewIndex(), 2);
    EXPECT_TRUE(side.isShowingContent());
    EXPECT_FLOAT_EQ(side.showingPanel->alpha, 1.0f);
    EXPECT_TRUE(side.showingPanel->gameObject().activeSelf());
    EXPECT_FALSE(side.hidingPanel->gameObject().activeSelf());
}

TEST_F(SettingsPagesTest, EveryPageFillsTheViewAndItsArrowsGlideToItsNeighbours) {
    Build(nullptr, /*debugBuild=*/false, /*gameRows=*/true);
    eng().RunFrames(3);
    const engine::Rect view = engine::ui::RectTransform::Of(View().gameObject()).rect();
    ASSERT_EQ(View().screens(), 3);
    for (int i = 0; i < View().screens(); ++i) {
        SCOPED_TRACE(i);
        // The position check below works from the page's centre, so it holds for whatever pivot
        // the template has. In a view 100 wide, page 1 is centred at 150: a pivot of 0 puts its
        // localPosition at 100, and a pivot of 0.5 at 150.
        const auto& page =
            engine::ui::RectTransform::Of(View().tabs[static_cast<std::size_t>(i)]->gameObject());
        EXPECT_FLOAT_EQ(page.rect().width, view.width);
        EXPECT_FLOAT_EQ(page.rect().height, view.height);
        // Side by side along the content, one view's width apart.
        EXPECT_NEAR(page.transform().localPosition.x + page.rect().width * (0.5f - page.pivot().x),
                    view.width * (static_cast<float>(i) + 0.5f), 0.5f);
    }
    // Finds a page's arrow by object name among its go-to buttons and gives null when there is
    // none, which is how the missing arrows at both ends are tested.
    auto arrow = [&](int page, const char* name) -> engine::ui::Button* {
        engine::GameObject& go = View().tabs[static_cast<std::size_t>(page)]->gameObject();
        for (auto* goTo : go.GetComponentsInChildren<CustomTabButtonGotoTab>(true))
            if (goTo->gameObject().name == name) return goTo->button.Get();
        return nullptr;
    };
    // The settings page leads on to the news, the news back and on, the help (last) only back.
    ASSERT_EQ(arrow(0, "PreviousPage"), nullptr);
    ASSERT_EQ(arrow(2, "NextPage"), nullptr);
    // The order matters: the presses walk the view from 0 to 1, 2, 1 and back to 0, so each arrow
    // is pressed on the page then in view.
    for (const auto& [page, name, to] :
         {std::tuple{0, "NextPage", 1}, std::tuple{1, "NextPage", 2}, std::tuple{2, "PreviousPage", 1},
          std::tuple{1, "PreviousPage", 0}}) {
        SCOPED_TRACE(std::string(name) + " on page " + std::to_string(page));
        engine::ui::Button* button = arrow(page, name);
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        eng().RunFrames(90, 1.0 / 60.0);
        EXPECT_EQ(View().activeViewIndex(), to);
    }
}

// Wraps the whole settings fixture, so Build and View work here as above, and adds the GL device
// the pictures are drawn with.
class SettingsPagesPictureTest : public testing_support::OffscreenGlTest<SettingsPagesTest> {};

TEST_F(SettingsPagesPictureTest, TheHelpPageInEnglishAndGermanWithEveryTextInItsBox) {
    Build(nullptr, /*debugBuild=*/false, /*gameRows=*/true);
    View().SnapToItem(2);
    eng().RunFrames(40, 1.0 / 60.0);
    for (const auto& [language, page, name] : {std::tuple{LanguageId::English, 2, "settings_help_page_en"},
                                               std::tuple{LanguageId::German, 2, "settings_help_page_de"},
                                               std::tuple{LanguageId::French, 1, "settings_news_page_fr"}}) {
        SCOPED_TRACE(name);
        // The language changes while the window is open. The frames that follow let the texts and
        // their layout catch up before the picture is drawn and the boxes are measured.
        ASSERT_TRUE(asset->SetLang(language));
        View().SnapToItem(page);
        eng().RunFrames(30, 1.0 / 60.0);
        eng().RunFrames(2);
        // The picture has the size SetUp gave the screen, so it shows the same layout that the
        // overflow check measures.
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          testing_support::ArtefactPath("services", name));
        ASSERT_GT(picture.width, 0);
        const std::vector<std::string> overflowing =
            testing_support::OverflowingTexts(launcher->window()->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
}

}  // namespace
