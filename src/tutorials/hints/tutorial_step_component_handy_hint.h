#pragma once
// TutorialStepComponentHandyHint: during its round step, the hint hand shows the player how to drag the
// train nearest `findTrainNear` toward its exit, again and again until the player lays a connection; a
// touch on the train layer that no train took brings the hint back at once.
// Authored ("type": "TutorialStepComponentHandyHint"): distanceFromExit (90), firstDelay (3),
// delayAfterTapToRepeat (0.2), repeatDelay (2), findTrainNear ([x, y, z]).
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class HandyHint;

class TutorialStepComponentHandyHint : public TutorialStepComponent {
  public:
    float distanceFromExit = 90.0f;
    float firstDelay = 3.0f;
    float delayAfterTapToRepeat = 0.2f;
    float repeatDelay = 2.0f;
    bool playAgainImmediatelyOnHintFinish = false;
    engine::Vector3 findTrainNear{0.0f};

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

    HandyHint* handyHint() const { return handyHint_.Get(); }

  private:
    void DoHint();
    void HintAfter(float seconds);
    void CancelPending();
    void HandleConnectionLaid();
    void HandleUnhandledTouch();
    void HandleHintFinished();

    TutorialStepContext context_;
    engine::Ref<HandyHint> handyHint_;
    engine::RoutineHandle hintCorountine_;
    engine::SubscriptionSet events_;
    engine::Subscription handFinished_;
};

}  // namespace sy
