#pragma once
// TileBridgePathing: the search for the cells of a new bridge. From a tile dropped on water it follows
// each of the tile's connections, both ways, across the Alloy tiles laid on water until it reaches land
// (or a Platinum tile, which stands on water like land). A connection with land at both ends becomes part
// of the bridge together with every water cell on the way; branches that end in open water are dropped,
// and a cell entered twice through the same side is searched once.
//
// A ghost bridge (not built) that the search reaches is absorbed: its cells join the new bridge and the
// caller removes it, so no cell belongs to two bridges. A built bridge is never absorbed: reaching it on a
// side where it has track counts as reaching land (it stands on land at both ends); any other way into
// its cells is a dead end, so its tiles are never claimed by a second bridge.
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "tiles/bridges/bridge_connection_map.h"

namespace sy {

class MapCell;
class TileBridge;
class TileBridgeController;
class TrackTilePiece;
class WorldMap;

class TileBridgePathing {
  public:
    /// One crossing of a water cell: entered at `entry`, left at `exit`.
    struct Step {
        MapCoord coord;
        CompassDirection entry;
        CompassDirection exit;
    };
    using Steps = std::vector<Step>;

    TileBridgePathing(WorldMap& map, const TileBridgeController* controller)
        : map_(map), controller_(controller) {}

    /// The cells of the bridge the tile starts; none when no connection of it reaches land at both ends.
    std::optional<BridgeConnectionMap> GetAllTilesThatFormNewBridge(const TrackTilePiece& tile);
    /// Ghost bridges the last search reached; their cells are in its result.
    const std::vector<engine::Ref<TileBridge>>& bridgesToMerge() const { return bridgesToMerge_; }

  private:
    using Node = std::pair<int, int>;  // (cell index, entry side)
    std::optional<Steps> GetAllPathsToLandFromDirection(MapCell& cell, CompassDirection entry);
    std::optional<Steps> GetPathToLand(std::set<Node>& visited, MapCell& cell, CompassDirection entry);
    void AddToMerge(TileBridge& bridge);

    WorldMap& map_;
    engine::Ref<const TileBridgeController> controller_;
    std::vector<engine::Ref<TileBridge>> bridgesToMerge_;
};

}  // namespace sy
