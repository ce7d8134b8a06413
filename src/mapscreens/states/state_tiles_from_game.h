#pragma once
// State_TilesFromGame: the queued map event that shows the tiles won in a round. A round hands its won
// tiles over as it ends (QueueTilesForMap; they are already in the player's bank); when the World scene's
// queue of map events runs, this state shows: the drawer's stack of each tile bounces, one after the
// other, with the drawer's reward glow, the queue is emptied and, on the state's first update, the state
// is popped again. A second World scene in a row finds the queue empty and shows nothing.
//
// The queue is the hand-over between the two scenes, so it outlives them both.
#include <deque>
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class TrackTileDrawer;

class State_TilesFromGame : public IStateRunner {
  public:
    /// Seconds between two stacks' bounces.
    static constexpr float BOUNCE_STEP = 0.12f;

    /// Appends the tiles, in order, to the tiles the next world map shows.
    static void QueueTilesForMap(const std::vector<TileValueDefinition>& tiles);
    static const std::deque<TileValueDefinition>& tilesJustUnlocked() { return tilesJustUnlocked_; }
    static void ClearForTest() { tilesJustUnlocked_.clear(); }

    bool ShouldShow() override { return !tilesJustUnlocked_.empty(); }
    void Init() override;
    void Show() override;
    void Cleanup() override { update_ = {}; }

    /// Bounces the drawer's stack of each tile; how many bounced (a tile without a stack is passed over).
    static int PopTiles(TrackTileDrawer& drawer, const std::vector<TileValueDefinition>& tiles);

  private:
    void HandleUpdate();

    engine::Subscription update_;
    bool shown_ = false;
    static inline std::deque<TileValueDefinition> tilesJustUnlocked_;
};

}  // namespace sy
