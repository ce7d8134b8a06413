#pragma once
// TutorialStepComponentPlayerHoldTrain: its round step waits for the player to hold a train with a finger
// for longer than `timeTrainNeedsToBeHeld` seconds in one go; letting go starts the count again. Used with
// the exit condition STEP_COMPONENT_FINISHED.
// Authored ("type": "TutorialStepComponentPlayerHoldTrain"): timeTrainNeedsToBeHeld (1).
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialStepComponentPlayerHoldTrain : public TutorialStepComponent {
  public:
    /// Read for authored files that give it; no train is looked for near it.
    engine::Vector3 findTrainNear{0.0f};
    float timeTrainNeedsToBeHeld = 1.0f;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    bool IsFinished() const override { return timeTrainNeedsToBeHeld < timePlayerBeganHold_; }
    void Read(const engine::FieldReader& r) override;

    /// Seconds the player has held a train so far, −1 while none is held.
    float timePlayerBeganHold() const { return timePlayerBeganHold_; }

  private:
    void HandleUpdate();

    ITutorialRound* round_ = nullptr;
    float timePlayerBeganHold_ = -1.0f;
    engine::Subscription updates_;
};

}  // namespace sy
