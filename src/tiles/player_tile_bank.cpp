/*
 * Keeps the saved list of the player's tiles in step with the tile objects in play. A save from
 * the map is a full rebuild: RebuildTileList turns map pieces and drawer stacks into entries and
 * appends the carried ones, then SaveTiles stores the result with a time stamp. Tiles given to the
 * player go into both the saved list and the carried list, because no piece stands for them yet.
 * ReleaseCarriedEntry has to follow once the drawer has taken such a tile, or the next rebuild
 * counts it twice.
 */
#include "tiles/player_tile_bank.h"

#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

std::vector<TileDefinition>& NoSave() {
    static std::vector<TileDefinition> empty;
    // Cleared on each call, so whatever a caller put into this shared list is gone the next time
    // it is asked for.
    empty.clear();
    return empty;
}

TileDefinition OffMap(const std::vector<SquareGridConnection>& connections, TileValue value,
                      const std::string& attachment, int count) {
    TileDefinition entry;
    entry.connections = connections;
    entry.placedCoordinate = MapCoord::Invalid();
    entry.isOnMap = false;
    entry.tileValue = value;
    entry.attachmentName = attachment;
    entry.count = count;
    return entry;
}

// Adds one tile to an equal drawer entry of `list`, or appends it.
void AddOne(std::vector<TileDefinition>& list, const TileDefinition& candidate) {
    for (TileDefinition& entry : list) {
        if (entry.IsKeptAside() || entry.isOnMap || entry.tileValue != candidate.tileValue ||
            entry.attachmentName != candidate.attachmentName ||
            !SquareGridConnectionUtils::MatchesOtherList(entry.connections, candidate.connections))
            continue;
        // The old count is read before the assignment, so a stack of 3 becomes a stack of 4. The
        // candidate's own count plays no part in a merge, which adds exactly one.
        entry = OffMap(candidate.connections, candidate.tileValue, candidate.attachmentName, entry.count + 1);
        return;
    }
    list.push_back(candidate);
}

}  // namespace

std::vector<TileDefinition>& PlayerTileBank::LoadTiles() {
    PlayerDataStore* save = ActiveSave();
    return save ? save->PlayerTiles() : NoSave();
}

std::vector<TileDefinition>& PlayerTileBank::CarriedEntries() {
    static std::vector<TileDefinition> carried;
    return carried;
}

void PlayerTileBank::SaveTiles(std::vector<TileDefinition> list, bool writeNow) {
    PlayerDataStore* save = ActiveSave();
    // Without a save the list is dropped: nothing is stored, stamped or written.
    if (!save) return;
    save->SetPlayerTiles(std::move(list));
    save->SetTimeStamp(TILE_TIME_SAVEKEY, ZintuTime::UtcNow());
    if (writeNow) PlayerProgression::instance()->Save();
}

void PlayerTileBank::SaveTiles(const WorldMap& map, const std::vector<TrackTilePiece*>& onMap,
                               const std::vector<DrawerStack>& drawer,
                               std::vector<TrackTilePiece*>* movedToDrawer, bool writeNow) {
    SaveTiles(RebuildTileList(map, onMap, drawer, movedToDrawer), writeNow);
}

std::vector<TrackTilePiece*> PlayerTileBank::TilesOnMap(WorldMap& map) {
    std::vector<TrackTilePiece*> out;
    for (MapCell* cell : map.GetCells()) {
        if (!cell->MayHoldObjects()) continue;
        cell->ForEachObject([&](CellObject& o) {
            // A built bridge's tiles belong to the bridge, not to the layout.
            if (auto* tile = dynamic_cast<TrackTilePiece*>(&o);
                tile && tile->isPlacedInWorld() &&
                !tile->IsInteractionBlocked(InteractionBlockReason::IS_BRIDGE))
                out.push_back(tile);
        });
    }
    return out;
}

bool PlayerTileBank::StandsOnLocation(const WorldMap& map, const TrackTilePiece& tile) {
    const MapCell* cell = map.GetCell(tile.coordinate());
    return cell && cell->GetCellObject<MapTileLocation>() != nullptr;
}

// Not a pure query: a refused piece is taken off the board here, even when the caller only wants
// the list. With five pieces on the map, one of them refused, two drawer stacks and one carried
// entry, the result has eight entries: four on the map, three off it for the refused piece and the
// stacks, and the carried one.
std::vector<TileDefinition> PlayerTileBank::RebuildTileList(const WorldMap& map,
                                                            const std::vector<TrackTilePiece*>& onMap,
                                                            const std::vector<DrawerStack>& drawer,
                                                            std::vector<TrackTilePiece*>* movedToDrawer) {
    std::vector<TileDefinition> list;
    list.reserve(onMap.size() + drawer.size() + CarriedEntries().size());
    for (TrackTilePiece* tile : onMap) {
        // Starts as an off-map entry of one, so a refused piece needs no further change and only
        // an accepted one gets its coordinate.
        TileDefinition entry = FromTrackTilePiece(*tile);
        const bool outside = map.IsOutsideSafeArea(tile->coordinate(), SAFE_AREA);
        if (outside || StandsOnLocation(map, *tile)) {
            if (outside)
                engine::Log::Warning("Loaded tile on map at invalid position [{0}]",
                                     MapCoordUtils::ToString(tile->coordinate()));
            else
                engine::Log::Warning("Tile bank: a tile stood on the location at {0}; it goes to the drawer",
                                     MapCoordUtils::ToString(tile->coordinate()));
            // The coordinate is logged before the piece leaves the board. The piece gets its own
            // entry below, so `drawer` must not hold it as well.
            tile->RemoveFromBoard();
            if (movedToDrawer) movedToDrawer->push_back(tile);
        } else {
            entry.placedCoordinate = tile->coordinate();
            entry.isOnMap = true;
        }
        list.push_back(std::move(entry));
    }
    for (const auto& [tile, count] : drawer) {
        TileDefinition entry = FromTrackTilePiece(*tile);
        entry.count = count;
        list.push_back(std::move(entry));
    }
    for (const TileDefinition& carried : CarriedEntries())
        list.push_back(carried);
    return list;
}

// Uses the same match as AddOne and takes one tile from the first entry that fits: a count of 2
// drops to 1, a count of 1 removes the entry. A tile that was not carried changes nothing.
void PlayerTileBank::ReleaseCarriedEntry(const TrackTilePiece& tile) {
    std::vector<TileDefinition>& carried = CarriedEntries();
    const TileDefinition given = FromTrackTilePiece(tile);
    for (auto it = carried.begin(); it != carried.end(); ++it) {
        if (it->IsKeptAside() || it->isOnMap || it->tileValue != given.tileValue ||
            it->attachmentName != given.attachmentName ||
            !SquareGridConnectionUtils::MatchesOtherList(it->connections, given.connections))
            continue;
        // Erasing invalidates the iterator, so the loop has to end here.
        if (--it->count <= 0) carried.erase(it);
        return;
    }
}

void PlayerTileBank::GiveNewTilesToPlayer(const std::vector<TileValueDefinition>& tiles) {
    // The live list is copied into the by-value parameter, so it stays as it was until SaveTiles
    // stores the new one.
    ReplaceAndGiveNewTiles(LoadTiles(), tiles);
}

void PlayerTileBank::ReplaceAndGiveNewTiles(std::vector<TileDefinition> list,
                                            const std::vector<TileValueDefinition>& tiles) {
    for (const TileValueDefinition& given : tiles) {
        if (!given.tile) continue;
        // Two equal tiles in one gift share an entry: if none matched before, the first is
        // appended with count 1 and the second raises it to 2, in both lists.
        const TileDefinition candidate =
            OffMap(given.tile->connections, given.value, given.tile->cosmeticName, 1);
        AddOne(list, candidate);
        // No tile object stands for it until the drawer takes it: the next rebuild keeps it.
        AddOne(CarriedEntries(), candidate);
    }
    SaveTiles(std::move(list));
    // Raised after the list is stored. Subscribers get `tiles` as given, including elements
    // skipped above for having no shape.
    if (OnPlayerReceivedNewTiles.HasSubscribers()) OnPlayerReceivedNewTiles.Invoke(tiles);
}

int PlayerTileBank::GetTotalTileCount(const std::vector<TileDefinition>& list) {
    return TileDefinition::TotalCount(list);
}

// Reads the saved list, map and drawer alike, so a change to the pieces counts only once it has
// been stored. The comparison relies on TileValue running from lowest to highest.
bool PlayerTileBank::HasAnyTilesHigherOrEqualToValue(TileValue value) {
    for (const TileDefinition& entry : LoadTiles())
        if (!entry.IsKeptAside() && entry.tileValue >= value) return true;
    return false;
}

bool PlayerTileBank::HasAnyTilesHigherOrEqualToValueOnMap(TileValue value) {
    for (const TileDefinition& entry : LoadTiles())
        if (!entry.IsKeptAside() && entry.isOnMap && entry.tileValue >= value) return true;
    return false;
}

TileDefinition PlayerTileBank::FromTrackTilePiece(const TrackTilePiece& tile) {
    return OffMap(tile.GetConnections(), tile.tileValue(), tile.tileDef ? tile.tileDef->cosmeticName : "", 1);
}

std::string PlayerTileBank::ToSmartTileString(const TrackTilePiece* tile) {
    return tile ? FromTrackTilePiece(*tile).ToCompressedString() : "NULL";
}

// Compares shape, value and attachment only; count and place on the map are ignored, and a
// definition without a shape matches nothing.
bool PlayerTileBank::Equals(const TileDefinition& entry, const TileValueDefinition& definition) {
    return definition.tile && entry.tileValue == definition.value &&
           entry.attachmentName == definition.tile->cosmeticName &&
           SquareGridConnectionUtils::MatchesOtherList(entry.connections, definition.tile->connections);
}

}  // namespace sy
