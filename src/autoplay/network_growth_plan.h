#pragma once
// NetworkGrowthPlan: where the automated player lays its next track tile when it grows the network from
// one location towards another, and which drawer tile it lays there.
//
// The track is followed from the `from` location through the tiles on the map, so that only ends joined
// to that location are grown (a tile dropped elsewhere on the map would never join the two). The open end
// whose empty neighbour cell lies nearest the target is grown; with no track leaving the location yet, a
// neighbour of the location itself is. The new tile's way on is one of the directions that lead closer to
// the target: straight on where the drawer holds such a tile, else the turn. Keeping straight until a
// line with the target is reached needs one curve per leg, which is all a new player's starting tiles
// hold; turning as soon as the larger gap changes would need curves they do not have.
#include <optional>
#include <vector>

#include "engine/object/ref.h"
#include "playerdata/map_coord.h"
#include "worldmap/compass_direction_utils.h"

namespace sy {

class TrackTileDrawerSlot;
class TrackTilePiece;
class WorldMap;

struct NetworkGrowthStep {
    MapCoord start;                         // the cell grown from: a track tile, or the `from` location
    MapCoord target;                        // the empty cell the new tile goes on
    CompassDirection entry{};               // the new tile's side towards `start`
    CompassDirection exit{};                // its side onwards
    engine::Ref<TrackTileDrawerSlot> slot;  // the drawer slot whose first tile goes there
};

class NetworkGrowthPlan {
  public:
    /// A drawer tile that could go on a cell: its first tile, one per slot, in drawer order.
    using DrawerTiles = std::vector<std::pair<TrackTileDrawerSlot*, const TrackTilePiece*>>;

    /// The next tile towards `to`; none when no open end can be grown with the drawer's tiles.
    static std::optional<NetworkGrowthStep> Next(const WorldMap& map, MapCoord from, MapCoord to,
                                                 const DrawerTiles& drawer);

    /// The open ends of the track joined to `from`: (tile cell, empty neighbour, side of the tile).
    struct OpenEnd {
        MapCoord tile;
        MapCoord empty;
        CompassDirection side{};
    };
    static std::vector<OpenEnd> OpenEndsFrom(const WorldMap& map, MapCoord from);
};

}  // namespace sy
