#pragma once
// The round's pause user interface. PauseButton pauses the round (never while a tutorial is queued) and
// hides itself in its hidden states; PauseView shows its canvas group while Pause is on the stack; the
// resume button pops Pause, the restart button loads the round anew and the quit button goes back to the
// world map (the round's results take both as a quit from the pause).
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

namespace sy {

class RoundContext;

class PauseButton : public engine::Behaviour {
  public:
    /// The round it pauses; the round's screens hand it over when they make the button. Without one no
    /// queued tutorial holds the pause back.
    void SetRound(RoundContext& round);

    bool hideDuringTutorials = true;
    std::vector<engine::Ref<engine::ui::Graphic>> graphicsToHide;
    std::vector<GameStateManager::GameState> hiddenStates;
    bool graphicsShouldBeVisible = true;

    void OnClicked();
    static void SetGraphicsVisible(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics,
                                   bool visible);
    engine::ui::Button* button() const { return button_.Get(); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Ref<RoundContext> round_;
    engine::Ref<engine::ui::Button> button_;
    engine::Subscription clicked_;
    engine::Subscription changed_;
};

class PauseView : public engine::Behaviour {
  public:
    engine::Event<> PauseEnter;
    engine::Event<> PauseExit;

    void OnPauseEnter();
    void OnPauseExit();
    bool IsShown() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Hide();
    engine::Ref<engine::ui::CanvasGroup> canvas_;
};

/// A button on its own object that runs one action of the pause screen.
class PauseScreenButton : public engine::Behaviour {
  protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnClicked() = 0;

  private:
    engine::Subscription clicked_;
};

class ResumeFromPauseButton : public PauseScreenButton {
  public:
    void OnClicked() override;
};

class RestartFromPauseButton : public PauseScreenButton {
  public:
    void OnClicked() override;
};

}  // namespace sy
