#pragma once
// TrackSignEvents: what the round's exit signs (lollipops) raise, one set per round on the round's context.
#include "engine/event/event.h"

namespace sy {

class Carriage;
class TrackLollipop;
class Train;

struct TrackSignEvents {
    engine::Event<TrackLollipop&> OnTurnedOn;
    engine::Event<TrackLollipop&> OnTurnedOff;
    /// A carriage spun the sign; the flag tells a big spin.
    engine::Event<TrackLollipop&, Train&, Carriage&, bool> OnLollipopSpinSuccess;
    engine::Event<TrackLollipop&, Train&> OnLollipopSpinMiss;
    /// A sign has started (the view dresses it).
    engine::Event<TrackLollipop&> OnSignStarted;
};

}  // namespace sy
