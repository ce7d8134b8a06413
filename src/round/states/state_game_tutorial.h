#pragma once
// StateGameTutorial: the runner of the two tutorial states. As the tutorial runner starts a step it puts
// the round into Game_Tutorial (the round plays on beneath the step) or Game_Tutorial_Paused (the round is
// held), sets the step's input, pace and spawning, and pops the tutorial state when the tutorial finishes.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "round/assembly/round_tutorials.h"

namespace sy {

class StateGameTutorial : public engine::Behaviour {
  public:
    /// The running step lets the round play.
    static inline bool IsCurrentlyPlaying = false;
    /// The tutorial the runner started last and has not finished; empty for none.
    static inline std::string TutorialInProgress;

    /// Game_Tutorial or Game_Tutorial_Paused is on the state stack.
    static bool IsTutorialRunning();
    static bool IsTutorialActive() { return !TutorialInProgress.empty(); }

    StateGameTutorial() = default;
    // A copy (a scene template instantiated) has its settings but none of the original's subscriptions.
    StateGameTutorial(const StateGameTutorial& other)
        : engine::Behaviour(other), enableInputOnFocused(other.enableInputOnFocused) {}

    /// The running step allows game input.
    bool enableInputOnFocused = false;

    void Start() override;
    void OnDestroy() override;

    void UpdateFocus();
    void HandleTutorialStarted(const std::string& tutorial);
    void HandleStepStarted(const std::string& tutorial, const TutorialStep& step);
    void HandleStepFinished(const std::string& tutorial, const TutorialStep& step);
    void HandleTutorialFinished(const std::string& tutorial);

  private:
    engine::SubscriptionSet tutorialEvents_;
};

}  // namespace sy
