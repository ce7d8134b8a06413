#pragma once
// The round parts the map's screens bring (the game's assembly registers them): the way back to the map
// after the score, the tiles a round sends to the map's drawer, the round's XP bar and the map's cities.
// What a round leaves for the next map goes to `handover`, which must outlive the rounds.

namespace sy {

class RoundToMapHandover;

void RegisterReturnToMapPart(RoundToMapHandover& handover);
void RegisterTilesForMapPart(RoundToMapHandover& handover);
void RegisterRoundXPBarPart();
void RegisterWorldMapCitiesPart();

/// All of them.
inline void RegisterMapRoundParts(RoundToMapHandover& handover) {
    RegisterReturnToMapPart(handover);
    RegisterTilesForMapPart(handover);
    RegisterRoundXPBarPart();
    RegisterWorldMapCitiesPart();
}

}  // namespace sy
