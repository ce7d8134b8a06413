#pragma once
// LevelStatsFeeds: the happenings of a round that its statistics count, raised by their owners (trains'
// relays, cargo, stars, pickups, the level's end) alongside their own events. One set per round, owned by
// the round's context, so two rounds never count each other's trains.
#include "engine/event/event.h"
#include "round/cargo/cargo.h"
#include "round/states/end_game_reason.h"
#include "track/destinations/destination.h"

namespace sy {

struct LevelStatsFeeds {
    /// A train was counted at its exit (true: the right exit).
    engine::Event<bool> OnTrainScoreCounted;
    engine::Event<> OnTrainCrashed;
    engine::Event<const Cargo&, const Destination&> OnCargoSuccessfullyDelivered;
    engine::Event<const Cargo&, const Destination&> OnCargoMissDelivered;
    engine::Event<> OnStarAttachedToTrain;
    engine::Event<> OnStarCollected;
    engine::Event<> OnStarDroppedFromTrain;
    /// A train took a pickup; the currency it was worth (by its kind), null when it was worth none.
    engine::Event<const CurrencyAmount*> OnPickedUpToken;
    engine::Event<EndGameReason> OnLevelEnded;
};

}  // namespace sy
