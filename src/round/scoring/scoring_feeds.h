#pragma once
// The happenings the round's score follows, raised by their owners: a carriage counted at its exit (once
// per carriage), the star-power bar filling, and a train collision (once per collision, not per train).
// The carriage, star-power and collision code raise these alongside their own events.
#include "engine/event/event.h"

namespace sy {

struct ScoringFeeds {
    /// (the carriage is its train's locomotive, it left by the correct exit)
    static inline engine::Event<bool, bool> OnCarriageScoreCounted;
    static inline engine::Event<> OnStarPowerFilled;
    static inline engine::Event<> OnTrainCollision;
};

}  // namespace sy
