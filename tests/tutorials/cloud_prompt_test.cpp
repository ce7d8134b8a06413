// The sign-in prompt's timing on a fake calendar clock: the stored time of its last showing (whole seconds
// since 1970) reads as 2010-01-01 when absent, empty or not a number; it shows again only more than 48
// days later (48 days and a second is enough); without a game service it never shows. Its window is drawn
// by the real GL device offscreen in English and German (artefacts/services/cloud_prompt_en.png, _de.png),
// every text inside its box.
#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include "core/time/zintu_time.h"

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "tutorials/cloudprompt/prompt_cloud_setup_menu_panel.h"
#include "tutorials/cloudprompt/state_prompt_cloud_setup.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/simple_state.h"

namespace {

using sy::DateTime;
using sy::DateTimeKind;
using sy::State_PromptCloudSetup;

// A clock that stands still until a test moves it replaces the real one, and the prompt's stored
// time and conditions are checked against it. The fixture installs the clock and deletes the
// stored time before and after each test, so each begins as if the prompt had never been shown.
// The timing tests work on the state component alone. The picture test wraps the same fixture in
// an offscreen device and draws the window once per language.
class FixedPromptClock final : public sy::IUnbiasedClock {
  public:
    DateTime now = DateTime::FromCivil(2026, 12, 31, 12, 0, 0, DateTimeKind::Utc);
    DateTime DeviceUtcNow() const override { return now; }
    double OffsetSeconds() const override { return 0.0; }
};

class CloudPromptTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::ZintuTime::SetClock(clock);
        // The settings outlive a single test, so a time left by another one would make the prompt
        // look recently shown.
        engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
    }
    void TearDown() override {
        engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
        // Takes the fake clock out again so that later tests do not read a frozen time.
        sy::ZintuTime::SetClock(nullptr);
        EngineTest::TearDown();
    }
    // The test and ZintuTime hold the same object, so a change to now is seen by the next question
    // without installing the clock again.
    std::shared_ptr<FixedPromptClock> clock = std::make_shared<FixedPromptClock>();
};

// Runs a table of stored texts through the reader, then writes a time and reads it back. The text
// "1700000000x" starts with a usable number but falls back all the same, so the whole text has to
// be a number. The text "86400" is 24 × 60 × 60 seconds, exactly one day, and gives 2 January
// 1970.
TEST_F(CloudPromptTest, TheStoredTimeReadsAs2010WhenItIsNoNumber) {
    const DateTime fallback = DateTime::FromCivil(2010, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    struct Case {
        const char* stored;
        DateTime expected;
    } cases[] = {
        {nullptr, fallback},
        {"", fallback},
        {"soon", fallback},
        {"1700000000x", fallback},
        {"86400", DateTime::FromCivil(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // A null entry stands for a missing key, which is a different case from a key that holds
        // empty text.
        if (c.stored)
            engine::Settings::Main().SetString(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt,
                                               c.stored);
        else
            engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
        EXPECT_EQ(State_PromptCloudSetup::TimeLastShownCloudPromptUTC(), c.expected);
    }
    State_PromptCloudSetup::SetTimeLastShownCloudPromptUTC(clock->now);
    // The time is stored in whole seconds; the clock stands at exactly noon, so nothing is lost on
    // the way and equality can be asked for.
    EXPECT_EQ(State_PromptCloudSetup::TimeLastShownCloudPromptUTC(), clock->now);
}

TEST_F(CloudPromptTest, ItShowsAgainOnlyMoreThan48DaysAfterItLastShowed) {
    engine::GameObject& go = engine::GameObject::Create("PromptCloudSetup");
    go.AddComponent<sy::SimpleState>();
    auto& prompt = go.AddComponent<State_PromptCloudSetup>();
    EXPECT_TRUE(prompt.AreGameConditionsMet()) << "never shown: 2010 lies long ago";
    // Showing the prompt stores the clock's present time, which is what the next check measures
    // from.
    prompt.Show();
    EXPECT_FALSE(prompt.AreGameConditionsMet());
    clock->now = clock->now + std::chrono::hours(48 * 24);
    EXPECT_FALSE(prompt.AreGameConditionsMet()) << "48 days exactly";
    // At exactly 48 days the condition still fails, so the comparison is strict; one more second
    // tips it.
    clock->now = clock->now + std::chrono::seconds(1);
    EXPECT_TRUE(prompt.AreGameConditionsMet());
    EXPECT_TRUE(State_PromptCloudSetup::HasInitialisedCloud()) << "no game service object";
    // The time condition holds at this point, so the refusal comes from the absent game service
    // alone. Cloud setup counts as initialised in that case, leaving nothing to prompt for.
    EXPECT_FALSE(prompt.ShouldShow());
}

// Keeps the clock and the key handling of the timing tests and adds the device that draws.
class CloudPromptPictureTest : public testing_support::OffscreenGlTest<CloudPromptTest> {};

TEST_F(CloudPromptPictureTest, TheWindowInEnglishAndGermanWithEveryTextInItsBox) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    std::shared_ptr<sy::Localisation> asset =
        engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
    ASSERT_TRUE(asset);
    // The language asset is set before the window is created, so its texts can be looked up from
    // the start.
    sy::Localisation::SetCurrentForTest(asset);
    // The screen has the same size as the picture drawn below, so the layout is made for the
    // pixels it is drawn to.
    engine::Screen::SetSize(960, 540);
    engine::GameObject& canvasObject = engine::GameObject::Create("PopupWindows");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    sy::PromptCloudSetupMenuPanel& window =
        sy::PromptCloudSetupMenuPanel::Create(canvasObject.transform(), "PromptCloudSetup");
    eng().RunFrames(2);
    // Ends the fade at once; otherwise the picture would catch the window partly transparent.
    window.SnapFadeIn();
    for (const auto& [language, name] : {std::pair{sy::LanguageId::English, "cloud_prompt_en"},
                                         std::pair{sy::LanguageId::German, "cloud_prompt_de"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(asset->SetLang(language));
        // The window stays open while the language changes, and these frames let its texts and
        // layout follow before it is drawn and measured.
        eng().RunFrames(2);
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "services" / (std::string(name) + ".png"))
                                              .string());
        ASSERT_GT(picture.width, 0);
        // Returns a line for each text that does not fit, so a failure names them all together.
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window.gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
    sy::Localisation::SetCurrentForTest(nullptr);
}

}  // namespace
