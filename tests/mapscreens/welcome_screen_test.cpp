// The welcome screen on a first start: the boot shows it instead of the first round; its new-game button
// starts that round; a restart of the game does not show it again but goes on to the first round. On a
// landscape screen its background eases up as it shows and a portrait screen puts it back; its start
// buttons pop in by the shipped animation. Its
// picture (English and German) is drawn by the real GL device offscreen and kept under
// artefacts/mapscreens/.
#include <gtest/gtest.h>

#include <filesystem>

#include "../core/boot_fixture.h"
#include "core/device/screen_manager.h"
#include "engine/anim/animator.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "mapscreens/states/welcome/welcome_screen_bg_offset.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy;
using boot_test::FakeFirstStartState;
using boot_test::FakeRoundLaunch;

class WelcomeScreenTest : public boot_test::BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        // A restart of the game keeps its stored settings.
        if (!restarting) engine::Settings::Main().DeleteKey(WelcomeScreenUI::ANSWERED_KEY);
        WriteBootScene();
        Provide();
    }
    void TearDown() override {
        engine::Settings::Main().DeleteKey(WelcomeScreenUI::ANSWERED_KEY);
        BootTest::TearDown();
    }
    /// The boot scene; `animated`: with the shipped start animation (the data folder must be the shipped
    /// one).
    void WriteBootScene(bool animated = false) {
        const std::string controller =
            animated ? R"(, "animatorController": "mapscreens/welcome/WelcomeScreenStart")" : "";
        WriteScene("Preloader", R"({"name": "ApplicationShortcutManager",
                                    "components": [{"type": "ApplicationShortcutManager"}]},
            {"name": "WelcomeScreen", "components": [{"type": "WelcomeScreenUI"},
                {"type": "WelcomeScreenBGOffset", "bgEaseDuration": 0.5, "bgOffsetY": 24)" +
                                    controller + R"(}]},
            {"name": "Loader", "components": [{"type": "LoadSceneOnStart", "sceneToLoad": "World",
                "isLoadingFirstPlayableScene": true, "gameLoginScreen": "WelcomeScreen"}]})");
    }
    static float StartButtonsScale(const WelcomeScreenUI& welcome) {
        for (const engine::Transform* t :
             welcome.gameObject().GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name == "ShowingNewGame") return t->localScale.x;
        return -1.0f;
    }
    void Provide() {
        state = std::make_shared<FakeFirstStartState>();
        launch = std::make_shared<FakeRoundLaunch>();
        LoadToGameplayIfWanted::SetFirstStartState(state);
        LoadToGameplayIfWanted::SetRoundLaunch(launch);
    }
    WelcomeScreenUI* Welcome() { return engine::FindObjectOfType<WelcomeScreenUI>(); }

    std::shared_ptr<FakeFirstStartState> state;
    std::shared_ptr<FakeRoundLaunch> launch;
    bool restarting = false;
};

TEST_F(WelcomeScreenTest, AFirstStartShowsItOnceAndARestartGoesOnWithoutIt) {
    eng().scenes().LoadSceneNow(0);
    Step(8);
    WelcomeScreenUI* welcome = Welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->IsShowing());
    EXPECT_EQ(welcome->currentState(), WelcomeScreenUI::State::ShowingNewGame);
    EXPECT_TRUE(launch->prepared.empty()) << "the round waits for the player";
    welcome->newGameButton->onClick.Invoke();
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"});
    EXPECT_EQ(engine::Settings::Main().GetInt(WelcomeScreenUI::ANSWERED_KEY), 1);

    // The player quits before the first round is over: the save still reads as a first start.
    restarting = true;
    RestartEngine();  // the boot's state is reset and the same first-start answers provided
    eng().scenes().LoadSceneNow(0);
    Step(8);
    EXPECT_EQ(launch->prepared, std::vector<std::string>{"Mons"}) << "straight into the first round";
    WelcomeScreenUI* again = Welcome();
    EXPECT_TRUE(again == nullptr || !again->IsShowing());
}

TEST_F(WelcomeScreenTest, WithoutABackEndTheLoadButtonSaysNoSaveWasFoundAndReturns) {
    eng().scenes().LoadSceneNow(0);
    Step(8);
    WelcomeScreenUI* welcome = Welcome();
    ASSERT_NE(welcome, nullptr);
    welcome->loadGameButton->onClick.Invoke();
    ASSERT_TRUE(welcome->messagePanel->activeSelf());
    welcome->messageOK->onClick.Invoke();
    EXPECT_FALSE(welcome->messagePanel->activeSelf());
    EXPECT_EQ(welcome->currentState(), WelcomeScreenUI::State::ShowingNewGame);
    EXPECT_TRUE(launch->prepared.empty());
}

TEST_F(WelcomeScreenTest, OnALandscapeScreenTheBackgroundEasesUpAndAPortraitScreenPutsItBack) {
    engine::Screen::SetSize(960, 540);
    eng().scenes().LoadSceneNow(0);
    auto* offset = engine::FindObjectOfType<WelcomeScreenBGOffset>();
    ASSERT_NE(offset, nullptr);
    ASSERT_TRUE(offset->bgTransform.IsAlive()) << "the welcome screen's backdrop";
    for (int i = 0; i < 60 && !(Welcome() && Welcome()->IsShowing()); ++i)
        eng().RunFrames(1, 1.0 / 60.0);
    ASSERT_TRUE(Welcome()->IsShowing());
    eng().RunFrames(6, 1.0 / 60.0);
    EXPECT_TRUE(offset->IsShifting());
    EXPECT_GT(offset->BackgroundY(), 0.0f);
    EXPECT_LT(offset->BackgroundY(), 24.0f) << "on its way";
    eng().RunFrames(8, 0.1);
    EXPECT_FALSE(offset->IsShifting());
    EXPECT_FLOAT_EQ(offset->BackgroundY(), 24.0f);

    engine::Screen::SetSize(540, 960);
    ScreenManager::OnScreenSizeChanged().Invoke(540, 960, 540.0f / 960.0f);
    EXPECT_FLOAT_EQ(offset->BackgroundY(), 0.0f);
}

// The shipped animation: the start buttons wait folded away and pop in once the screen has shown.
TEST_F(WelcomeScreenTest, TheStartButtonsPopInWhenTheScreenShows) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    WriteBootScene(/*animated=*/true);
    eng().scenes().LoadSceneNow(0);
    for (int i = 0; i < 60 && !(Welcome() && Welcome()->IsShowing()); ++i)
        eng().RunFrames(1, 1.0 / 60.0);
    WelcomeScreenUI* welcome = Welcome();
    ASSERT_TRUE(welcome && welcome->IsShowing());
    auto* offset = engine::FindObjectOfType<WelcomeScreenBGOffset>();
    ASSERT_TRUE(offset && offset->animator.IsAlive()) << "the screen's animator, from the shipped controller";
    EXPECT_TRUE(offset->animator->GetBool("ShowStart"));
    eng().RunFrames(6, 1.0 / 60.0);
    EXPECT_LT(StartButtonsScale(*welcome), 0.5f) << "still folded at the start of the animation";
    eng().RunFrames(60, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(StartButtonsScale(*welcome), 1.0f);
}

class WelcomeScreenPictureTest : public testing_support::OffscreenGlTest<WelcomeScreenTest> {};

TEST_F(WelcomeScreenPictureTest, TheScreenInEnglishAndGermanWithEveryTextInItsBox) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    std::shared_ptr<Localisation> asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
    ASSERT_TRUE(asset);
    Localisation::SetCurrentForTest(asset);
    WriteBootScene(/*animated=*/true);
    const int w = 960, h = 540;
    engine::Screen::SetSize(w, h);
    eng().scenes().LoadSceneNow(0);
    Step(8);
    WelcomeScreenUI* welcome = Welcome();
    ASSERT_NE(welcome, nullptr);
    for (const auto& [language, name] : {std::pair{LanguageId::English, "welcome_screen_en"},
                                         std::pair{LanguageId::German, "welcome_screen_de"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(asset->SetLang(language));
        Step(2);
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, w, h, engine::Color(0.45f, 0.62f, 0.40f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "mapscreens" / (std::string(name) + ".png"))
                                              .string());
        ASSERT_GT(picture.width, 0);
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(welcome->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
    Localisation::SetCurrentForTest(nullptr);
}

}  // namespace
