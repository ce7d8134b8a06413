/*
 * Keeps a list of connections per cell, adds to it without duplicates and answers whether cells or
 * directions are taken. Merge can leave two containers holding the same list object, after which a
 * connection added through one of them shows up in both.
 */
#include "worldmap/used_connection_container.h"

#include "worldmap/square_grid_connection_utils.h"

namespace sy {

void UsedConnectionContainer::AddConnection(MapCoord coord, CompassDirection from, CompassDirection to) {
    AddConnection(coord, SquareGridConnection{from, to});
}

void UsedConnectionContainer::AddConnection(MapCoord coord, const SquareGridConnection& connection) {
    std::shared_ptr<ConnectionList>& list = usedConnections[coord];
    // The map lookup creates a null pointer for a new cell, so the list must be made before it is
    // used.
    if (!list) list = std::make_shared<ConnectionList>();
    if (!SquareGridConnectionUtils::ContainsConnection(*list, connection)) list->push_back(connection);
}

// Drops this container's hold on the list; another container sharing it keeps its connections.
bool UsedConnectionContainer::RemoveAt(MapCoord coord) {
    return usedConnections.erase(coord) > 0;
}

// True as soon as one cell of the path is listed; an empty path gives false.
bool UsedConnectionContainer::Contains(const std::vector<MapCoord>& path) const {
    for (MapCoord c : path)
        if (Contains(c)) return true;
    return false;
}

bool UsedConnectionContainer::HasPathInDirection(MapCoord coord, CompassDirection dir) const {
    const ConnectionList* list = Get(coord);
    if (!list) return false;
    for (const SquareGridConnection& c : *list)
        if (SquareGridConnectionUtils::IsPossibleMatch(c, dir)) return true;
    return false;
}

UsedConnectionContainer& UsedConnectionContainer::Merge(const UsedConnectionContainer& other) {
    for (const auto& [coord, list] : other.usedConnections) {
        if (Contains(coord)) {
            // If both sides already share this list, each connection is found in it, so nothing is
            // appended during the loop.
            for (const SquareGridConnection& c : *list)
                AddConnection(coord, c);
        } else {
            usedConnections[coord] = list;
        }
    }
    return *this;
}

const UsedConnectionContainer::ConnectionList* UsedConnectionContainer::Get(MapCoord coord) const {
    const auto it = usedConnections.find(coord);
    return it == usedConnections.end() ? nullptr : it->second.get();
}

}  // namespace sy
