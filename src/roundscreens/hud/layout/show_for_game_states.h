#pragma once
// ShowForGameStates: a window that fades in while the round's top state is one of its states and out
// otherwise. HideInGameState: an object that is shown unless one of its states is anywhere on the stack.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

class ShowForGameStates : public UIWindowCanvas {
  public:
    std::vector<GameStateManager::GameState> showInStates;

  protected:
    void Start() override;
    void OnDestroy() override;
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}

  private:
    engine::Subscription changed_;
};

class HideInGameState : public engine::Behaviour {
  public:
    std::vector<GameStateManager::GameState> statesToHide;
    engine::Ref<engine::GameObject> objToHide;

    bool CanShow() const;
    void CheckToShow();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Subscription changed_;
};

}  // namespace sy
