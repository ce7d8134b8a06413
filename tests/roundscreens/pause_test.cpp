// Pausing a round from the HUD and resuming it from the pause screen.
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "round/round_doubles.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/buttons/pause_button.h"

namespace {

using namespace roundscreens_test;

// Pauses and resumes through the two buttons' onClick events, running a frame after each click
// before the state and the view are read.
TEST_F(RoundScreensTest, PauseAndResume) {
    WithScreens();
    BeginInGame();
    Frame();
    sy::PauseView& view = *screens->pauseView;
    EXPECT_FALSE(view.IsShown());
    // Counters rather than flags, so a single click that raised PauseEnter or PauseExit twice
    // would fail the checks for exactly 1.
    int entered = 0, exited = 0;
    auto e = view.PauseEnter.Subscribe([&] { ++entered; });
    auto x = view.PauseExit.Subscribe([&] { ++exited; });

    screens->pauseButton->button()->onClick.Invoke();
    Frame();
    EXPECT_EQ(gsm->CurrentState(), GameState::Pause);
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(entered, 1);

    screens->resumeButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(gsm->CurrentState(), GameState::Game);
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(exited, 1);

    // Resume with no pause on the stack does nothing.
    screens->resumeButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(gsm->CurrentState(), GameState::Game);
}

TEST_F(RoundScreensTest, PauseIsIgnoredWhileATutorialIsQueued) {
    round_test::FakeTutorials tutorials;
    tutorials.queued.push_back("FirstConnection");
    sy::RoundContext::On(*round).SetTutorials(&tutorials);
    WithScreens();
    BeginInGame();
    // OnClicked() is called directly instead of through onClick, so the refusal checked here comes
    // from the handler itself.
    screens->pauseButton->OnClicked();
    Frame();
    EXPECT_EQ(gsm->CurrentState(), GameState::Game);
}

TEST_F(RoundScreensTest, TheButtonIsOffInItsHiddenStatesUnlessToldToStay) {
    WithScreens();
    BeginInGame();
    sy::PauseButton& button = *screens->pauseButton;
    // Replaces the whole list, so the test doesn't depend on which states the button hides in by
    // default.
    button.hiddenStates = {GameState::WaitForCrash};
    gsm->PushState(GameState::WaitForCrash);
    Frame();
    EXPECT_FALSE(button.button()->interactable()) << "at once";
    Frame();
    for (const auto& g : button.graphicsToHide)
        EXPECT_FALSE(g->enabled());
    gsm->PopState();
    Frame();
    EXPECT_TRUE(button.button()->interactable());

    // WaitForCrash is still in hiddenStates, so the same push as before now differs only by this
    // flag. Despite its name, the flag also decides whether the listed states switch the button
    // off.
    button.hideDuringTutorials = false;
    gsm->PushState(GameState::WaitForCrash);
    Frame();
    EXPECT_TRUE(button.button()->interactable());
}

}  // namespace
