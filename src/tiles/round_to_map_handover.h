#pragma once
// RoundToMapHandover: what the last round leaves for the next World scene: the tiles it unlocked (already
// in the player's bank; the next map shows them arriving in the drawer) and the city to focus once the map
// is up. It outlives both scenes: the game's assembly owns one for the run, hands it to the round's parts
// that fill it and, through the map's context, to the map's screens that take from it.
#include <deque>
#include <optional>
#include <vector>

#include "playerdata/map_coord.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class RoundToMapHandover {
  public:
    /// Appends the tiles, in order, to the tiles the next world map shows (a tile without a definition is
    /// passed over).
    void QueueTiles(const std::vector<TileValueDefinition>& tiles) {
        for (const TileValueDefinition& tile : tiles)
            if (tile.tile) tiles_.push_back(tile);
    }
    const std::deque<TileValueDefinition>& tiles() const { return tiles_; }
    /// The queued tiles, in order; the queue is empty afterwards.
    std::vector<TileValueDefinition> TakeTiles() {
        std::vector<TileValueDefinition> out(tiles_.begin(), tiles_.end());
        tiles_.clear();
        return out;
    }

    /// The next World scene focuses the location on that cell once its map is up.
    void FocusWhenMapOpens(MapCoord cell) { focus_ = cell; }
    std::optional<MapCoord> pendingFocus() const { return focus_; }
    /// The cell to focus, if any; none is pending afterwards.
    std::optional<MapCoord> TakeFocus() {
        std::optional<MapCoord> cell = focus_;
        focus_.reset();
        return cell;
    }

  private:
    std::deque<TileValueDefinition> tiles_;
    std::optional<MapCoord> focus_;
};

}  // namespace sy
