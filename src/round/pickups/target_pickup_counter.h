#pragma once
// TargetPickupCounter: counts the tokens of every kind that appeared and were collected in the round, for
// the smash-the-targets objective, with a sound for each while sound effects are on.
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"

namespace sy {

class TargetPickupCounter : public SingletonBehaviour<TargetPickupCounter> {
  public:
    static constexpr const char* SPAWN_SOUND = "Pickup_TargetSpawn";
    static constexpr const char* PICKUP_SOUND = "Pickup_TargetPickup";

    TargetPickupCounter() = default;
    TargetPickupCounter(const TargetPickupCounter& other) : SingletonBehaviour(other) {}

    int tokensSpawned = 0;
    int tokensCollected = 0;

    int GetNumberSmashed() const { return tokensCollected; }
    /// Collected over spawned, as a whole percentage (rounded); 0 before any token appeared.
    int GetPercentSmashed0To100() const;

    void Start() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
