#pragma once
// The active save of the save owner, or null while none is loaded: everything the economy keeps (balances,
// purchase counts, times, gacha counters, containers, skins) is read and written there.
#include "playerdata/player_progression.h"

namespace sy::economy {

inline PlayerDataStore* ActiveSave() {
    return PlayerProgression::IsLoaded() ? PlayerProgression::instance()->activePlayerData() : nullptr;
}

}  // namespace sy::economy
