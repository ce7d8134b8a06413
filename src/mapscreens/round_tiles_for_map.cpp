/*
 * Passes each batch of tiles announced by the tile bank on to the hand-over while the component is
 * enabled; without a hand-over, nothing is queued.
 */
#include "mapscreens/round_tiles_for_map.h"

#include "engine/assets/type_registry.h"
#include "tiles/player_tile_bank.h"
#include "tiles/round_to_map_handover.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundTilesForMap);

void RoundTilesForMap::OnEnable() {
    received_ = PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
        [this](const std::vector<TileValueDefinition>& tiles) {
            if (handover_) handover_->QueueTiles(tiles);
        });
}

}  // namespace sy
