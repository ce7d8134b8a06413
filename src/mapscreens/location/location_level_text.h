#pragma once
// LocationLevelText: what the location detail says of a location: its name in the player's language and
// the level its next round plays, out of the city's levels.
#include <string>

namespace sy {

class MapTileLocation;

struct LocationLevelText {
    static std::string Title(const MapTileLocation& location);
    /// "Level 1 of 3"; empty for a location without levels.
    static std::string Level(const MapTileLocation& location);
};

}  // namespace sy
