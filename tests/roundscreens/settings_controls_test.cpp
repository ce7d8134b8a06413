// The settings window's own rows: the volume sliders show the stored volumes times their range and set
// (store and apply) a volume as they move; the notifications switch keeps its choice; the account row
// shows the sign-in state and signs in only with network; the review, feedback and store page buttons act
// only with network and never under the automated player, and the store page opens the platform's
// address. Pictures of the
// window in English and French are drawn by the real GL device offscreen and kept under
// artefacts/roundscreens/, every text inside its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_shell.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "roundscreens/settings/game_settings_controls.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "roundscreens/settings/open_external_website.h"
#include "roundscreens/settings/settings_cloud_state_display.h"
#include "roundscreens/settings/settings_leave_review_button.h"
#include "roundscreens/settings/settings_send_feedback_button.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace {

using namespace sy;

class SettingsControlsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(960, 540);
        // A choice stored by an earlier run would decide the switch's first state, and the
        // notification test expects it to start off. TearDown deletes the key again for whatever
        // test follows.
        engine::Settings::Main().DeleteKey(NotificationToggle::ENABLED_KEY);
        // The root has to be set before the load on the next line, which looks for the texts under
        // it.
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        ASSERT_TRUE(asset->SetLang(LanguageId::English));
        CoroutineRunner::CreateInstance();
        SFXVolumeControl::ResetStatics();
        // The volumes are set before the launcher and its sliders are made, so the sliders have to
        // pick up 0.5 and 0.25 by themselves. The slider test checks this before it moves
        // anything.
        volume = &engine::GameObject::Create("Volume").AddComponent<SFXVolumeControl>();
        volume->SetSFXVolume(0.5f);
        volume->SetMusicVolume(0.25f);
        UIPlatformHooks& hooks = UIPlatformHooks::Get();
        hooks.networkReachable = [this] { return network; };
        hooks.showInternetUnavailable = [this] { ++alerts; };
        hooks.autoPlayRunning = [this] { return autoPlay; };
        hooks.socialLoggedIn = [this] { return signedIn; };
        hooks.socialLoggingIn = [this] { return signingIn; };
        hooks.socialUserName = [] { return std::string("Marie"); };
        hooks.socialLogin = [this] { ++logins; };
        hooks.openStoreReview = [this] { ++reviews; };
        hooks.openFeedbackEmail = [this](const std::string&) { ++mails; };
        // Opened addresses are kept in a list instead of reaching a browser, and the fixture holds
        // its own pointer so that tests can read that list.
        shell = std::make_shared<engine::RecordingSystemShell>();
        engine::PlatformServices::SetShell(shell);
        engine::GameObject& go = engine::GameObject::Create("Launcher");
        launcher = &go.AddComponent<SettingsWindowLauncher>();
        controls = &go.AddComponent<GameSettingsControls>();
        // The list has one address per platform. The desktop uses the first, so the empty second
        // one does not hide the button here.
        controls->websiteUrls = {"https://play.example/switchyard", ""};
        // The controls make their rows during these frames, not in AddComponent. The fatal check
        // that follows stops a test here before it can dereference missing sliders.
        eng().RunFrames(2);
        ASSERT_NE(controls->sliders(), nullptr);
        // The player opens the window: its controls start.
        launcher->window()->SnapFadeIn();
        eng().RunFrames(2);
    }
    // The hooks capture this fixture by pointer, so they are dropped while it still exists. The
    // shell, the current language asset and the volume statics are global too and would otherwise
    // carry over into the next test.
    void TearDown() override {
        UIPlatformHooks::Reset();
        engine::PlatformServices::SetShell(nullptr);
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteKey(NotificationToggle::ENABLED_KEY);
        SFXVolumeControl::ResetStatics();
        EngineTest::TearDown();
    }

    std::shared_ptr<Localisation> asset;
    SFXVolumeControl* volume = nullptr;
    SettingsWindowLauncher* launcher = nullptr;
    GameSettingsControls* controls = nullptr;
    std::shared_ptr<engine::RecordingSystemShell> shell;
    // These start as a player with network, signed out and playing by hand, so a test sets just
    // what differs from that.
    bool network = true, autoPlay = false, signedIn = false, signingIn = false;
    int alerts = 0, logins = 0, reviews = 0, mails = 0;
};

// The window's own rows (language, dark mode, graphics level, frame rate, map effects) and the game's six.
TEST_F(SettingsControlsTest, TheWindowListsLanguageSoundMusicNotificationsAccountSupportAndStorePage) {
    EXPECT_EQ(launcher->window()->rowCount(), 12);
    // The phones' vibration row is made but kept out of the list on this desktop.
    const engine::Transform* vibration =
        launcher->window()->transform().Find("Pages/Content/SettingsPage/Rows/Vibration");
    // A missing row and a hidden row are different results: the row must be found first, and then
    // be inactive.
    ASSERT_NE(vibration, nullptr);
    EXPECT_FALSE(vibration->gameObject().activeSelf());
    // The store page's button names the desktop's stand-in store, Google Play.
    const engine::Transform& visit = controls->website()->transform();
    // Both labels exist on each platform's button and the choice is made by activating one, so the
    // unused label is checked as inactive, not as absent.
    ASSERT_NE(visit.Find("Label"), nullptr);
    ASSERT_NE(visit.Find("AppStoreLabel"), nullptr);
    EXPECT_TRUE(visit.Find("Label")->gameObject().activeSelf());
    EXPECT_FALSE(visit.Find("AppStoreLabel")->gameObject().activeSelf());
}

// The state is reached in two ways: first from the hooks when the window shows, then from a press
// and the sign-in events while the window stays open.
TEST_F(SettingsControlsTest, TheAccountRowShowsTheSignInStateAndSignsInOnlyWithNetwork) {
    SettingsCloudStateDisplay& account = *controls->account();
    using State = SettingsCloudStateDisplay::State;
    // Lack of network matters while a sign-in runs, where it turns Loading into NotSignedIn, but
    // not once signed in: the last case has no network and still shows SignedIn.
    struct Case {
        const char* what;
        bool signedIn, signingIn, network;
        State shown;
    } cases[] = {
        {"nobody signed in", false, false, true, State::NotSignedIn},
        {"a sign-in runs", false, true, true, State::Loading},
        {"a sign-in runs without network", false, true, false, State::NotSignedIn},
        {"signed in", true, false, false, State::SignedIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signedIn = c.signedIn;
        signingIn = c.signingIn;
        network = c.network;
        launcher->window()->ShowChildren();  // the window starts to show: the row checks again
        EXPECT_EQ(account.shownState(), c.shown);
        // The value of State is also the index of its panel, so the enum and statePanels must keep
        // the same order. For each case exactly one of the three panels is active.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(account.statePanels[i]->activeSelf(), i == static_cast<int>(c.shown));
    }
    // The loop ended on the signed-in case, so the label holds the name given by the hook.
    EXPECT_EQ(account.userNameLabel->text(), "Signed in as Marie");

    // The window is not shown again after this change, so the press itself has to ask for the
    // network: without it, one alert and no login.
    signedIn = signingIn = false;
    network = false;
    account.HandleSignInPressed();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(alerts, 1);
    network = true;
    account.HandleSignInPressed();
    EXPECT_EQ(logins, 1);
    // The signingIn flag is still false here, so Loading comes from the press and not from the
    // hook.
    EXPECT_EQ(account.shownState(), State::Loading);
    UIPlatformHooks::OnSocialLoginFailed().Invoke();
    EXPECT_EQ(account.shownState(), State::NotSignedIn);
    // The signedIn flag is still false as well. The row follows the event without asking the hook
    // again.
    UIPlatformHooks::OnSocialLoggedIn().Invoke();
    EXPECT_EQ(account.shownState(), State::SignedIn);
}

TEST_F(SettingsControlsTest, ReviewFeedbackAndStorePageActOnlyWithNetworkAndNeverUnderTheAutomatedPlayer) {
    // The network is up at this point, so the automated player alone holds the presses back. Not
    // even the alert may appear, which is why the sum below includes it.
    autoPlay = true;
    controls->review()->HandlePressed();
    controls->feedback()->HandlePressed();
    EXPECT_EQ(reviews + mails + alerts, 0) << "the automated player's presses do nothing";
    autoPlay = false;
    network = false;
    controls->review()->HandlePressed();
    controls->feedback()->HandlePressed();
    controls->website()->HandlePressed();
    // Three buttons were pressed, giving one alert each, and none of them went on to its action.
    EXPECT_EQ(alerts, 3);
    EXPECT_EQ(reviews + mails, 0);
    EXPECT_TRUE(shell->Opened().empty());
    network = true;
    controls->review()->HandlePressed();
    controls->feedback()->HandlePressed();
    controls->website()->HandlePressed();
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(mails, 1);
    ASSERT_EQ(shell->Opened().size(), 1u);
    EXPECT_EQ(shell->Opened()[0], "https://play.example/switchyard") << "the desktop stands in for Android";
    EXPECT_TRUE(controls->website()->gameObject().activeSelf());

    // A platform without an address shows no button.
    engine::GameObject& other = engine::GameObject::Create("NoAddress");
    other.AddComponent<engine::ui::Button>();
    // The addresses are assigned after AddComponent, so the component must not read them before
    // the frame below. The first entry is the desktop's, and the filled second one does not keep
    // the button visible.
    other.AddComponent<OpenExternalWebsite>().urls = {"", "https://apps.example/switchyard"};
    eng().RunFrames(1);
    EXPECT_FALSE(other.activeSelf());
}

TEST_F(SettingsControlsTest, SlidersShowTheVolumesTimesTheirRangeAndSetThemWhenMoved) {
    engine::ui::Slider& sfx = *controls->sliders()->sfxSlider.Get();
    engine::ui::Slider& music = *controls->sliders()->musicSlider.Get();
    EXPECT_FLOAT_EQ(sfx.value(), 0.5f);
    EXPECT_FLOAT_EQ(music.value(), 0.25f);
    // A slider of range 0..10 at volume 0.5 shows 5; moved to 8 it sets the volume 0.8.
    engine::GameObject& other = engine::GameObject::Create("Wide");
    // This slider is not connected to any volume. It serves the two conversions, because with the
    // window's own range of 0 to 1 a missing multiplication or division would go unnoticed.
    auto& wide = other.AddComponent<engine::ui::Slider>();
    wide.SetMaxValue(10.0f);
    EXPECT_FLOAT_EQ(GameSettingsSliders::ValueForVolume(wide, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(GameSettingsSliders::VolumeForValue(wide, 8.0f), 0.8f);
    // Setting the value stands for a drag: the slider's change event has to carry it to the volume
    // control without a frame in between.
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
    // The default of -1 tells a stored 0 from a missing key: switching off must write the choice,
    // not delete it.
    EXPECT_EQ(engine::Settings::Main().GetInt(NotificationToggle::ENABLED_KEY, -1), 0);
}

// Adds the offscreen device to the same fixture, so the pictures show the window with the rows and
// volumes set up above.
class SettingsControlsPictureTest : public testing_support::OffscreenGlTest<SettingsControlsTest> {};

TEST_F(SettingsControlsPictureTest, TheWindowInEnglishAndFrenchWithEveryTextInItsBox) {
    SettingsWindow& window = *launcher->window();
    eng().RunFrames(30);
    for (const auto& [language, name] : {std::pair{LanguageId::English, "settings_controls_en"},
                                         std::pair{LanguageId::French, "settings_controls_fr"}}) {
        SCOPED_TRACE(name);
        // The language changes while the window is open, so the French picture also shows that
        // existing texts are replaced in place.
        ASSERT_TRUE(asset->SetLang(language));
        eng().RunFrames(2);
        // The picture has the 960 by 540 size given to the screen in SetUp, so the boxes are
        // measured in the layout that is drawn. The file is named after the language case.
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "roundscreens" / (std::string(name) + ".png"))
                                              .string());
        ASSERT_GT(picture.width, 0);
        // The list holds the offending texts, so a failure prints which ones to shorten or give
        // more room.
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window.gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
}

}  // namespace
