#pragma once
// GameStateCanvas: a window of one round state. It fades in when its state is entered and, once it has
// finished hiding, changes the round to its next state. GameCanvasBackground: the full-screen button behind
// the post-game screens; a tap on it hurries a count-up or ends a waiting screen.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine::ui {
class Button;
}

namespace sy {

class GameStateCanvas : public UIWindowCanvas {
  public:
    GameStateManager::GameState showForState = GameStateManager::GameState::ScoreScreen;
    GameStateManager::GameState nextState = GameStateManager::GameState::ScoreScreen;
    engine::Ref<engine::ui::Button> closeButton;

    void HandleEnterState() { FadeIn(); }
    void CloseWindow() { FadeOut(); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override;

  private:
    engine::Subscription closeClicked_;
    bool subscribed_ = false;
};

}  // namespace sy
