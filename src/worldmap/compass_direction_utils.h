#pragma once
// The four sides of a cell, the four diagonals, sets of sides as bit masks, and the direction operations
// of the square grid: opposites, letters, gap distances, straight paths and rings of cells.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/map_coord.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

enum class CompassDiagonals : std::int32_t { NORTHEAST = 0, SOUTHEAST = 1, SOUTHWEST = 2, NORTHWEST = 3 };

/// A set of sides: bit d stands for CompassDirection d.
enum class CompassDirectionMask : std::int32_t { NONE = 0, NORTH = 1, EAST = 2, SOUTH = 4, WEST = 8 };

class CompassDirectionUtils {
  public:
    static constexpr CompassDirection All[4] = {CompassDirection::NORTH, CompassDirection::EAST,
                                                CompassDirection::SOUTH, CompassDirection::WEST};
    static constexpr CompassDiagonals AllDiagonal[4] = {
        CompassDiagonals::NORTHEAST, CompassDiagonals::SOUTHEAST, CompassDiagonals::SOUTHWEST,
        CompassDiagonals::NORTHWEST};
    static constexpr const char* shorthandArray[4] = {"N", "E", "S", "W"};

    static bool IsSet(CompassDirectionMask mask, CompassDirection d);
    static CompassDirectionMask ToMask(CompassDirection d);
    static int NumDirections(CompassDirectionMask mask);
    static CompassDirection Opposite(CompassDirection d);
    /// The side's letter; a value outside 0..3 is clamped into it.
    static std::string ShortString(CompassDirection d);
    /// The side whose letter is exactly `s`; anything else is NORTH.
    static CompassDirection FromShortString(std::string_view s);
    /// 'E', 'S', 'W' give their sides; every other character is NORTH.
    static CompassDirection FromShortChar(char ch);
    /// 0 for the same side, 1 for sides at a right angle, 2 for opposite sides.
    static int GetGapDistance(CompassDirection a, CompassDirection b);
    static int GetDistanceBetweenCells(MapCoord from, MapCoord to);
    /// The staircase path from `from` to `to`, both included (ties between the axes step vertically).
    static std::vector<MapCoord> GetStraightPathBetweenCells(MapCoord from, MapCoord to);
    /// The cells at Manhattan distance `radius`, clockwise from the west point; the centre alone for a
    /// radius below 1. `visit` returns false to stop early.
    static void IterateCellsInRingAroundCoordinate(MapCoord center, int radius,
                                                   const std::function<bool(MapCoord)>& visit);
    static std::vector<MapCoord> CellsInRingAroundCoordinate(MapCoord center, int radius);
    /// Four characters north, east, south, west: the letter when set, "-" when not ("N-S-").
    static std::string ToString(CompassDirectionMask mask);
};

}  // namespace sy
