#pragma once
// The round parts the map's screens bring (the game's assembly registers them): the way back to the map
// after the score, the tiles a round sends to the map's drawer, the round's XP bar and the map's cities.

namespace sy {

void RegisterReturnToMapPart();
void RegisterTilesForMapPart();
void RegisterRoundXPBarPart();
void RegisterWorldMapCitiesPart();

/// All of them.
inline void RegisterMapRoundParts() {
    RegisterReturnToMapPart();
    RegisterTilesForMapPart();
    RegisterRoundXPBarPart();
    RegisterWorldMapCitiesPart();
}

}  // namespace sy
