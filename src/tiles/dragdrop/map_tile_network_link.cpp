#include "tiles/dragdrop/map_tile_network_link.h"

#include "engine/assets/type_registry.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(MapTileNetworkLink);

void MapTileNetworkLink::Awake() {
    subscriptions_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe([](TrackTilePiece& tile, MapCoord) {
        if (WorldMapLocations* registry = WorldMapLocations::instance())
            registry->HandleTrackPiecePickedUp(tile);
    });
    subscriptions_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([](TrackTilePiece& tile) {
        if (WorldMapLocations* registry = WorldMapLocations::instance())
            registry->HandleTrackPieceMovedOnMap(tile);
    });
}

void MapTileNetworkLink::OnDestroy() {
    subscriptions_.Clear();
}

}  // namespace sy
