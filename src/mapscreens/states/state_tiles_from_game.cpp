/*
 * Show takes the won tiles out of the round-to-map hand-over and passes them to PopTiles; the
 * state's next update then reaches HandleUpdate, which pops the state. ShouldShow only looks at
 * the hand-over, so it can be asked repeatedly without using the tiles up.
 */
#include "mapscreens/states/state_tiles_from_game.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/map_context.h"
#include "tiles/round_to_map_handover.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_TilesFromGame);

RoundToMapHandover* State_TilesFromGame::Handover() const {
    const MapContext* map = MapContext::Of(*this);
    return map ? map->roundToMap() : nullptr;
}

bool State_TilesFromGame::ShouldShow() {
    const RoundToMapHandover* handover = Handover();
    return handover && !handover->tiles().empty();
}

int State_TilesFromGame::PopTiles(TrackTileDrawer& drawer, const std::vector<TileValueDefinition>& tiles) {
    int bounced = 0;
    for (const TileValueDefinition& tile : tiles) {
        TrackTileDrawerSlot* slot = tile.tile ? drawer.GetDrawerSlotForTile(*tile.tile, tile.value) : nullptr;
        if (!slot) continue;
        // The delay counts stacks that bounced, so a skipped tile leaves no gap: of three tiles
        // whose second has no slot, the delays are 0 and 0.12 s.
        slot->TileAddedBounce(BOUNCE_STEP * static_cast<float>(bounced));
        ++bounced;
    }
    if (bounced > 0) drawer.ShowRewardGlow();
    return bounced;
}

void State_TilesFromGame::Init() {
    if (SimpleState* s = state()) update_ = s->OnUpdate.Subscribe([this](SimpleState&) { HandleUpdate(); });
}

void State_TilesFromGame::Show() {
    RoundToMapHandover* handover = Handover();
    // Taken before the drawer is looked up, so the tiles leave the hand-over even on a map that
    // cannot show them.
    const std::vector<TileValueDefinition> tiles =
        handover ? handover->TakeTiles() : std::vector<TileValueDefinition>{};
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) {
        PopTiles(*drawer, tiles);
    } else {
        engine::Log::Warning("The world map has no tile drawer: {0} tiles won in the round are not shown",
                             tiles.size());
    }
    shown_ = true;
    FinishWithoutPoppingState();
}

void State_TilesFromGame::HandleUpdate() {
    if (!shown_) return;
    // Cleared before the pop, so one Show leads to one PopState.
    shown_ = false;
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace sy
