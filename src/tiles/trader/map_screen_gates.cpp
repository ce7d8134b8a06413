/*
 * Builds one shared set of unset gates on first use.
 */
#include "tiles/trader/map_screen_gates.h"

namespace sy {

const MapScreenGates& MapScreenGates::None() {
    static const MapScreenGates none;
    return none;
}

}  // namespace sy
