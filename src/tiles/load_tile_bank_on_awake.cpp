/*
 * Turns saved tile entries into tile objects and, in SaveTiles, rebuilds the list from those
 * objects. LoadPlayersTiles resolves the authored starting tiles, then picks one of three routes,
 * which put tiles on cells or in drawer stacks through LayOrStore and AddToDrawer. Entries that
 * give no tile are appended to PlayerTileBank::CarriedEntries. LateUpdate then checks briefly for
 * locations under laid tiles. Where the scene has no TrackTileDrawer, the stacks live in drawer_.
 */
#include "tiles/load_tile_bank_on_awake.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_city_data.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadTileBankOnAwake);

namespace {

std::string ConnectionListText(const std::vector<SquareGridConnection>& connections) {
    std::string out = "[";
    for (std::size_t i = 0; i < connections.size(); ++i)
        out += (i ? ", " : "") + SquareGridConnectionUtils::ToString(connections[i]);
    return out + "]";
}

}  // namespace

// Starting tiles are kept under their shape names here, because the catalogue that resolves them
// is loaded only later, in Start.
void LoadTileBankOnAwake::Read(const engine::FieldReader& r) {
    r.Read("catalogue", cataloguePath_);
    r.Read("cities", citiesPath_);
    authoredStartingTiles_.clear();
    if (!r.Has("startingTiles")) return;
    for (const engine::FieldReader& s : r.Array("startingTiles")) {
        StartingTile tile;
        const int value = s.Get<int>("tileValue", 0);
        if (value < 0 || value > 3) s.Fail("tileValue", "must be a tile value 0 to 3");
        tile.tileValue = static_cast<TileValue>(value);
        tile.startsOnMap = s.Get<bool>("startsOnMap", false);
        if (s.Has("startingPosition")) {
            const engine::FieldReader at = s.Child("startingPosition");
            tile.startingPosition = {at.Get<std::int32_t>("c"), at.Get<std::int32_t>("r")};
        }
        authoredStartingTiles_.emplace_back(s.Get<std::string>("tile"), tile);
    }
}

// Subscribes before the early return, so a reverted save still reaches Revert when there is no map
// or catalogue path. Unless LoadPlayersTiles was given a catalogue by then, Revert clears tiles
// and builds none.
void LoadTileBankOnAwake::Start() {
    revert_ = PlayerTileBank::OnPlayerRevertedSavedData.Subscribe([this] { Revert(); });
    WorldMap* map = WorldMap::instance();
    if (!map || cataloguePath_.empty()) return;
    LoadPlayersTiles(*map, engine::Resources::Load<TrackTileBank>(cataloguePath_),
                     citiesPath_.empty() ? nullptr : engine::Resources::Load<MapCityData>(citiesPath_));
}

void LoadTileBankOnAwake::OnDestroy() {
    revert_ = engine::Subscription();
}

void LoadTileBankOnAwake::LoadPlayersTiles(WorldMap& map, std::shared_ptr<const TrackTileBank> catalogue,
                                           std::shared_ptr<const MapCityData> cities) {
    map_ = &map;
    catalogue_ = std::move(catalogue);
    cities_ = cities;
    // Leaves before any save, so a missing catalogue cannot replace the player's list with an
    // empty one. OnFinishLoadingTiles is not raised either.
    if (!catalogue_) {
        engine::Log::Error("Tile bank: no tile catalogue; the saved tiles stay as they are");
        return;
    }
    // The authored starting tiles name catalogue shapes.
    startingTiles.clear();
    for (const auto& [name, authored] : authoredStartingTiles_) {
        StartingTile tile = authored;
        tile.tile = catalogue_->FindByName(name);
        // Only resolved shapes get into startingTiles: ArrangeInDefaultLayout calls IsEquivalent
        // on them without a null check.
        if (!tile.tile) {
            engine::Log::Error("Tile bank: starting tile '{0}' is not in the catalogue", name);
            continue;
        }
        startingTiles.push_back(tile);
    }
    // KeepAside and ShapeForEntry append to this list, so it has to be empty before a route below
    // runs.
    PlayerTileBank::CarriedEntries().clear();
    const std::vector<TileDefinition> saved = PlayerTileBank::LoadTiles();
    // Without a city catalogue the count is 0, so a non-empty save gets the starting layout. So
    // does a count of 1, while 2 keeps the saved layout.
    const int connected = cities ? cities->CountAllConnectedLocations() : 0;
    if (saved.empty()) {
        GiveDefaultTiles(startingTiles);
    } else if (connected < 2) {
        ArrangeInDefaultLayout(saved);
    } else {
        CreateTilesFromSaveData(saved);
    }
    // Factories are placed by their own object's start, which may follow this one.
    locationCheckFrames_ = 2;
    // Raised before the location checks in LateUpdate, so a listener may still see a laid tile
    // that goes to the drawer shortly afterwards.
    OnFinishLoadingTiles.Invoke();
}

// Locations are looked for twice: in the city catalogue, which can name one whose object is not on
// its cell yet, and on the cell itself, which also works without a catalogue. The answers are
// worded to finish LayOrStore's warning, as in "cell ... is taken".
const char* LoadTileBankOnAwake::WhyNotOnMap(MapCoord coord) const {
    const WorldMap* map = map_.Get();
    if (!map || map->IsOutsideBoard(coord)) return "off the board";
    if (map->IsOutsideSafeArea(coord, PlayerTileBank::SAFE_AREA)) return "in the map's border";
    if (cities_ && cities_->GetLocationAtCoord(coord)) return "a location's cell";
    const MapCell* cell = map->GetCell(coord);
    if (!cell) return "off the board";
    if (cell->GetCellObject<MapTileLocation>()) return "a location's cell";
    return cell->IsEmpty() ? nullptr : "taken";
}

void LoadTileBankOnAwake::LateUpdate() {
    if (locationCheckFrames_ <= 0) return;
    --locationCheckFrames_;
    if (MoveTilesOffLocations()) SaveTiles();
}

bool LoadTileBankOnAwake::MoveTilesOffLocations() {
    WorldMap* map = map_.Get();
    if (!map) return false;
    bool moved = false;
    for (TrackTilePiece* tile : TilesOnMap()) {
        if (!PlayerTileBank::StandsOnLocation(*map, *tile)) continue;
        engine::Log::Warning("Tile bank: a saved tile stood on the location at {0}; it goes to the drawer",
                             MapCoordUtils::ToString(tile->coordinate()));
        AddToDrawer(*tile, 1);
        moved = true;
    }
    return moved;
}

// Direction does not count: of left-right, right-left and left-top, the first and third are kept
// and `repeated` becomes true. isOnMap is copied unchanged, so the caller has to keep a repeated
// entry off the map.
TileDefinition LoadTileBankOnAwake::WithoutRepeatedConnections(const TileDefinition& entry, bool& repeated) {
    TileDefinition out = entry;
    out.connections.clear();
    repeated = false;
    for (const SquareGridConnection& c : entry.connections) {
        const bool seen = std::any_of(out.connections.begin(), out.connections.end(), [&](const auto& o) {
            return (o.from == c.from && o.to == c.to) || (o.from == c.to && o.to == c.from);
        });
        if (seen)
            repeated = true;
        else
            out.connections.push_back(c);
    }
    if (repeated)
        engine::Log::Error(
            "Tile bank: the saved entry \"{0}\" repeats a connection; its tiles go to the drawer",
            entry.ToCompressedString());
    return out;
}

// One tile object stands for a whole stack of `count`. It leaves the board first, as it may still
// stand on a cell.
void LoadTileBankOnAwake::AddToDrawer(TrackTilePiece& tile, int count) {
    tile.RemoveFromBoard();
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this))
        drawer->AddTiles(tile, count);
    else
        drawer_.emplace_back(tile, count);
}

void LoadTileBankOnAwake::LayOrStore(std::shared_ptr<const TrackTileDefinition> shape, TileValue value,
                                     bool onMap, MapCoord cell, int count) {
    TrackTilePiece& tile = TrackTileBank::CreateTile(shape, value);
    // `why` is null both for a free cell and for a tile not meant for the map, so the test below
    // needs `onMap` as well.
    const char* why = onMap ? WhyNotOnMap(cell) : nullptr;
    if (onMap && !why) {
        tile.PlaceOnMapAtCellCoord(cell);
        onMap_.emplace_back(tile);
        // One tile stands on a cell; the rest of a grouped entry waits in the drawer.
        if (count > 1) {
            engine::Log::Warning(
                "Tile bank: {0} tiles were saved on cell {1}; one is laid there, the rest go "
                "to the drawer",
                count, MapCoordUtils::ToString(cell));
            // The laid tile cannot also be a drawer stack, so the rest get a second object: a
            // count of 3 gives one laid tile and a stack of 2.
            AddToDrawer(TrackTileBank::CreateTile(std::move(shape), value), count - 1);
        }
        return;
    }
    if (onMap)
        engine::Log::Warning("Tile bank: cell {0} is {1}; its {2} saved tile(s) go to the drawer",
                             MapCoordUtils::ToString(cell), why, count);
    AddToDrawer(tile, count);
}

bool LoadTileBankOnAwake::KeepAside(const TileDefinition& entry) {
    if (!entry.IsKeptAside()) return false;
    PlayerTileBank::CarriedEntries().push_back(entry);
    return true;
}

// Saves straight away, so that a later load finds tiles in the list and does not hand out the
// starting set again.
void LoadTileBankOnAwake::GiveDefaultTiles(const std::vector<StartingTile>& tiles) {
    for (const StartingTile& s : tiles)
        LayOrStore(s.tile, s.tileValue, s.startsOnMap, s.startingPosition, 1);
    SaveTiles();
}

// Entries first claim starting tiles, then the claims are laid and the leftovers stacked. `saved`,
// `left` and `claimed` share one index per entry, so kept-aside entries hold their place with
// nothing left to claim.
void LoadTileBankOnAwake::ArrangeInDefaultLayout(const std::vector<TileDefinition>& savedList) {
    // An entry that repeats a connection is matched by its shape (each connection once).
    std::vector<TileDefinition> saved;
    saved.reserve(savedList.size());
    for (const TileDefinition& entry : savedList) {
        bool repeated = false;
        saved.push_back(entry.IsKeptAside() ? entry : WithoutRepeatedConnections(entry, repeated));
        if (repeated) saved.back().isOnMap = false;
    }
    // Every saved tile claims at most one starting tile, and every starting tile is claimed by at most one
    // saved tile: a grouped entry ("4x" of a shape) claims up to four. Exact matches are claimed first (a
    // tile that starts on the map by an entry on its cell), then matches by shape and value alone (a
    // starting tile the player moved elsewhere goes back to its cell). Starting tiles no saved tile claims
    // are not handed out again: the player no longer has them, and the map start never adds tiles.
    std::vector<StartingTile> unclaimed = startingTiles;
    std::vector<int> left(saved.size(), 0);
    std::vector<std::vector<StartingTile>> claimed(saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (!saved[i].IsKeptAside()) left[i] = saved[i].count;
    const auto matches = [](const StartingTile& s, const TileDefinition& entry, bool exact) {
        return s.tileValue == entry.tileValue &&
               s.tile->IsEquivalent(entry.connections, entry.attachmentName) &&
               (!exact || !s.startsOnMap || (entry.isOnMap && entry.placedCoordinate == s.startingPosition));
    };
    // The exact pass covers all entries before the loose one begins. With a starting tile at
    // (2,3), an entry at (5,5) listed first cannot take it from a like entry at (2,3) listed
    // second.
    for (const bool exact : {true, false}) {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            while (left[i] > 0) {
                // An entry on a starting cell takes that cell's starting tile before one from the drawer.
                auto match = std::find_if(unclaimed.begin(), unclaimed.end(), [&](const StartingTile& s) {
                    return exact && s.startsOnMap && matches(s, saved[i], true);
                });
                if (match == unclaimed.end())
                    match = std::find_if(unclaimed.begin(), unclaimed.end(),
                                         [&](const StartingTile& s) { return matches(s, saved[i], exact); });
                if (match == unclaimed.end()) break;
                claimed[i].push_back(*match);
                unclaimed.erase(match);
                --left[i];
            }
        }
    }
    // An entry of 4 that claimed two map tiles and one drawer tile lays two, counts one for the
    // drawer and adds the one left over, giving a single stack of 2.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const TileDefinition& entry = saved[i];
        if (KeepAside(entry)) continue;
        std::shared_ptr<const TrackTileDefinition> drawerShape;
        int inDrawer = 0;
        for (const StartingTile& s : claimed[i]) {
            if (s.startsOnMap) {
                LayOrStore(s.tile, s.tileValue, true, s.startingPosition, 1);
            } else {
                drawerShape = s.tile;
                ++inDrawer;
            }
        }
        if (left[i] > 0) {
            // ShapeForEntry carries the entry it is given when no shape matches, so this copy
            // holds only the unclaimed count; the full count would carry the claimed tiles a
            // second time.
            TileDefinition rest = entry;
            rest.count = left[i];
            if (!drawerShape) drawerShape = ShapeForEntry(rest);
            if (drawerShape) inDrawer += left[i];
        }
        if (drawerShape && inDrawer > 0)
            AddToDrawer(TrackTileBank::CreateTile(drawerShape, entry.tileValue), inDrawer);
    }
    if (!unclaimed.empty())
        engine::Log::Info(
            "Tile bank: {0} starting tile(s) are no longer in the save and are not handed out again",
            unclaimed.size());
    // Comes last because the list is rebuilt from the tile objects: a save before the loop ends
    // would miss the tiles not made yet.
    SaveTiles();
}

std::shared_ptr<const TrackTileDefinition> LoadTileBankOnAwake::ShapeForEntry(
    const TileDefinition& entry) const {
    auto def = catalogue_->GetMatchingTilePrefab(entry.connections, entry.attachmentName);
    if (!def) {
        engine::Log::Error("Failed to find tile matching {0} wAttach:{1}",
                           ConnectionListText(entry.connections), entry.attachmentName);
        PlayerTileBank::CarriedEntries().push_back(entry);
    }
    return def;
}

// KeepAside gets the entry untouched, while shape matching uses the one without repeats. A
// repeated entry puts its whole count in the drawer, even if its cell is free.
void LoadTileBankOnAwake::CreateTilesFromSaveData(const std::vector<TileDefinition>& saved) {
    for (const TileDefinition& saved_entry : saved) {
        if (KeepAside(saved_entry)) continue;
        bool repeated = false;
        const TileDefinition entry = WithoutRepeatedConnections(saved_entry, repeated);
        if (auto def = ShapeForEntry(entry))
            LayOrStore(std::move(def), entry.tileValue, entry.isOnMap && !repeated, entry.placedCoordinate,
                       entry.count);
    }
}

std::vector<TrackTilePiece*> LoadTileBankOnAwake::TilesOnMap() const {
    // Every tile standing on the map now, wherever it came from (the layout changes by dragging).
    if (WorldMap* map = map_.Get()) return PlayerTileBank::TilesOnMap(*map);
    // onMap_ serves only when the map is gone. Its references may then be empty or lead to tiles
    // since put in the drawer, hence the checks.
    std::vector<TrackTilePiece*> out;
    for (const auto& t : onMap_)
        if (TrackTilePiece* tile = t.Get();
            tile && tile->isPlacedInWorld() && !tile->IsInteractionBlocked(InteractionBlockReason::IS_BRIDGE))
            out.push_back(tile);
    return out;
}

std::vector<PlayerTileBank::DrawerStack> LoadTileBankOnAwake::DrawerStacks() const {
    if (const TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) return drawer->GetTilesToSave();
    std::vector<PlayerTileBank::DrawerStack> out;
    for (const auto& [t, count] : drawer_)
        if (TrackTilePiece* tile = t.Get()) out.emplace_back(tile, count);
    return out;
}

// Without a map nothing is stored. Tiles the bank hands back in `moved` leave the board only after
// it has finished with both lists.
void LoadTileBankOnAwake::SaveTiles(bool writeNow) {
    WorldMap* map = map_.Get();
    if (!map) return;
    std::vector<TrackTilePiece*> moved;
    PlayerTileBank::SaveTiles(*map, TilesOnMap(), DrawerStacks(), &moved, writeNow);
    for (TrackTilePiece* tile : moved)
        AddToDrawer(*tile, 1);
}

// Old tiles go first, because WhyNotOnMap turns away a taken cell and the reverted tile would land
// in the drawer. The saved layout is used whatever the number of connected locations.
void LoadTileBankOnAwake::Revert() {
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) drawer->RemoveAllTilesFromDrawer();
    for (const auto& [t, count] : drawer_)
        if (TrackTilePiece* tile = t.Get()) TrackTileBank::DestroyTile(*tile);
    drawer_.clear();
    for (TrackTilePiece* tile : TilesOnMap())
        TrackTileBank::DestroyTile(*tile);
    onMap_.clear();
    if (catalogue_) CreateTilesFromSaveData(PlayerTileBank::LoadTiles());
}

}  // namespace sy
