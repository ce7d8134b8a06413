#pragma once
// TutorialStepComponentHoldTrain: during its round step, the hint hand comes down on the train nearest
// `findTrainNear` and the tutorial holds that train for the player, as a finger would, until the step ends
// and the hand lifts off.
// Authored ("type": "TutorialStepComponentHoldTrain"): findTrainNear ([x, y, z]), delayBeforeShowing (2),
// delayAfterHandAppearsToBeginTrainHold (1), handPositionOffset ([x, y, z]).
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/hints/hint_step_delay.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialStepComponentHoldTrain : public TutorialStepComponent {
  public:
    engine::Vector3 findTrainNear{0.0f};
    float delayBeforeShowing = 2.0f;
    float delayAfterHandAppearsToBeginTrainHold = 1.0f;
    engine::Vector3 handPositionOffset{0.0f};

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

    HandyHint* handyHint() const;
    Train* holdingTrain() const;

  private:
    void ShowHint();

    TutorialStepContext context_;
    engine::Ref<HandyHint> handyHint_;
    engine::Ref<Train> holdingTrain_;
    HintStepDelay delayCoroutine_;
};

}  // namespace sy
