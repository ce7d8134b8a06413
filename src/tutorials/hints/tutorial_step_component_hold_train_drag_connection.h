#pragma once
// TutorialStepComponentHoldTrainDragConnection: during its round step, the tutorial lays a connection for
// the player: the hint hand comes down on the train nearest `findTrainNear`, the tutorial holds the train,
// then the hand drags toward the train's best exit while the train's pending connection follows it, and
// the connection is laid. The train stays held until the step ends when `trainIsStaticUntilStepEnded`.
// Authored ("type": "TutorialStepComponentHoldTrainDragConnection"): findTrainNear ([x, y, z]),
// delayBeforeShowing (2), delayAfterHandAppearsToBeginTrainHold (1), delayAfterHoldingToDragConnection (3),
// delayToCreateConnectionAfterDragging (2), dragDistanceFromExit (90), trainIsStaticUntilStepEnded (true),
// handPositionOffset ([x, y, z]).
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/hints/hint_step_delay.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialStepComponentHoldTrainDragConnection : public TutorialStepComponent {
  public:
    engine::Vector3 findTrainNear{0.0f};
    float delayBeforeShowing = 2.0f;
    float delayAfterHandAppearsToBeginTrainHold = 1.0f;
    float delayAfterHoldingToDragConnection = 3.0f;
    float delayToCreateConnectionAfterDragging = 2.0f;
    float dragDistanceFromExit = 90.0f;
    bool trainIsStaticUntilStepEnded = true;
    engine::Vector3 handPositionOffset{0.0f};

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

    HandyHint* handyHint() const;
    Train* holdingTrain() const;

  private:
    void ShowHint();
    void Drag();
    void CreateConnection();

    TutorialStepContext context_;
    engine::Ref<HandyHint> handyHint_;
    engine::Ref<Train> holdingTrain_;
    HintStepDelay delayCoroutine_;
    /// Not cancelled with the step: when it comes, it finds no hand and does nothing.
    HintStepDelay connectionCall_;
};

}  // namespace sy
