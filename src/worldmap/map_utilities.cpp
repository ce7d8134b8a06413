/*
 * Picks the middle cell of a set and ranks terrain types by a fixed table; both functions are
 * stateless.
 */
#include "worldmap/map_utilities.h"

#include <algorithm>

namespace sy {

MapCoord MapUtilities::GetMedianMapCoord(std::vector<MapCoord> coords) {
    // Sorts the by-value copy, leaving the caller's order alone; four cells give index 2, the
    // upper of the two middle ones.
    std::sort(coords.begin(), coords.end(),
              [](MapCoord a, MapCoord b) { return a.c != b.c ? a.c < b.c : a.r < b.r; });
    return coords[coords.size() / 2];
}

int MapUtilities::GetHeight(TerrainType terrain) {
    switch (terrain) {
        case TerrainType::HIGH_PLAIN:
            return 1;
        case TerrainType::FOREST:
            return 2;
        case TerrainType::DEEP_FOREST:
            return 3;
        case TerrainType::WATER:
            return -1;
        case TerrainType::DEEP_WATER:
            return -2;
        case TerrainType::MOUNTAIN:
            return 4;
        case TerrainType::HIGH_MOUNTAIN:
            return 5;
        case TerrainType::CLOUDS:
            return 9;
        // Unlisted types rank 0, level with plain.
        default:
            return 0;
    }
}

}  // namespace sy
