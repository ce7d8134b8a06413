// The sign-in prompt's timing on a fake calendar clock: the stored time of its last showing (whole seconds
// since 1970) reads as 2010-01-01 when absent, empty or not a number; it shows again only more than 48
// days later (48 days and a second is enough); without a game service it never shows.
#include <gtest/gtest.h>

#include <memory>

#include "core/zintu_time.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "services/cloudprompt/state_prompt_cloud_setup.h"
#include "support/engine_fixture.h"
#include "ui/windows/simple_state.h"

namespace {

using sy::DateTime;
using sy::DateTimeKind;
using sy::State_PromptCloudSetup;

// Time moves only when a test assigns `now`. The zero offset makes device time and corrected time
// the same, so limits can be hit to the second.
class FixedPromptClock final : public sy::IUnbiasedClock {
  public:
    DateTime now = DateTime::FromCivil(2026, 12, 31, 12, 0, 0, DateTimeKind::Utc);
    DateTime DeviceUtcNow() const override { return now; }
    double OffsetSeconds() const override { return 0.0; }
};

class CloudPromptTest : public testing_support::EngineTest {
  protected:
    // The clock goes in after the engine is up, and the stored time is removed so that each test
    // starts as if the prompt had never been shown.
    void SetUp() override {
        EngineTest::SetUp();
        sy::ZintuTime::SetClock(clock);
        engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
    }
    // Undoes the setup in reverse, while the engine still exists: the settings key and the clock
    // are static state that the next test would otherwise inherit.
    void TearDown() override {
        engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
        sy::ZintuTime::SetClock(nullptr);
        EngineTest::TearDown();
    }
    // Shared with `ZintuTime`, so changing `now` through this pointer is seen at once by the code
    // under test.
    std::shared_ptr<FixedPromptClock> clock = std::make_shared<FixedPromptClock>();
};

TEST_F(CloudPromptTest, TheStoredTimeReadsAs2010WhenItIsNoNumber) {
    const DateTime fallback = DateTime::FromCivil(2010, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // A null `stored` means the key is deleted, which is a different case from a key holding an
    // empty text. The last row is one day in seconds, 86400, hence 2 January 1970.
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
        if (c.stored)
            engine::Settings::Main().SetString(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt,
                                               c.stored);
        else
            engine::Settings::Main().DeleteKey(State_PromptCloudSetup::KEY_TimeLastShownCloudPrompt);
        EXPECT_EQ(State_PromptCloudSetup::TimeLastShownCloudPromptUTC(), c.expected);
    }
    State_PromptCloudSetup::SetTimeLastShownCloudPromptUTC(clock->now);
    // Exact equality holds because the clock starts on a whole second; the stored form would lose
    // a fraction.
    EXPECT_EQ(State_PromptCloudSetup::TimeLastShownCloudPromptUTC(), clock->now);
}

TEST_F(CloudPromptTest, ItShowsAgainOnlyMoreThan48DaysAfterItLastShowed) {
    engine::GameObject& go = engine::GameObject::Create("PromptCloudSetup");
    go.AddComponent<sy::SimpleState>();
    auto& prompt = go.AddComponent<State_PromptCloudSetup>();
    EXPECT_TRUE(prompt.AreGameConditionsMet()) << "never shown: 2010 lies long ago";
    // Showing stores the current time, which is why the conditions turn false straight away.
    prompt.Show();
    EXPECT_FALSE(prompt.AreGameConditionsMet());
    // 48 * 24 = 1152 hours lands exactly on the limit, which still counts as too early.
    clock->now = clock->now + std::chrono::hours(48 * 24);
    EXPECT_FALSE(prompt.AreGameConditionsMet()) << "48 days exactly";
    clock->now = clock->now + std::chrono::seconds(1);
    EXPECT_TRUE(prompt.AreGameConditionsMet());
    EXPECT_TRUE(State_PromptCloudSetup::HasInitialisedCloud()) << "no game service object";
    // The time condition was met just above, so this false shows that `ShouldShow` needs more than
    // `AreGameConditionsMet`.
    EXPECT_FALSE(prompt.ShouldShow());
}

}  // namespace
