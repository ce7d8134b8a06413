#pragma once
// The round parts the map's screens bring (the game's assembly registers them): the way back to the map
// after the score, the tiles a round sends to the map's drawer, and the round's XP bar.

namespace sy {

void RegisterReturnToMapPart();
void RegisterTilesForMapPart();
void RegisterRoundXPBarPart();

/// All of them.
inline void RegisterMapRoundParts() {
    RegisterReturnToMapPart();
    RegisterTilesForMapPart();
    RegisterRoundXPBarPart();
}

}  // namespace sy
