/*
 * Drives a level timer through a simulated round and checks how long the day lasts, when the time
 * bar fills and when the round then ends. The fixture gives the round context a fake level and
 * adds the timer to the same object. A test sets the fake's city, level data and train count,
 * enters Game through BeginInGame and lets frames pass. Results are read from the timer's getters
 * and events and from what the fake level recorded.
 */
#include "round/level/game_timer.h"
#include "round/assembly/round_context.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "round/level/level_data.h"
#include "round_doubles.h"
#include "round_test_support.h"

using namespace round_test;
using sy::GameTimer;

namespace {

// Sixty frames make a simulated second, so 30 frames give the 0.5 s of the pause test. One frame
// is about 0.017 s, which fits within the 0.02 s tolerance on event times.
constexpr double FRAME = 1.0 / 60;

class GameTimerTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Beside the round's context, as in an assembled round.
        sy::RoundContext::On(manager->gameObject()).SetLevel(&level);
        timer = &manager->gameObject().AddComponent<GameTimer>();
    }
    /// [Game]: the day starts.
    void BeginInGame() {
        Begin();
        // The day's length is settled on entering Game, so level data that should shape it has to
        // be in place before this call.
        gsm().ChangeState(GameState::Game);
        Apply();
    }
    float Now() const { return timer->levelTime(); }

    // Handed to the context by address, so it has to outlive the timer's use of it.
    FakeLevelController level;
    // Owned by its game object, not by the fixture. Null until SetUp has added the component.
    GameTimer* timer = nullptr;
};

TEST_F(GameTimerTest, WithoutLevelOverrideOrCityTheDayIsSixtySeconds) {
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 45.0f);  // until a day starts
    BeginInGame();
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 60.0f);
    EXPECT_FLOAT_EQ(timer->unextendedLevelTime(), 60.0f);
    EXPECT_FLOAT_EQ(timer->maximumLevelTime(), 60.0f);
}

TEST_F(GameTimerTest, CityDayAppliesWhenTheLevelDoesNotOverrideIt) {
    // The first number is the city's day length, the second its maximum. The maximum of 50 is
    // below the day of 75 here and is raised to it.
    FakeCity city(75.0f, 50.0f);
    sy::LevelData data;  // dayLengthOverride -1, no curve
    level.city = &city;
    level.level = &data;
    BeginInGame();
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 75.0f);
    // The maximum is never below the day.
    EXPECT_FLOAT_EQ(timer->maximumLevelTime(), 75.0f);
}

TEST_F(GameTimerTest, LevelOverrideFillsTheBarAndExtensionsStopAtTheCityMaximum) {
    FakeCity city(60.0f, 120.0f);
    sy::LevelData data;
    // Replaces the city's day of 60 but not its maximum of 120, which leaves 30 s for extensions.
    data.dayLengthOverride = 90.0f;
    level.city = &city;
    level.level = &data;
    BeginInGame();
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 90.0f);
    EXPECT_FLOAT_EQ(timer->maximumLevelTime(), 120.0f);

    timer->AddAdditionalLevelTime(20.0f);
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 110.0f);
    EXPECT_FALSE(timer->hasAchievedMaxLevelTime());
    // 110 + 20 would be 130, so just 10 of these 20 s are granted.
    timer->AddAdditionalLevelTime(20.0f);
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 120.0f);
    EXPECT_TRUE(timer->hasAchievedMaxLevelTime());
    EXPECT_FLOAT_EQ(timer->unextendedLevelTime(), 90.0f);
}

TEST_F(GameTimerTest, LastThreeSecondsAndTheFullBarComeOnTime) {
    BeginInGame();
    std::vector<std::pair<int, float>> seconds;
    std::vector<std::pair<bool, float>> full;
    auto a = timer->OnLastThreeSeconds.Subscribe([&](int s) { seconds.emplace_back(s, Now()); });
    auto b = timer->OnTimeBarFull.Subscribe([&](bool m) { full.emplace_back(m, Now()); });
    level.trainsLeft = 1;  // the round waits for its last train
    eng().RunSeconds(61.0, FRAME);

    ASSERT_EQ(seconds.size(), 3u);
    const int expected[] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seconds[i].first, expected[i]);
        // The call with s seconds left comes at 60 - s: 3 at 57 s, 2 at 58 s and 1 at 59 s. The
        // end itself makes no call with 0.
        EXPECT_NEAR(seconds[i].second, 57.0f + static_cast<float>(i), 0.02f);
    }
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full[0].first);
    EXPECT_NEAR(full[0].second, 60.0f, 0.02f);
    EXPECT_TRUE(timer->dayOver());
    EXPECT_TRUE(level.reasons.empty());
    EXPECT_GT(level.boosts, 0);  // the last train is hurried each frame
}

TEST_F(GameTimerTest, RoundEndsByTimeOnceTheDayIsOverAndTheLastTrainHasLeft) {
    BeginInGame();
    level.trainsLeft = 1;
    // Half a second past the end of the day, so the empty reasons below are due to the waiting
    // train and not to time left over.
    eng().RunSeconds(60.5, FRAME);
    ASSERT_TRUE(timer->dayOver());
    EXPECT_TRUE(level.reasons.empty());
    level.trainsLeft = 0;
    Apply();
    EXPECT_EQ(level.reasons, (std::vector<sy::EndGameReason>{sy::EndGameReason::TIME_UP}));
    EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::CargoCountScreen}));
}

TEST_F(GameTimerTest, TheFullBarIsLookedAtByTheTrainsOnlyFromTheNextFrame) {
    BeginInGame();
    timer->DebugEndTimer();
    Apply();
    EXPECT_TRUE(timer->dayOver());
    EXPECT_TRUE(level.reasons.empty());
    Apply();
    EXPECT_EQ(level.reasons.size(), 1u);
}

TEST_F(GameTimerTest, ExtensionAfterTheFullBarReopensTheDayAndAClampedOneFillsItAgain) {
    FakeCity city(10.0f, 12.0f);
    level.city = &city;
    level.trainsLeft = 1;
    BeginInGame();
    int fills = 0;
    auto sub = timer->OnTimeBarFull.Subscribe([&](bool) { ++fills; });
    eng().RunSeconds(10.1, FRAME);
    ASSERT_EQ(fills, 1);
    timer->AddAdditionalLevelTime(5.0f);  // clamped to 12
    EXPECT_FALSE(timer->dayOver());
    EXPECT_FLOAT_EQ(timer->levelEndTime(), 12.0f);
    // The clock stands near 10.1 s, so two more seconds take it past the new end at 12 and fill
    // the bar a second time.
    eng().RunSeconds(2.0, FRAME);
    EXPECT_EQ(fills, 2);
    timer->AddAdditionalLevelTime(5.0f);  // the maximum was reached already
    Apply();
    // An extension that adds nothing still leads to another fill, so listeners of OnTimeBarFull
    // have to cope with repeated calls within one day.
    EXPECT_EQ(fills, 3);
}

TEST_F(GameTimerTest, PauseAndTutorialStatesFreezeTheDay) {
    BeginInGame();
    eng().RunFrames(30, FRAME);
    const float before = Now();
    EXPECT_NEAR(before, 0.5f, 0.001f);
    for (GameState over : {GameState::Pause, GameState::Game_Tutorial, GameState::WaitForCrash}) {
        gsm().PushState(over);
        Apply();
        // Read after the new state has been applied, because the step that applies it may still
        // move the clock. Each state is therefore compared with its own reading and not with the
        // first one.
        const float frozen = Now();
        eng().RunFrames(30, FRAME);
        EXPECT_FLOAT_EQ(Now(), frozen) << sy::GameStateManager::Name(over);
        gsm().PopState();
        Apply();
    }
    // A return to Game by a pop does not start a new day.
    EXPECT_GT(Now(), before);
}

TEST_F(GameTimerTest, EndlessRoundCountsTimeButNeverFillsTheBar) {
    BeginInGame();
    timer->SetAsEndlessRound();
    int fills = 0;
    auto sub = timer->OnTimeBarFull.Subscribe([&](bool) { ++fills; });
    eng().RunSeconds(61.0, FRAME);
    EXPECT_EQ(fills, 0);
    EXPECT_GT(Now(), 60.0f);
    EXPECT_FALSE(timer->dayOver());
    // The clock runs past 60 s, yet the shares stay at 0 and the time left stays at the full day.
    // An endless round cannot be told from these getters to be advancing.
    EXPECT_FLOAT_EQ(timer->levelTimePercent(), 0.0f);
    EXPECT_FLOAT_EQ(timer->levelTimePercentOfMax(), 0.0f);
    EXPECT_FLOAT_EQ(timer->levelTimeRemaining(), 60.0f);
    EXPECT_TRUE(level.reasons.empty());
}

TEST_F(GameTimerTest, ShareOfTheDayAndTimeLeft) {
    FakeCity city(40.0f, 80.0f);
    level.city = &city;
    BeginInGame();
    eng().RunSeconds(10.0, FRAME);
    // The real reading is used because 600 float steps need not add up to exactly 10. With t near
    // 10 the shares are about 10 / 40 = 0.25 of the day and 10 / 80 = 0.125 of the maximum.
    const float t = Now();
    EXPECT_FLOAT_EQ(timer->time(), t);
    EXPECT_FLOAT_EQ(timer->levelTimePercent(), t / 40.0f);
    EXPECT_FLOAT_EQ(timer->levelTimeUnextendedPercent(), t / 40.0f);
    EXPECT_FLOAT_EQ(timer->levelTimePercentOfMax(), t / 80.0f);
    EXPECT_FLOAT_EQ(timer->levelTimeRemaining(), 40.0f - t);
    // The round's clock is the timer's level time.
    EXPECT_FLOAT_EQ(sy::RoundClock::LevelTime(), t);
    // The getters follow at once, without a step in between.
    timer->DebugEndTimer();
    EXPECT_FLOAT_EQ(timer->levelTimePercent(), 1.0f);
    EXPECT_FLOAT_EQ(timer->levelTimeRemaining(), 0.0f);
}

TEST_F(GameTimerTest, DestroyedTimerIsNoLongerTheRoundClock) {
    ASSERT_EQ(sy::RoundClock::Current(), timer);
    // Destruction happens within this call, so the clock's static pointer has to be cleared by the
    // time it returns.
    engine::DestroyImmediate(&timer->gameObject());
    EXPECT_EQ(sy::RoundClock::Current(), nullptr);
}

}  // namespace
