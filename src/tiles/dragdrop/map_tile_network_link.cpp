#include "tiles/dragdrop/map_tile_network_link.h"

#include "engine/assets/type_registry.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(MapTileNetworkLink);

void MapTileNetworkLink::Awake() {
    subscriptions_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe([](TrackTilePiece& tile, MapCoord) {
        if (WorldMapLocations* registry = WorldMapLocations::instance())
            registry->HandleTrackPiecePickedUp(tile);
    });
    subscriptions_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([](TrackTilePiece& tile) {
        // A ghost bridge first: the rebuild must not count a path over a bridge not yet built.
        if (TileBridgeController* bridges = TileBridgeController::instance())
            bridges->HandleTileFinishedDrag(tile);
        if (WorldMapLocations* registry = WorldMapLocations::instance())
            registry->HandleTrackPieceMovedOnMap(tile);
    });
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get())
        subscriptions_ += map->editSession.OnCommitMapChanges.Subscribe([] {
            if (WorldMapLocations* registry = WorldMapLocations::instance())
                registry->HandleOnCommitMapChanges();
            // The committed layout's score goes to the leaderboard (none is posted while editing).
            if (NetworkScoringSystem* scoring = NetworkScoringSystem::instance())
                scoring->HandleOnCommitMapChanges();
        });
}

void MapTileNetworkLink::Start() {
    // Every object of the scene is awake now, the scoring system among them.
    if (NetworkScoringSystem* scoring = NetworkScoringSystem::instance())
        scoring->isEditing = [map = map_] { return MapContext::IsEditing(map.Get()); };
}

void MapTileNetworkLink::OnDestroy() {
    subscriptions_.Clear();
}

}  // namespace sy
