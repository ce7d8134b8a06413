/*
 * Passes train and level events on to the round's feeds, where the statistics and the score pick
 * them up. A spawned train takes another path: it is wrapped in a short-lived view and given
 * straight to LevelStats. Handlers look up their target at each event, so they do nothing once the
 * round is gone.
 */
#include "round/scoring/round_statistics_feeds.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/train_cargo.h"
#include "round/level/round_level.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundStatisticsFeeds);

const Destination& SpawnedTrainStats::destination() const {
    return train_.destination();
}

// The list is flat, without carriage boundaries: carriages with two and one pieces give three
// entries. Empty carriages add nothing, and a kind appears once per piece.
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
    // The view only refers to the train and ends with this call, so the statistics must not keep
    // it.
    if (LevelStats* stats = round ? round->levelStats() : nullptr)
        stats->HandleOnTrainSpawned(SpawnedTrainStats(train));
}

void RoundStatisticsFeeds::Start() {
    // Subscribed ahead of the context check, since CountSpawnedTrain makes its own check for each
    // train.
    subscriptions_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { CountSpawnedTrain(t); });
    const engine::Ref<RoundContext> round = RoundContext::Beside(*this);
    if (!round.Get()) return;
    TrainsRound& trains = TrainsRound::Of(*this);
    subscriptions_ += trains.trains.OnTrainScoreCounted.Subscribe([round](Train&, bool success) {
        if (RoundContext* r = round.Get()) r->statsFeeds().OnTrainScoreCounted.Invoke(success);
    });
    subscriptions_ += trains.trains.OnTrainCrashed.Subscribe([round](Train&, const TrainCollisionData&) {
        if (RoundContext* r = round.Get()) r->statsFeeds().OnTrainCrashed.Invoke();
    });
    subscriptions_ += trains.parts.OnCarriageScoreCounted.Subscribe([round](Carriage& c, bool success) {
        if (RoundContext* r = round.Get())
            r->scoringFeeds().OnCarriageScoreCounted.Invoke(c.IsLocomotive(), success);
    });
    subscriptions_ += trains.crashes.OnTrainCollision.Subscribe([round](const TrainCollisionData&) {
        if (RoundContext* r = round.Get()) r->scoringFeeds().OnTrainCollision.Invoke();
    });
    // The level is looked up once, so a controller set after this start is not followed.
    if (RoundLevelController* level = round.Get()->level())
        subscriptions_ += level->OnLevelEnded.Subscribe([round](EndGameReason reason) {
            if (RoundContext* r = round.Get()) r->statsFeeds().OnLevelEnded.Invoke(reason);
        });
}

void RoundStatisticsFeeds::OnDestroy() {
    // The spawn handler captures this object, so it must not outlive it.
    subscriptions_.Clear();
}

}  // namespace sy
