#pragma once
// State_TilesFromGame: the queued map event that shows the tiles won in a round. A round hands its won
// tiles over to the run's round-to-map hand-over (they are already in the player's bank), which the map's
// context holds; when the World scene's queue of map events runs, this state shows: the drawer's stack of
// each tile bounces, one after the other, with the drawer's reward glow, the hand-over's tiles are taken
// and, on the state's first update, the state is popped again. A second World scene in a row finds no
// tiles and shows nothing.
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class RoundToMapHandover;
class TrackTileDrawer;

class State_TilesFromGame : public IStateRunner {
  public:
    /// Seconds between two stacks' bounces.
    static constexpr float BOUNCE_STEP = 0.12f;

    bool ShouldShow() override;
    void Init() override;
    void Show() override;
    void Cleanup() override { update_ = {}; }

    /// Bounces the drawer's stack of each tile; how many bounced (a tile without a stack is passed over).
    static int PopTiles(TrackTileDrawer& drawer, const std::vector<TileValueDefinition>& tiles);

  private:
    void HandleUpdate();
    /// The hand-over of this state's map; null without one.
    RoundToMapHandover* Handover() const;

    engine::Subscription update_;
    bool shown_ = false;
};

}  // namespace sy
