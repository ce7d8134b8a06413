#pragma once
// ScoringFeeds: the happenings the round's score follows, raised by their owners: a carriage counted at its
// exit (once per carriage), the star-power bar filling, and a train collision (once per collision, not per
// train). The carriage, star-power and collision code raise these alongside their own events. One set per
// round, owned by the round's context.
#include "engine/event/event.h"

namespace sy {

struct ScoringFeeds {
    /// (the carriage is its train's locomotive, it left by the correct exit)
    engine::Event<bool, bool> OnCarriageScoreCounted;
    engine::Event<> OnStarPowerFilled;
    engine::Event<> OnTrainCollision;
};

}  // namespace sy
