#pragma once
// BridgeConnectionMap: the connections a bridge uses, cell by cell, in the order the cells were first
// added (the order a bridge's cells are saved in). It defines a bridge; the tiles on those cells only
// stand for it. Bridges are a handful of cells, so lookups walk the list.
#include <string>
#include <utility>
#include <vector>

#include "playerdata/records/bridge_save_records.h"
#include "worldmap/map_coord_utils.h"

namespace sy {

class BridgeConnectionMap {
  public:
    using Cell = std::pair<MapCoord, std::vector<SquareGridConnection>>;

    /// The cells of a saved bridge (a connection listed twice for its cell counts once).
    static BridgeConnectionMap FromRecord(const TrackTileBridgeData& record);
    /// A record of these cells: one entry per connection per cell, in order.
    TrackTileBridgeData ToRecord(const std::string& style, TileValue value) const;

    bool Any() const { return !cells_.empty(); }
    /// Adds the connection unless the cell has it already (either orientation).
    void AddConnection(MapCoord coord, const SquareGridConnection& connection);
    bool RemoveAt(MapCoord coord);
    bool Contains(MapCoord coord) const { return Get(coord) != nullptr; }
    /// Some cell of the path is on the bridge.
    bool Contains(const std::vector<MapCoord>& path) const;
    /// A connection of the cell ends at side `dir`.
    bool HasPathInDirection(MapCoord coord, CompassDirection dir) const;
    void Merge(const BridgeConnectionMap& other);
    const std::vector<SquareGridConnection>* Get(MapCoord coord) const;
    const std::vector<Cell>& cells() const { return cells_; }
    std::vector<MapCoord> GetUniqueCoordinates() const;
    /// "[[4,7], [5,7]]".
    std::string CoordinatesText() const;

  private:
    std::vector<Cell> cells_;
};

}  // namespace sy
