#pragma once
// TutorialCompletionCriteriaDeliverXTrains: the round after the tutorial must deliver a number of trains
// by the player's own connections (trains under a boost do not count) before the level completes.
#include <cstdint>

#include "engine/event/event.h"
#include "tutorials/completion/tutorial_completion_criteria.h"

namespace sy {

class TutorialCompletionCriteriaDeliverXTrains : public TutorialCompletionCriteria {
  public:
    std::int32_t trainsToDeliver = 0;
    std::int32_t trainsDelivered = 0;  // run-time

    void Read(const engine::FieldReader& r) override;

  protected:
    void StartCheckingForCriteria() override;
    void StopCheckingForCriteria() override;

  private:
    engine::SubscriptionSet watching_;
};

}  // namespace sy
