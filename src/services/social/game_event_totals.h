#pragma once
// GameEventTotals: the game's running counts that the game service's event counters are brought up to
// once they are downloaded, from a component on the event counters' own game object.
#include <cstdint>

#include "engine/object/component.h"

namespace sy {

class GameEventTotals : public engine::Behaviour {
  public:
    struct Totals {
        std::int32_t connectedCities = 0;
        std::int32_t roundsPlayed = 0;
    };
    /// The counts of the active save now.
    virtual Totals SavedTotals() const = 0;
};

}  // namespace sy
