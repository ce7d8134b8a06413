#pragma once
// BoostManager: the round's record of the boosts running and the trains they boosted (a train once for
// each boosting it received). When the last boosted train leaves, or a boost ends with none left, it
// raises OnAllBoostedTrainsExited. It ends every boost when a tutorial step asks (RoundBoosts) and when
// it is destroyed. It also tells the spawner when a boost that fills the tracks starts and ends.
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "round/assembly/round_services.h"

namespace sy {

class Boost_AddComponentToAllTrains;
class IngameBoost;
class Train;

class BoostManager : public SingletonBehaviour<BoostManager>, public RoundBoosts {
  public:
    BoostManager() = default;
    BoostManager(const BoostManager& other) : SingletonBehaviour(other), RoundBoosts(other) {}

    // Boost assets stay loaded while they run: the loaded asset is the boost.
    std::vector<IngameBoost*> activeBoosts;
    std::vector<engine::Ref<Train>> boostedTrains;

    void ForceEndAllBoosts() override;
    void RemoveBoostFromTrain(Train& train);

    void Start() override;
    void OnDestroy() override;

  private:
    /// Raises the round's OnAllBoostedTrainsExited (BoostEvents).
    void AllBoostedTrainsExited();
    void HandleOnBoostActivated(IngameBoost& boost);
    void HandleOnBoostDeactivated(IngameBoost& boost);

    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
