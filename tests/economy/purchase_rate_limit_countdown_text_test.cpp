// The countdown of a rate-limited purchase: the first check always writes, later checks write only when the
// shown seconds change, and a limiter whose span has passed shows zero.
#include <gtest/gtest.h>

#include "core/time/date_utils.h"
#include "economy/purchase/purchase_rate_limit_countdown_text.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy_fixture.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/language.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Fixture that installs an English-only localisation and a duration formatter of its own, both
// process-wide, and takes both out again after the test.
class CountdownTextTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto english = std::make_shared<sy::Language>();
        english->language = sy::LanguageId::English;
        english->Add("UI_NextIn", "Next in {0}");
        asset = std::make_shared<sy::Localisation>();
        asset->enabledLanguages = {sy::LanguageId::English};
        asset->languages.languages = {english};
        sy::Localisation::SetCurrentForTest(asset);
        ASSERT_TRUE(asset->SetLang(sy::LanguageId::English));
        // Counting the calls shows whether the text was rebuilt, which the string alone cannot
        // tell. The cast cuts fractions off, so 119.6 s prints as "119s".
        sy::DateUtils::SetPrettyStringFormatter([this](sy::TimeSpan span) {
            ++formatted;
            return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(span).count()) + "s";
        });
    }
    void TearDown() override {
        // The lambda holds this fixture's address, so it must be gone before the fixture is
        // destroyed.
        sy::DateUtils::SetPrettyStringFormatter(nullptr);
        sy::Localisation::SetCurrentForTest(nullptr);
        EconomyTest::TearDown();
    }
    std::shared_ptr<sy::Localisation> asset;
    // Formatter calls so far; the test reads it as the number of text writes.
    int formatted = 0;
};

TEST_F(CountdownTextTest, WritesOnlyWhenTheShownSecondsChange) {
    engine::GameObject& canvas = MakeCanvas(400, 300);
    engine::GameObject& go = engine::GameObject::Create("Countdown", &canvas.transform());
    auto& limiter = go.AddComponent<PurchaseRateLimiter>();
    limiter.timeLimit = 2.0f;
    limiter.timeUnit = sy::TimeUnit::MINUTES;
    limiter.saveKey = "limit_test";
    // Starts the span: 2 minutes, so 120 s are left while the clock stands still.
    limiter.RecordPurchase();
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& countdown = go.AddComponent<PurchaseRateLimitCountdownText>();
    countdown.formatKey = "UI_NextIn";
    eng().Frame(1.0 / 60);  // finds the limiter and the text, and writes once
    EXPECT_EQ(text.text(), "Next in 120s");
    EXPECT_EQ(formatted, 1);

    env->clock->Advance(std::chrono::milliseconds(400));
    countdown.Refresh();  // 119.6 s: the seconds shown changed from 0 to 59
    EXPECT_EQ(text.text(), "Next in 119s");
    // 800 ms have now passed in total, leaving 119.2 s. The seconds part is still 59, so the
    // formatter is not called again.
    env->clock->Advance(std::chrono::milliseconds(400));
    countdown.Refresh();  // still 59 within the minute
    EXPECT_EQ(formatted, 2);

    // Three minutes overrun the two-minute span; the remainder is held at zero instead of going
    // negative, and that change is the third write.
    env->clock->Advance(std::chrono::minutes(3));
    countdown.Refresh();
    EXPECT_EQ(text.text(), "Next in 0s");
    EXPECT_EQ(countdown.displayed(), sy::TimeSpan::zero());
    countdown.Refresh();
    EXPECT_EQ(formatted, 3);
}

}  // namespace
