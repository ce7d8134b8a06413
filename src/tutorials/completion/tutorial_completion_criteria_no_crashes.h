#pragma once
// TutorialCompletionCriteriaNoCrashes: the round after the tutorial must complete without a train crash.
#include "engine/event/event.h"
#include "tutorials/completion/tutorial_completion_criteria.h"

namespace sy {

class TutorialCompletionCriteriaNoCrashes : public TutorialCompletionCriteria {
  protected:
    void StartCheckingForCriteria() override;
    void StopCheckingForCriteria() override;

  private:
    engine::SubscriptionSet watching_;
};

}  // namespace sy
