// A window of one round state: it fades in on its state's entry and changes the round to its next state
// once it has hidden; the post-game background raises its event once per tap.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "round_screens_fixture.h"
#include "roundscreens/postgame/game_canvas_background.h"
#include "roundscreens/postgame/game_state_canvas.h"

namespace {

using namespace roundscreens_test;

// Takes one window through its states: the round entering showForState fades it in, closing it
// starts a hide, and only the end of that hide changes the round to nextState. A show that arrives
// during the hide cancels both the hide and the state change. The last test needs no such window;
// it taps the background of the complete screens.
class GameStateCanvasTest : public RoundScreensTest {
  protected:
    sy::GameStateCanvas& MakeWindow(bool withClose) {
        engine::GameObject& go = engine::GameObject::Create("Window");
        // Kept inactive until its states and its optional close button are set, so the window is
        // first enabled with all of them in place.
        go.SetActive(false);
        auto& window = go.AddComponent<sy::GameStateCanvas>();
        window.showForState = GameState::PostGameCompletedStarLevel;
        window.nextState = GameState::ScoreScreen;
        if (withClose) {
            engine::GameObject& b = engine::GameObject::Create("Close", &go.transform());
            window.closeButton = &b.AddComponent<engine::ui::Button>();
        }
        go.SetActive(true);
        window.StartHidden();
        return window;
    }
};

TEST_F(GameStateCanvasTest, ShowsOnItsStateAndHandsOnOnceHidden) {
    sy::GameStateCanvas& window = MakeWindow(true);
    BeginInGame();
    gsm->ChangeState(GameState::PostGameCompletedStarLevel);
    Frame();
    EXPECT_TRUE(window.IsShowing());
    // Lets the fade-in finish before the click, so that what follows is a hide from the fully
    // shown window.
    Seconds(0.6);
    window.closeButton->onClick.Invoke();
    Seconds(0.4);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_EQ(gsm->CurrentState(), GameState::ScoreScreen);
}

TEST_F(GameStateCanvasTest, AShowDuringTheHideStopsItAndTheStateStays) {
    sy::GameStateCanvas& window = MakeWindow(false);
    BeginInGame();
    gsm->ChangeState(GameState::PostGameCompletedStarLevel);
    Seconds(0.6);
    window.CloseWindow();
    Frame(2);
    // Comes two frames into the hide. Were the hide left running, the 0.6 s below would be enough
    // for it to end and move the round to ScoreScreen.
    window.HandleEnterState();
    Seconds(0.6);
    EXPECT_TRUE(window.IsShowing());
    EXPECT_EQ(gsm->CurrentState(), GameState::PostGameCompletedStarLevel);
}

TEST_F(GameStateCanvasTest, EachTapOnTheBackgroundIsOneEvent) {
    WithScreens();
    BeginInGame();
    int taps = 0;
    auto sub = sy::GameCanvasBackground::OnGameCanvasBackgroundClicked.Subscribe([&] { ++taps; });
    // Two clicks with no frame between them, which must still arrive as two events.
    screens->background->onClick.Invoke();
    screens->background->onClick.Invoke();
    EXPECT_EQ(taps, 2);
}

}  // namespace
