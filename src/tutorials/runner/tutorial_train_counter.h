#pragma once
// TutorialTrainCounter: counts, for one tutorial step, the trains that left by their own exit and those
// that left by a wrong one or crashed. It listens from its creation to its disposal.
#include "engine/event/event.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialTrainCounter {
  public:
    explicit TutorialTrainCounter(ITutorialRound& round);
    TutorialTrainCounter(const TutorialTrainCounter&) = delete;
    TutorialTrainCounter& operator=(const TutorialTrainCounter&) = delete;

    int successCount = 0;
    int failCount = 0;
    int trainCount() const { return successCount + failCount; }
    void Dispose() { events_.Clear(); }

  private:
    engine::SubscriptionSet events_;
};

}  // namespace sy
