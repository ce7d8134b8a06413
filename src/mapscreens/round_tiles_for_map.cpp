#include "mapscreens/round_tiles_for_map.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/state_tiles_from_game.h"
#include "tiles/player_tile_bank.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundTilesForMap);

void RoundTilesForMap::OnEnable() {
    received_ = PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
        [](const std::vector<TileValueDefinition>& tiles) { State_TilesFromGame::QueueTilesForMap(tiles); });
}

}  // namespace sy
