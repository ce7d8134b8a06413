// The stars screen after a round with every star: the stars spread out, fly together and the screen ends;
// a tap early in the fly-together hurries it to a quick finish, a tap later only ends the wait, and with no
// tap the screen waits its longest idle time. More stars than places refill the bag of places.
#include <gtest/gtest.h>

#include <algorithm>

#include "round/assembly/round_context.h"
#include "round/level/level_data.h"
#include "round_screens_fixture.h"
#include "roundscreens/postgame/game_canvas_background.h"
#include "roundscreens/postgame/game_state_canvas.h"
#include "roundscreens/postgame/post_game_completed_star_level_state.h"
#include "roundscreens/postgame/post_game_stars_screen.h"

namespace stars_screen_test {

using namespace roundscreens_test;

class StarsScreenTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        // The screens of this round, whose star state reads its statistics and ends on its stack.
        sy::RoundContext::On(*round).SetStates(*gsm);
        sy::GameSalvageCargoWindow::Services services;
        services.stats = stats;
        screens = &sy::RoundScreens::Create(round->transform(), services);
        BeginInGame();
        stars = screens->starsScreen.Get();
        ASSERT_TRUE(stars);
        // Fixed times, so the frame clock knows when each phase ends.
        stars->spreadOutDelay = {0.0f, 0.0f};
        stars->spreadOutDuration = {0.5f, 0.5f};
        stars->collectDelay = {0.0f, 0.0f};
        stars->collectDuration = {1.0f, 1.0f};
    }
    static void Tap() { sy::GameCanvasBackground::OnGameCanvasBackgroundClicked.Invoke(); }
    /// Seconds until the screen stops running (at most `limit`).
    double RunTime(double limit) {
        double t = 0.0;
        while (stars->running() && t < limit) {
            Frame();
            t += FRAME;
        }
        return t;
    }

    sy::PostGameStarsScreen* stars = nullptr;
};

TEST_F(StarsScreenTest, WithoutATapTheScreenWaitsItsIdleTimeThenFinishes) {
    stars->DoCollectStars(20);
    Frame(2);
    EXPECT_EQ(stars->starsMade(), 20) << "more stars than the 16 places: the bag refills";
    EXPECT_TRUE(stars->screenObject->activeSelf());
    const double t = RunTime(30.0);
    // spread 0.5 + fly 1 + idle 10 + finish 2
    EXPECT_NEAR(t, 13.5, 0.2);
    EXPECT_FALSE(stars->skipped());
    EXPECT_FALSE(stars->screenObject->activeSelf());
    EXPECT_EQ(stars->starsMade(), 0) << "the stars are gone";
}

TEST_F(StarsScreenTest, ATapEarlyInTheFlyTogetherHurriesItToTheQuickFinish) {
    stars->DoCollectStars(5);
    Seconds(0.7);  // into the fly-together
    Tap();
    const double t = RunTime(30.0);
    EXPECT_TRUE(stars->skipped());
    // 0.7 + the rest of the fly at ten times + 1.5 quick finish + 2
    EXPECT_LT(t, 4.0);
}

TEST_F(StarsScreenTest, ATapDuringTheSpreadIsForgottenAndALaterTapEndsTheWait) {
    stars->DoCollectStars(5);
    Seconds(0.2);
    Tap();         // during the spread
    Seconds(3.0);  // the stars have arrived, past the hurry window
    EXPECT_TRUE(stars->running());
    Tap();
    const double t = RunTime(30.0);
    EXPECT_FALSE(stars->skipped());
    EXPECT_NEAR(t, 2.0, 0.2) << "only the finish delay is left";
}

TEST_F(StarsScreenTest, TheStatesWindowShowsTheStarsAndHandsTheRoundOnOnceFadedOut) {
    // A leaderboard level whose every star came home.
    sy::LevelData level;
    level.leaderboard = 3;
    round_test::FakeLevelController controller;
    controller.level = &level;
    sy::RoundContext::On(*round).SetLevel(&controller);
    stats->starsSpawnedInLevel = stats->starsCollected = 4;
    sy::GameStateCanvas* window = stars->window.Get();
    ASSERT_TRUE(window);
    EXPECT_FALSE(stars->screenObject->activeSelf());
    gsm->ChangeState(GameState::PostGameCompletedStarLevel);
    Frame(2);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_TRUE(stars->running());
    Tap();  // ends the idle wait once the stars have arrived
    Seconds(2.0);
    Tap();
    EXPECT_TRUE(RunUntil(GameState::ScoreScreen, 6.0));
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(stars->screenObject->activeSelf());
    EXPECT_EQ(std::count(walked.begin(), walked.end(), GameState::ScoreScreen), 1);
}

}  // namespace stars_screen_test

namespace stars_screen_test {

// The screens find the round's state stack on its root when the round's context has none yet; with no
// stack at all they are still made, and say why the stars screen cannot move the round on.
class StarsScreenStackTest : public RoundScreensTest {};

TEST_F(StarsScreenStackTest, AContextWithoutAStackLeavesTheStarStateOnTheRootsStack) {
    ASSERT_EQ(sy::RoundContext::On(*round).states(), nullptr);
    engine::LogCapture log;
    screens = &sy::RoundScreens::Create(round->transform());
    EXPECT_FALSE(log.Contains("has no state manager"));
    BeginInGame();
    gsm->ChangeState(GameState::PostGameCompletedStarLevel);
    Frame(3);
    EXPECT_FALSE(gsm->IsTopState(GameState::PostGameCompletedStarLevel))
        << "a round without all its stars moves on through the root's stack";
}

TEST_F(StarsScreenStackTest, ARoundWithoutAnyStackGetsItsScreensAndALoggedError) {
    engine::GameObject& bare = engine::GameObject::Create("BareRound");
    engine::LogCapture log;
    sy::RoundScreens& made = sy::RoundScreens::Create(bare.transform());
    EXPECT_TRUE(log.Contains("the round has no state manager"));
    EXPECT_TRUE(made.starsScreen.Get());
    Frame(2);
    if (sy::PostGameCompletedStarLevelState* state = made.starLevelState.Get()) state->FinishState();
}

}  // namespace stars_screen_test
