#include "tiles/trader/trade_ledger.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "playerdata/player_progression.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/world_map.h"

namespace sy {

void TradeLedger::SendToDrawer(TrackTilePiece& tile) {
    TrackTileDrawer* drawer = MapContext::DrawerOf(tile);
    if (!drawer) {
        engine::Log::Warning("No tile drawer to take back the tile {0}",
                             PlayerTileBank::ToSmartTileString(&tile));
        return;
    }
    tile.transform().SetParent(nullptr, true);
    tile.RemoveFromBoard();
    tile.UnblockInteraction(InteractionBlockReason::TRADE_MACHINE);
    tile.UnblockInteraction(InteractionBlockReason::ANIMATING);
    if (auto* drag = tile.GetComponent<DragAndDropTile>()) drag->ForceLeaveDropArea();
    drawer->AddTileAnimated(tile, false);
}

std::vector<TrackTilePiece*> TradeLedger::TilesOnMap() {
    std::vector<TrackTilePiece*> out;
    WorldMap* map = WorldMap::instance();
    if (!map) return out;
    for (MapCell* cell : map->GetCells()) {
        if (!cell->MayHoldObjects()) continue;
        cell->ForEachObject([&](CellObject& o) {
            if (auto* tile = dynamic_cast<TrackTilePiece*>(&o); tile && tile->isPlacedInWorld())
                out.push_back(tile);
        });
    }
    return out;
}

namespace {

std::vector<PlayerTileBank::DrawerStack> DrawerStacks(const WorldMap& map) {
    if (const TrackTileDrawer* drawer = MapContext::DrawerOf(map)) return drawer->GetTilesToSave();
    return {};
}

}  // namespace

bool TradeLedger::CommitLayout() {
    if (TileDropArea::AreAnyTilesBeingDragged()) return false;
    WorldMap* map = WorldMap::instance();
    if (!map) return false;
    std::vector<TrackTilePiece*> moved;
    PlayerTileBank::SaveTiles(*map, TilesOnMap(), DrawerStacks(*map), &moved);
    for (TrackTilePiece* tile : moved)
        SendToDrawer(*tile);
    return true;
}

void TradeLedger::GrantWonTile(const TileValueDefinition& won) {
    std::vector<TileDefinition> list;
    if (WorldMap* map = WorldMap::instance()) {
        std::vector<TrackTilePiece*> moved;
        list = PlayerTileBank::RebuildTileList(*map, TilesOnMap(), DrawerStacks(*map), &moved);
        for (TrackTilePiece* tile : moved)
            SendToDrawer(*tile);
    } else {
        // No map to read the layout from: the saved list stands, the tile won joins it.
        list = PlayerTileBank::LoadTiles();
    }
    // Both changes reach the save model before anything is written (saving is held back while the
    // trader is open), then one write takes them together.
    {
        // The machine hands its winner to the drawer when the player collects it; the map announces it.
        const PlayerTileBank::GiverPresents placed(PlayerTileBank::GivenTilesPresenter::GiverPlaces);
        PlayerTileBank::ReplaceAndGiveNewTiles(std::move(list), {won});
    }
    if (!PlayerProgression::IsLoaded()) return;
    PlayerProgression::instance()->UnblockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
    PlayerProgression::instance()->SaveImmediately();
}

}  // namespace sy
