#pragma once
// MapUtilities: the small map questions the game asks everywhere: the cell object of a kind on a cell,
// whether a terrain is water, the rank that orders terrains from deep water up to the mountains, and the
// middle one of a set of cells.
#include <vector>

#include "playerdata/map_coord.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace sy {

class MapUtilities {
  public:
    using TerrainType = MapCell::TerrainType;

    /// The first object of kind T on the map's cell at `coord`; null off the board or when none is there.
    template <typename T>
    static T* GetCellObject(const WorldMap& map, MapCoord coord) {
        const MapCell* cell = map.GetCell(coord);
        return cell ? cell->GetCellObject<T>() : nullptr;
    }
    template <typename T>
    static bool HasCellObject(const WorldMap& map, MapCoord coord) {
        return GetCellObject<T>(map, coord) != nullptr;
    }

    /// Sorted by column, then row: the element at index count / 2. `coords` must not be empty.
    static MapCoord GetMedianMapCoord(std::vector<MapCoord> coords);
    static bool IsWater(TerrainType terrain) {
        return terrain == TerrainType::WATER || terrain == TerrainType::DEEP_WATER;
    }
    /// The rank that orders terrains at a corner (not the world height): deep water -2, water -1, plain 0,
    /// high plain 1, forest 2, deep forest 3, mountain 4, high mountain 5, clouds 9.
    static int GetHeight(TerrainType terrain);
};

}  // namespace sy
