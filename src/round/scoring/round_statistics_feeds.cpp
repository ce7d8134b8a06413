#include "round/scoring/round_statistics_feeds.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/train_cargo.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats_services.h"
#include "round/scoring/scoring_feeds.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundStatisticsFeeds);

const Destination& SpawnedTrainStats::destination() const {
    return train_.destination();
}

std::vector<Cargo> SpawnedTrainStats::CargoOnCarriages() const {
    std::vector<Cargo> kinds;
    for (const Carriage* c : train_.carriages()) {
        if (!c) continue;
        for (const TrainCargo* piece : carriage_cargo::Pieces(*c))
            kinds.push_back(piece->cargo);
    }
    return kinds;
}

void RoundStatisticsFeeds::CountSpawnedTrain(const Train& train) {
    const RoundContext* round = RoundContext::Beside(*this);
    if (LevelStats* stats = round ? round->levelStats() : nullptr)
        stats->HandleOnTrainSpawned(SpawnedTrainStats(train));
}

void RoundStatisticsFeeds::Start() {
    subscriptions_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { CountSpawnedTrain(t); });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTrainScoreCounted.Subscribe(
        [](Train&, bool success) { LevelStatsFeeds::OnTrainScoreCounted.Invoke(success); });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTrainCrashed.Subscribe(
        [](Train&, const TrainCollisionData&) { LevelStatsFeeds::OnTrainCrashed.Invoke(); });
    subscriptions_ +=
        TrainsRound::Of(*this).parts.OnCarriageScoreCounted.Subscribe([](Carriage& c, bool success) {
            ScoringFeeds::OnCarriageScoreCounted.Invoke(c.IsLocomotive(), success);
        });
    subscriptions_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [](const TrainCollisionData&) { ScoringFeeds::OnTrainCollision.Invoke(); });
    subscriptions_ += LevelController::OnLevelEnded.Subscribe(
        [](EndGameReason reason) { LevelStatsFeeds::OnLevelEnded.Invoke(reason); });
}

void RoundStatisticsFeeds::OnDestroy() {
    subscriptions_.Clear();
}

}  // namespace sy
