#pragma once
// TutorialWindow: the world map's tutorial window. It follows the map's tutorial state ("MapTutorial"):
// before it shows it takes the queued tutorial (when its runner is idle) and plays it; every frame of the
// state it feeds its runner, and when the tutorial has ended it closes, popping the state. Leaving the state
// on the last step completes the tutorial; leaving it earlier keeps the runner where it is. It stays enabled
// while a tutorial is unfinished, so the runner survives being hidden. Its guide, bubble and hands are made
// in code on its own canvas. Each step its runner starts is told to the map's context it joins (the
// trader's and shop's buttons look again then).
//
// Fields (World scene): "activeState" (the tutorial state's name), the window fields of the UI kit.
#include <memory>

#include "engine/event/event.h"
#include "engine/ui/events/event_handlers.h"
#include "tutorials/runner/tutorial_runner.h"
#include "ui/windows/ui_state_window.h"

namespace sy {

class MapContext;

class TutorialWindow : public UIStateWindow, public ITutorialHost, public engine::ui::IPointerClickHandler {
  public:
    /// Queued when the edit mode opens on a layout that cuts a city off the network.
    static constexpr const char* BROKEN_NETWORK_TUTORIAL = "tutorials/Tute_BrokenNetwork";

    std::shared_ptr<TutorialData> tutorialToPlay;
    TutorialRunner tutorialRunner;
    int sequenceIndex = 0;

    void Read(const engine::FieldReader& r);

    void ShowTutorialWindow() override { FadeIn(); }
    void HideTutorialWindow() override { FadeOut(); }
    void SetWindowInputEnabled(bool enabled) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    /// Plays from now on with the game's runner state `runnerEvents` and tells `context` of each step the
    /// runner starts (the map assembly calls it as the scene has loaded).
    void JoinMap(MapContext& context, TutorialRunnerEvents& runnerEvents);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override;
    bool ProcessOKButton() override { return false; }
    bool ProcessCancelButton() override { return false; }

  private:
    void HandleStateUpdate();
    void HandleStateDisabled();

    engine::SubscriptionSet stateEvents_;
    engine::Subscription stepStartedOnMap_;
    bool built_ = false;
};

}  // namespace sy
