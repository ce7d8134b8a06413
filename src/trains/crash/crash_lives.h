#pragma once
// TrainCrashLives: counts the round's crashes against the crashes it allows and moves the round to
// WaitForCrash when too many have happened. Crashes during tutorials and crashes that are not game-ending
// are free. After the salvage window lets the round go on, the crashes so far are allowed.
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"

namespace sy {

struct TrainCollisionData;

class TrainCrashLives : public SingletonBehaviour<TrainCrashLives> {
  public:
    int numTrainLives = 1;
    int numberOfCrashes = 0;
    int maxCrashesThisRound = 0;

    bool HasExceededAllowedCrashes() const { return maxCrashesThisRound < numberOfCrashes; }

    void HandleGameEntered();
    void HandleTrainCollision(const TrainCollisionData& data);

    void Start() override;

  protected:
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
