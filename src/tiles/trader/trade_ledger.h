#pragma once
// TradeLedger: where the trader's tiles are kept while a trade runs. Tiles handed in sit in the trader's
// slots, in neither the map nor the drawer; the save keeps them until the wheel has decided, and then one
// write both drops them and adds the tile won, so a run that stops at any moment loses neither.
#include <functional>
#include <vector>

#include "tiles/player_tile_bank.h"

namespace sy {

class TrackTilePiece;

class TradeLedger {
  public:
    /// Takes the tile off the map board and out of any parent and drop area, and adds it to the drawer
    /// (animated while editing). Without a drawer it stays where it is (logged); the save still holds it.
    static void SendToDrawer(TrackTilePiece& tile);
    /// Every tile standing on the map now.
    static std::vector<TrackTilePiece*> TilesOnMap();
    /// Writes the map's and the drawer's tiles as the saved list. False when refused: a tile is being
    /// dragged, or there is no map.
    static bool CommitLayout();
    /// The trade's one transaction: the saved list becomes the map's and the drawer's tiles (the tiles
    /// handed in leave it) plus the tile won, saving is unblocked and the save written at once.
    static void GrantWonTile(const TileValueDefinition& won);
};

}  // namespace sy
