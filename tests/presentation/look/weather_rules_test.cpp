// The time of day and the weather on given clocks: the game's fast cycle, the dark-mode option, forced
// hours, the shared weather buckets, and the manager turning the game to its day or night look.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "presentation/weather/weather_manager.h"
#include "support/engine_fixture.h"
#include "ui/themes/day_night.h"
#include "ui/themes/theme.h"
#include "ui/themes/theme_manager.h"

namespace {

using sy::DateTime;
using sy::DateTimeKind;
using sy::TimeOfDay;
using W = sy::WeatherManager;

DateTime Local(int day, int hour, int minute = 0) {
    return DateTime::FromCivil(2010, 1, day, hour, minute, 0, DateTimeKind::Local);
}

TEST(WeatherRules, TheCycleRunsFourDaysAndNightsInOneRealDay) {
    struct Case {
        DateTime at;
        float offset;
        float hour;
    };
    const Case cases[] = {
        {Local(1, 0), 0.0f, 0.0f},                                 // the cycle's origin
        {Local(1, 3), 0.0f, 12.0f},                                // an eighth of a day: half a cycle
        {Local(1, 6), 0.0f, 0.0f},                                 // a whole cycle in six hours
        {Local(2, 1, 30), 0.0f, 6.0f}, {Local(1, 0), 9.0f, 9.0f},  // the dark-mode switch offset
        {Local(1, 0), -3.0f, 21.0f},                               // a negative offset wraps back
    };
    for (const Case& c : cases)
        EXPECT_NEAR(W::CycleHourAt(c.at, 4.0f, c.offset), c.hour, 1e-3f)
            << c.at.ToString() << " + " << c.offset;
}

TEST(WeatherRules, TheDarkModeOptionPullsTheHour) {
    struct Case {
        float hour;
        const char* option;
        int system;  // 0 no dark mode, 1 light, 2 dark
        float expected;
    };
    const Case cases[] = {
        {15, "UseGameCycle", 2, 15}, {15, "UseSystem", 0, 15},   {15, "UseSystem", 2, 0},
        {3, "UseSystem", 1, 12},     {15, "AlwaysLight", 2, 12}, {3, "AlwaysDark", 1, 0},
        {15, "Default", 2, 0},       {15, "Default", 1, 15},     {15, "Default", 0, 15},
        {15, "nonsense", 2, 0},      {15, "nonsense", 1, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(W::DarkModeAdjusted(c.hour, c.option, c.system), c.expected) << c.option << " " << c.system;
}

TEST(WeatherRules, AForcedHourInTheDarkIsKeptUnderEveryOption) {
    for (const char* option : {"Default", "UseGameCycle", "UseSystem", "AlwaysLight", "AlwaysDark"}) {
        EXPECT_EQ(W::CurrentHourFrom(15, 3, option, 1), 3) << option;
        EXPECT_EQ(W::CurrentHourFrom(15, 21, option, 1), 21) << option;
    }
    EXPECT_EQ(W::CurrentHourFrom(15, 12, "AlwaysDark", 1), 0);
    EXPECT_EQ(W::CurrentHourFrom(15, 12, "UseGameCycle", 1), 12);
    EXPECT_EQ(W::CurrentHourFrom(15, -1, "UseGameCycle", 1), 15);  // no override: the real hour
}

TEST(WeatherRules, DayRunsFromFiveUntilTwenty) {
    EXPECT_EQ(W::GetTimeOfDay(5.0f), TimeOfDay::DAY);
    EXPECT_EQ(W::GetTimeOfDay(19.99f), TimeOfDay::DAY);
    EXPECT_EQ(W::GetTimeOfDay(20.0f), TimeOfDay::NIGHT);
    EXPECT_EQ(W::GetTimeOfDay(4.99f), TimeOfDay::NIGHT);
    EXPECT_TRUE(W::IsTimeWithinAcceptableDarkTime(19.2f));
    EXPECT_FALSE(W::IsTimeWithinAcceptableDarkTime(19.1f));
}

TEST(WeatherRules, TheWeatherIsSharedPerQuarterHourAndLeavesOtherDrawsAlone) {
    engine::Random::InitState(1234);
    const engine::RandomState before = engine::Random::GetState();
    const std::int64_t bucketStart = 1'800'000'000 / 900 * 900;  // a quarter hour, in seconds since 1970 UTC
    const W::WeatherTypes first = W::WeatherAt(bucketStart, 15);
    EXPECT_EQ(engine::Random::GetState(), before);
    // Two devices anywhere in the quarter hour see the same.
    EXPECT_EQ(W::WeatherAt(bucketStart + 899, 15), first);
    EXPECT_EQ(W::WeatherAt(bucketStart + 450, 15), first);

    // Over many quarter hours the distribution shows: about 11 in 16 sunny, never snowing.
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 1600; ++i)
        ++counts[static_cast<int>(W::WeatherAt(bucketStart + i * 900LL, 15))];
    EXPECT_EQ(counts[static_cast<int>(W::WeatherTypes::Snowing)], 0);
    EXPECT_NEAR(counts[0], 1100, 90);
    EXPECT_NEAR(counts[1], 300, 70);
    EXPECT_NEAR(counts[2], 200, 60);
    EXPECT_EQ(W::WeatherAt(bucketStart, 0), W::WeatherAt(0, 0));  // no period: one bucket for ever
}

class WeatherManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        engine::Settings::Main().DeleteAll();
        engine::Settings::Main().SetString(W::DarkModeOptionKey, "UseGameCycle");
        clock_ = std::make_shared<sy::ManualUnbiasedClock>(
            DateTime::FromCivil(2030, 6, 1, 0, 0, 0, DateTimeKind::Utc));
        sy::ZintuTime::SetClock(clock_);
        sy::DayNight::Reset();
        sy::ThemeManager::ResetActive();
        W::OverrideTimeOfDay = -1.0f;
        W::OverrideWeatherType = W::WeatherTypes::Invalid;
    }
    void TearDown() override {
        W::OverrideTimeOfDay = -1.0f;
        sy::ZintuTime::SetClock(nullptr);
        sy::DayNight::Reset();
        sy::ThemeManager::ResetActive();
        EngineTest::TearDown();
    }
    W& MakeManager() {
        W& w = engine::GameObject::Create("Weather").AddComponent<W>();
        w.dayTheme = engine::Resources::Load<sy::Theme>("ui/themes/Day");
        w.nightTheme = engine::Resources::Load<sy::Theme>("ui/themes/Night");
        eng().RunFrames(1);
        return w;
    }
    /// Moves the fake clock until the game's hour (local time) reads `hour`.
    void ClockToHour(float hour) {
        for (int minutes = 0; minutes < 24 * 60; ++minutes) {
            if (std::abs(W::RealTimeOfDay() - hour) < 0.05f) return;
            clock_->Advance(std::chrono::minutes(1));
        }
        FAIL() << "the cycle never read " << hour;
    }
    std::shared_ptr<sy::ManualUnbiasedClock> clock_;
};

TEST_F(WeatherManagerTest, TheNightHourTurnsTheGameToItsNightLook) {
    ClockToHour(12.0f);
    W& weather = MakeManager();
    ASSERT_TRUE(weather.dayTheme && weather.nightTheme);
    EXPECT_EQ(sy::DayNight::Current(), TimeOfDay::DAY);
    EXPECT_EQ(sy::ThemeManager::ActiveTheme(), weather.dayTheme.get());

    int changes = 0;
    TimeOfDay told = TimeOfDay::DAY;
    auto sub = sy::DayNight::OnChangedDayNight().Subscribe([&](TimeOfDay t) {
        ++changes;
        told = t;
    });
    ClockToHour(22.0f);  // the hour moves, but only a recompute turns the look
    EXPECT_EQ(sy::DayNight::Current(), TimeOfDay::DAY);
    weather.UpdateTimeOfDay();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(told, TimeOfDay::NIGHT);
    EXPECT_EQ(sy::ThemeManager::ActiveTheme(), weather.nightTheme.get());
    weather.UpdateTimeOfDay();
    EXPECT_EQ(changes, 1) << "told only when it changes";
}

TEST_F(WeatherManagerTest, TheStoredOptionAndAForcedHourDecide) {
    ClockToHour(12.0f);
    W& weather = MakeManager();
    engine::Settings::Main().SetString(W::DarkModeOptionKey, "AlwaysDark");
    weather.UpdateTimeOfDay();
    EXPECT_EQ(sy::DayNight::Current(), TimeOfDay::NIGHT);
    engine::Settings::Main().SetString(W::DarkModeOptionKey, "AlwaysLight");
    W::OverrideTimeOfDay = W::MIDNIGHT;  // a night round forces midnight whatever the option
    weather.UpdateTimeOfDay();
    EXPECT_EQ(sy::DayNight::Current(), TimeOfDay::NIGHT);
    W::OverrideTimeOfDay = -1.0f;
    weather.UpdateTimeOfDay();
    EXPECT_EQ(sy::DayNight::Current(), TimeOfDay::DAY);
}

}  // namespace
