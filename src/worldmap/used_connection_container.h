#pragma once
// UsedConnectionContainer: which connections are in use in which cell. A cell is listed only while it
// holds at least one connection; lists may be shared between containers after a merge.
#include <memory>
#include <unordered_map>
#include <vector>

#include "worldmap/map_coord_utils.h"

namespace sy {

class UsedConnectionContainer {
  public:
    using ConnectionList = std::vector<SquareGridConnection>;

    bool Any() const { return !usedConnections.empty(); }
    /// Adds the connection unless an equal one (either orientation) is already in the cell.
    void AddConnection(MapCoord coord, CompassDirection from, CompassDirection to);
    void AddConnection(MapCoord coord, const SquareGridConnection& connection);
    bool RemoveAt(MapCoord coord);
    bool Contains(MapCoord coord) const { return usedConnections.contains(coord); }
    bool Contains(const std::vector<MapCoord>& path) const;
    bool HasPathInDirection(MapCoord coord, CompassDirection dir) const;
    /// Adds the other's connections; a cell this container lacks shares the other's list.
    UsedConnectionContainer& Merge(const UsedConnectionContainer& other);
    const ConnectionList* Get(MapCoord coord) const;

    std::unordered_map<MapCoord, std::shared_ptr<ConnectionList>, MapCoordEqualityComparer> usedConnections;
};

}  // namespace sy
