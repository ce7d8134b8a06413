#pragma once
// SquareGridPathNode: one state of a cell-by-cell path search: this cell, entered from this side, with
// the cost of the path so far. Two nodes are the same state when cell and entry side agree.
#include <cstddef>
#include <optional>
#include <string>

#include "worldmap/compass_direction_utils.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/tile_counter.h"

namespace sy {

class SquareGridPathNode {
  public:
    SquareGridPathNode(MapCoord coordinate, CompassDirection fromDirection, TileCounter tileCount)
        : _coord(coordinate), _from(fromDirection), _tileCount(tileCount) {}

    MapCoord coord() const { return _coord; }
    CompassDirection from() const { return _from; }
    const TileCounter& tileCount() const { return _tileCount; }
    /// From the entry side to the exit side; only once `toCell` is set.
    SquareGridConnection connection() const { return {_from, toCell.value()}; }

    friend bool operator==(const SquareGridPathNode& a, const SquareGridPathNode& b) {
        return a._coord == b._coord && a._from == b._from;
    }
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(MapCoordUtils::GetHashCode(_coord)) *
                                             31u +
                                         static_cast<std::uint32_t>(_from));
    }
    std::string ToString() const {
        return "[" + CompassDirectionUtils::ShortString(_from) + "->" +
               (toCell ? CompassDirectionUtils::ShortString(*toCell) : std::string()) + "]";
    }

    std::optional<CompassDirection> toCell;

  private:
    MapCoord _coord;
    CompassDirection _from;
    TileCounter _tileCount;
};

}  // namespace sy
