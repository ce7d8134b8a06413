#pragma once
// TutorialWindowInGame: the round's tutorial window. It listens to the tutorial queue from the round's first
// PreGame, takes a queued tutorial as soon as it is told of one and plays it with its runner, fed by the
// update of the round's two tutorial states; it fades in when a tutorial starts and out when it ends, and a
// tap on it goes to the runner. The runner's steps reach the round through the round's tutorial link.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"
#include "tutorials/runner/tutorial_runner.h"
#include "tutorials/windows/tutorial_round_adapter.h"
#include "ui/windows/ui_window_canvas.h"

namespace engine {
class GameObject;
}

namespace sy {

class LevelController;
class RoundTutorials;

class TutorialWindowInGame : public UIWindowCanvas,
                             public ITutorialHost,
                             public engine::ui::IPointerClickHandler {
  public:
    static bool DoQuickClicking() { return false; }
    /// The window's dimming while it holds the round.
    static constexpr float DIM_ALPHA = 0.22f;

    TutorialRunner tutorialRunner;
    std::vector<engine::Ref<engine::GameObject>> disableWhenHidden;

    /// What the window plays for: the game's tutorial link (its runner events and the round's step
    /// events), the round's level controller and the counters a tutorial may take back.
    void Bind(RoundTutorials& tutorials, TutorialRunnerEvents& events, LevelController* level,
              TutorialRoundAdapter::Results results = {});

    // ITutorialHost.
    void ShowTutorialWindow() override { FadeIn(); }
    void HideTutorialWindow() override { FadeOut(); }
    void SetWindowInputEnabled(bool enabled) override;

    void OnPointerClick(engine::ui::PointerEventData& e) override;

    /// The queue told of a tutorial: take it and play it.
    void HandleTutorialQueued();
    void HandleStateUpdate();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override;

  private:
    void HandlePreGameEnter();
    void ForwardStepEvent(TutorialData& tutorial, int sequence, int step, bool started);

    RoundTutorials* roundTutorials_ = nullptr;
    TutorialRunnerEvents* runnerEvents_ = nullptr;
    std::unique_ptr<ITutorialRound> round_;
    engine::Ref<LevelController> level_;
    engine::SubscriptionSet runnerSubscriptions_;
    engine::Subscription queueSubscription_;
    bool stateSubscribed_ = false;
};

}  // namespace sy
