#pragma once
// TrainCrashEvents: what the round's collisions and crash handling raise. One set per round, on the
// round's TrainsRound.
#include <vector>

#include "engine/event/event.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision_data.h"

namespace engine {
class Object;
}

namespace sy {

class Train;
class TrainCrashManager;

struct TrainCrashEvents {
    /// A crash, announced once by the collision that caused it.
    engine::Event<const TrainCollisionData&> OnTrainCollision;
    /// Crash prevention turned a round-ending crash away.
    engine::Event<> OnCrashPreventedAutomatically;
    /// The crash manager has set itself up for the round's first entry into play (whether crashes score
    /// is known from then on).
    engine::Event<TrainCrashManager&> OnCrashManagerInitialised;
    /// A crash's carriages, its cargo and the star the train carried (or null) wait to be salvaged.
    engine::Event<const std::vector<Carriage*>&, const std::vector<Carriage::CargoLoad>&, engine::Object*>
        OnNewCarriagesWaitingToBeSalvaged;
    /// A train's collision warning: a carriage of another live, entered, not exiting train came into the
    /// warning volume around its locomotive (the warned train, the other train).
    engine::Event<Train&, Train&> OnCollisionImminent;
    /// The crash-scoring multiplier is now this.
    engine::Event<int> OnMultiplierChanged;
};

}  // namespace sy
