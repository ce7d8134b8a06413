#pragma once
// BoostEvents: what the round's boosts raise (a boost asset while it runs in the round, the trains it boosts,
// the boost manager), one set per round on the round's context.
#include "engine/event/event.h"

namespace sy {

class Boost_AddComponentToAllTrains;
class IngameBoost;
class Train;

struct BoostEvents {
    engine::Event<IngameBoost&> OnBoostActivated;
    engine::Event<IngameBoost&> OnBoostDeactivated;
    /// A running boost was given to a train (at its start, or to a train spawned while it runs).
    engine::Event<Train&, Boost_AddComponentToAllTrains&> OnTrainBoosted;
    engine::Event<Train&, Boost_AddComponentToAllTrains&> OnTrainEndedBoost;
    engine::Event<Train&, Boost_AddComponentToAllTrains&> OnTrainSpawnedWithBoostActive;
    /// The last boosted train has left (or its boost ended).
    engine::Event<> OnAllBoostedTrainsExited;
};

}  // namespace sy
