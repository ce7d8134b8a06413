/*
 * Does the arithmetic of directions on the square grid. It rests on the sides being numbered 0 to
 * 3 clockwise from north, which lets opposites and gaps be computed modulo 4 and lets a side serve
 * as a bit index. Paths and rings are walked cell by cell through MapCoordUtils.
 */
#include "worldmap/compass_direction_utils.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "worldmap/map_coord_utils.h"

namespace sy {

bool CompassDirectionUtils::IsSet(CompassDirectionMask mask, CompassDirection d) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(ToMask(d))) != 0;
}

CompassDirectionMask CompassDirectionUtils::ToMask(CompassDirection d) {
    // Masking with 31 keeps the shift within 32 bits, where a larger count would be undefined.
    // WEST, 3, gives 8.
    return static_cast<CompassDirectionMask>(1u << (static_cast<std::uint32_t>(d) & 31u));
}

int CompassDirectionUtils::NumDirections(CompassDirectionMask mask) {
    return std::popcount(static_cast<std::uint32_t>(mask));
}

CompassDirection CompassDirectionUtils::Opposite(CompassDirection d) {
    // Half a turn is two steps: WEST is 3, and (3 + 2) % 4 is 1, EAST.
    return static_cast<CompassDirection>((static_cast<int>(d) + 2) % 4);
}

std::string CompassDirectionUtils::ShortString(CompassDirection d) {
    return shorthandArray[std::clamp(static_cast<int>(d), 0, 3)];
}

CompassDirection CompassDirectionUtils::FromShortString(std::string_view s) {
    for (int i = 0; i < 4; ++i)
        if (s == shorthandArray[i]) return static_cast<CompassDirection>(i);
    return CompassDirection::NORTH;
}

CompassDirection CompassDirectionUtils::FromShortChar(char ch) {
    switch (ch) {
        case 'E':
            return CompassDirection::EAST;
        case 'S':
            return CompassDirection::SOUTH;
        case 'W':
            return CompassDirection::WEST;
        default:
            return CompassDirection::NORTH;
    }
}

int CompassDirectionUtils::GetGapDistance(CompassDirection a, CompassDirection b) {
    const int d = std::abs(static_cast<int>(a) - static_cast<int>(b));
    // Takes the shorter way round: NORTH 0 and WEST 3 differ by 3, but 4 - 3 gives 1.
    return std::min(d, 4 - d);
}

int CompassDirectionUtils::GetDistanceBetweenCells(MapCoord from, MapCoord to) {
    return MapCoordUtils::Distance(from, to);
}

std::vector<MapCoord> CompassDirectionUtils::GetStraightPathBetweenCells(MapCoord from, MapCoord to) {
    std::vector<MapCoord> path{from};
    MapCoord at = from;
    // The direction is worked out afresh at each cell, and the loop ends only on reaching `to`
    // exactly. Equal ends give a path of one cell.
    while (!(at == to)) {
        at = MapCoordUtils::Next(at, MapCoordUtils::GetDirectionTo(at, to));
        path.push_back(at);
    }
    return path;
}

void CompassDirectionUtils::IterateCellsInRingAroundCoordinate(MapCoord center, int radius,
                                                               const std::function<bool(MapCoord)>& visit) {
    if (radius < 1) {
        visit(center);
        return;
    }
    // For radius 2 the walk goes from (c-2, r) through (c, r+2), (c+2, r) and (c, r-2), two steps
    // a side, 8 cells in all. Visiting before stepping keeps the west point from being reported
    // twice.
    MapCoord at{center.c - radius, center.r};
    for (CompassDiagonals diagonal : AllDiagonal) {
        for (int i = 0; i < radius; ++i) {
            if (!visit(at)) return;
            at = MapCoordUtils::Next(at, diagonal);
        }
    }
}

std::vector<MapCoord> CompassDirectionUtils::CellsInRingAroundCoordinate(MapCoord center, int radius) {
    std::vector<MapCoord> ring;
    IterateCellsInRingAroundCoordinate(center, radius, [&](MapCoord c) {
        ring.push_back(c);
        return true;
    });
    return ring;
}

std::string CompassDirectionUtils::ToString(CompassDirectionMask mask) {
    std::string out;
    for (CompassDirection d : All)
        out += IsSet(mask, d) ? ShortString(d) : "-";
    return out;
}

}  // namespace sy
