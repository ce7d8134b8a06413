#pragma once
// The grid operations of a map coordinate: neighbours, distances, the side facing another cell, ranges,
// the text form "[c,r]" and the packed 16-bit pair. MapCoord itself is the save's value type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/compass_direction_utils.h"

namespace sy {

class MapCoordUtils {
  public:
    static constexpr MapCoord directionOffset[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    static constexpr MapCoord directionDiagonalOffset[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

    static MapCoord Add(MapCoord a, MapCoord b) { return {a.c + b.c, a.r + b.r}; }
    static MapCoord Subtract(MapCoord a, MapCoord b) { return {a.c - b.c, a.r - b.r}; }
    static MapCoord Negate(MapCoord a) { return {-a.c, -a.r}; }

    static MapCoord GetOffset(CompassDirection d);
    static MapCoord Next(MapCoord at, CompassDirection d);
    static MapCoord Next(MapCoord at, CompassDiagonals d);
    /// Manhattan distance.
    static int Distance(MapCoord a, MapCoord b);
    /// Manhattan distance below 2 (the same cell counts).
    static bool NeighboursNESW(MapCoord a, MapCoord b);
    /// Within one column and one row (the same cell counts).
    static bool NeighboursIncludeDiagonal(MapCoord a, MapCoord b);
    /// The side of `from` facing `other`; ties between the axes go vertical, the same cell gives NORTH.
    static CompassDirection GetDirectionTo(MapCoord from, MapCoord other);
    /// North, east, south, west.
    static std::array<MapCoord, 4> Neighbours(MapCoord at);
    /// Clockwise from north: N, NE, E, SE, S, SW, W, NW.
    static std::array<MapCoord, 8> NeighboursDiagonal8(MapCoord at);
    /// The rectangle column by column; nothing for a size of zero or less.
    static std::vector<MapCoord> IterateRange(int fromCol, int fromRow, int numCols, int numRows);

    /// "[12,7]".
    static std::string ToString(MapCoord at);
    /// Parses the text form; a part that fails reads 0 and the parse error is logged with the text.
    static MapCoord FromString(std::string_view text);
    static std::int32_t To16BitPair(MapCoord at);
    static MapCoord From16BitPair(std::int32_t value);
    /// r XOR (c shifted left by 16), in wrapping 32-bit arithmetic.
    static std::int32_t GetHashCode(MapCoord at);
};

/// Hash of a MapCoord for unordered containers, the same as MapCoordUtils::GetHashCode.
struct MapCoordEqualityComparer {
    std::size_t operator()(MapCoord at) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(MapCoordUtils::GetHashCode(at)));
    }
};

}  // namespace sy
