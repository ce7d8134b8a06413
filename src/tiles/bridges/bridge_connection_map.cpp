/*
 * Holds a bridge's cells as an ordered list, each with its own connections. FromRecord and Merge
 * both add through AddConnection, which keeps every coordinate to one entry and gives a new cell
 * its first connection at once, so no listed cell is empty. The queries rest on that and stop at
 * the first match.
 */
#include "tiles/bridges/bridge_connection_map.h"

#include <algorithm>

#include "worldmap/square_grid_connection_utils.h"

namespace sy {

BridgeConnectionMap BridgeConnectionMap::FromRecord(const TrackTileBridgeData& record) {
    BridgeConnectionMap map;
    for (const TrackTileCellData& cell : record.cells)
        map.AddConnection(cell.mc, cell.cnx);
    return map;
}

// A cell with two connections followed by a cell with one gives three entries; FromRecord folds
// them back into two cells.
TrackTileBridgeData BridgeConnectionMap::ToRecord(const std::string& style, TileValue value) const {
    TrackTileBridgeData record;
    record.style = style;
    record.value = value;
    for (const auto& [coord, connections] : cells_)
        for (const SquareGridConnection& c : connections)
            record.cells.push_back({coord, c});
    return record;
}

void BridgeConnectionMap::AddConnection(MapCoord coord, const SquareGridConnection& connection) {
    auto it = std::find_if(cells_.begin(), cells_.end(), [&](const Cell& c) { return c.first == coord; });
    if (it == cells_.end()) {
        // New cells go to the end, which is what keeps the order of first adding.
        cells_.push_back({coord, {connection}});
        return;
    }
    if (!SquareGridConnectionUtils::ContainsConnection(it->second, connection))
        it->second.push_back(connection);
}

// Drops the cell with all its connections and keeps the order of the rest; false when it was not
// there. Added again later, it goes to the end.
bool BridgeConnectionMap::RemoveAt(MapCoord coord) {
    const auto it =
        std::find_if(cells_.begin(), cells_.end(), [&](const Cell& c) { return c.first == coord; });
    if (it == cells_.end()) return false;
    cells_.erase(it);
    return true;
}

// An empty path gives false.
bool BridgeConnectionMap::Contains(const std::vector<MapCoord>& path) const {
    return std::any_of(path.begin(), path.end(), [&](MapCoord c) { return Contains(c); });
}

bool BridgeConnectionMap::HasPathInDirection(MapCoord coord, CompassDirection dir) const {
    const std::vector<SquareGridConnection>* list = Get(coord);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(),
                       [&](const auto& c) { return SquareGridConnectionUtils::IsPossibleMatch(c, dir); });
}

// Cells already here keep their place; new ones follow in the other map's order.
void BridgeConnectionMap::Merge(const BridgeConnectionMap& other) {
    for (const auto& [coord, connections] : other.cells_)
        for (const SquareGridConnection& c : connections)
            AddConnection(coord, c);
}

// The pointer leads into cells_, so use it before the next add or removal, which may move or
// destroy the list.
const std::vector<SquareGridConnection>* BridgeConnectionMap::Get(MapCoord coord) const {
    for (const Cell& c : cells_)
        if (c.first == coord) return &c.second;
    return nullptr;
}

// Needs no search for duplicates, since AddConnection never lists a coordinate twice.
std::vector<MapCoord> BridgeConnectionMap::GetUniqueCoordinates() const {
    std::vector<MapCoord> out;
    out.reserve(cells_.size());
    for (const Cell& c : cells_)
        out.push_back(c.first);
    return out;
}

// An empty map gives "[]".
std::string BridgeConnectionMap::CoordinatesText() const {
    std::string out = "[";
    for (std::size_t i = 0; i < cells_.size(); ++i)
        out += (i ? ", " : "") + MapCoordUtils::ToString(cells_[i].first);
    return out + "]";
}

}  // namespace sy
