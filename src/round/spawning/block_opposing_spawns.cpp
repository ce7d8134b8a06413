/*
 * Turns each spawn into a block on the train's target exit and remembers it in a tracker until the
 * train finishes exiting or is destroyed. Both endings go through RemoveTrackers, so whichever
 * comes second finds no tracker and does nothing.
 */
#include "round/spawning/block_opposing_spawns.h"

#include <algorithm>

#include "track/gates/track_gate.h"
#include "trains/train.h"
#include "trains/train_events.h"

namespace sy {

BlockOpposingSpawns::BlockOpposingSpawns(TrainEvents& trains) {
    events_ += trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleTrainSpawned(t); });
    events_ += trains.OnTrainFinishedExiting.Subscribe([this](Train& t) { RemoveTrackers(t.id()); });
}

void BlockOpposingSpawns::Cleanup() {
    events_.Clear();
    trainEvents_.clear();
    trackers_.clear();
}

void BlockOpposingSpawns::HandleTrainSpawned(Train& train) {
    TrackGate* entrance = train.GetEntranceGate();
    TrackGate* exit = train.GetBestTargetExit();
    const TrackGateRef exitRef(exit);
    // Only a block whose exit can be found again is placed: it is lifted through the handle.
    if (entrance && exitRef.IsSet() && entrance->allowExit && exit->allowEntrances) {
        exit->BlockDestination(entrance->destination);
        // The tracker keeps its own clone of the destination, so the block can be lifted without
        // going back to the entrance.
        trackers_.push_back({train.id(), exitRef, entrance->destination.Clone()});
    }
    const engine::ObjectId id = train.id();
    // Spent subscriptions are dropped at each spawn, so the list does not grow with every train of
    // the round.
    std::erase_if(trainEvents_, [](const engine::Subscription& s) { return !s.IsActive(); });
    trainEvents_.push_back(
        train.OnTrainDestroyed().Subscribe([this, id](ITrainHost&) { RemoveTrackers(id); }));
}

void BlockOpposingSpawns::RemoveTrackers(engine::ObjectId train) {
    for (auto it = trackers_.begin(); it != trackers_.end();) {
        if (it->train == train) {
            // An exit whose track has gone keeps no block to lift.
            if (TrackGate* exit = it->exit.Get()) exit->UnblockDestination(it->blocked);
            it = trackers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sy
