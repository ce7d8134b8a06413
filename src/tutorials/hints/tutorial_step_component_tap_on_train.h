#pragma once
// TutorialStepComponentTapOnTrain: during its round step, the hint hand taps on the train nearest
// `findTrainNear`, again after each tap; a touch on the train layer that no train took brings the hint
// forward (unless `hasShownHint` is authored on).
// Authored ("type": "TutorialStepComponentTapOnTrain"): findTrainNear ([x, y, z]), delayBeforeShowing (2),
// delayBeforeRepeat (1.8), hasShownHint (false).
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/hints/hint_step_delay.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialStepComponentTapOnTrain : public TutorialStepComponent {
  public:
    engine::Vector3 findTrainNear{0.0f};
    float delayBeforeShowing = 2.0f;
    float delayBeforeRepeat = 1.8f;
    bool hasShownHint = false;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

    HandyHint* handyHint() const;

  private:
    void ShowHint();

    TutorialStepContext context_;
    engine::Ref<HandyHint> handyHint_;
    HintStepDelay delayCoroutine_;
    engine::Subscription touches_;
    engine::Subscription handFinished_;
};

}  // namespace sy
