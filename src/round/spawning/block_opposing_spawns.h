#pragma once
// BlockOpposingSpawns: while a train that came in through a two-way gate is on its way to another gate,
// that other gate hands out no train bound for the gate the train came from, so two trains are not sent
// head-on along the same route. Lifted when the train has left or is destroyed.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/object_id.h"
#include "track/destinations/destination.h"
#include "track/gates/track_gate_ref.h"

namespace sy {

class Train;
struct TrainEvents;

class BlockOpposingSpawns {
  public:
    struct TrainGateTracker {
        engine::ObjectId train;
        TrackGateRef exit;
        Destination blocked{""};  // the entrance's destination, barred at the exit
    };

    /// Watches the trains of one round.
    explicit BlockOpposingSpawns(TrainEvents& trains);
    ~BlockOpposingSpawns() { Cleanup(); }
    BlockOpposingSpawns(const BlockOpposingSpawns&) = delete;
    BlockOpposingSpawns& operator=(const BlockOpposingSpawns&) = delete;

    /// Leaves the train events and forgets every tracker without unblocking.
    void Cleanup();

    const std::vector<TrainGateTracker>& trackers() const { return trackers_; }

  private:
    void HandleTrainSpawned(Train& train);
    void RemoveTrackers(engine::ObjectId train);

    std::vector<TrainGateTracker> trackers_;
    engine::SubscriptionSet events_;
    std::vector<engine::Subscription> trainEvents_;
};

}  // namespace sy
