#pragma once
// ActiveSave(): the save every subsystem reads and writes, or null while none is loaded. It never makes
// the save owner: asking while there is none (tests, scenes without one) answers null.
#include "playerdata/player_progression.h"

namespace sy {

inline PlayerDataStore* ActiveSave() {
    return PlayerProgression::IsLoaded() ? PlayerProgression::instance()->activePlayerData() : nullptr;
}

}  // namespace sy
