#pragma once
// CrashPreventionEvents: what the round's crash-prevention keepers raise as a round ends, one set per round
// on the round's context.
#include "engine/event/event.h"

namespace sy {

struct CrashPreventionEvents {
    /// The round gave crash prevention for the next rounds.
    engine::Event<> OnEnabledPreventCrashes;
    /// Crashes in the round, rounds of prevention left before and after.
    engine::Event<int, int, int> OnRoundEndedPreventCrashes;
};

}  // namespace sy
