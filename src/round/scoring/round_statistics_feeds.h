#pragma once
// RoundStatisticsFeeds: hands the trains' happenings to the round's scoreboard and score. Trains know
// nothing of either, so this relays their events: a train counted at its exit or crashed, each carriage
// counted (locomotive or not), each collision, the end of the round, and each new train once its cargo is
// loaded, which the statistics count with the cargo on it. One per round, beside the statistics.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "round/scoring/level_stats.h"

namespace sy {

class Train;

/// A spawned train as the statistics read it: its destination and its cargo, carriage by carriage.
class SpawnedTrainStats : public ILevelStatsTrain {
  public:
    explicit SpawnedTrainStats(const Train& train) : train_(train) {}
    const Destination& destination() const override;
    std::vector<Cargo> CargoOnCarriages() const override;

  private:
    const Train& train_;
};

class RoundStatisticsFeeds : public engine::Behaviour {
  public:
    RoundStatisticsFeeds() = default;
    RoundStatisticsFeeds(const RoundStatisticsFeeds& other) : engine::Behaviour(other) {}

    /// The round's statistics (from the context beside this on the round's root) count the new train; the
    /// cargo manager has loaded it by then.
    void CountSpawnedTrain(const Train& train);

  protected:
    /// After the cargo manager's start on the same object, so that a new train is loaded before it is
    /// counted.
    void Start() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
