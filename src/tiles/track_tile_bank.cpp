/*
 * Loads the catalogue of track shapes, matches connection sets against it, prices tiles and builds
 * tile objects. Read fills the price tables and tiles_, whose order decides which shape a lookup
 * finds first. CreateTile takes a pooled object or assembles a new one, and in both cases sets
 * value, coordinate and mesh before it raises OnTileCreated. DestroyTile hands the object to the
 * pool that CreateTile asks first.
 */
#include "tiles/track_tile_bank.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/track_tile_piece.h"
#include "tiles/track_tile_pool.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileBank);
SY_REGISTER_COMPONENT(TrackTilePiece);

namespace {

// A missing rarity reads as Common. The position in names is cast to the enum, so both must keep
// the same order: "Rare" is found at 2, which is TileRarity::Rare. No value follows Fail, so this
// relies on Fail not returning.
TileRarity ReadRarity(const engine::FieldReader& r, const std::string& field) {
    const std::string text = r.Get<std::string>("rarity", "Common");
    static constexpr const char* names[] = {"Common", "Special", "Rare", "Unique"};
    for (int i = 0; i < 4; ++i)
        if (text == names[i]) return static_cast<TileRarity>(i);
    r.Fail("rarity", field + ": unknown rarity '" + text + "'");
}

// Needs a non-empty table, which Read enforces; with no entries the upper bound would be -1, below
// the lower one.
int Clamped(const std::vector<int>& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

}  // namespace

void TrackTileBank::Read(const engine::FieldReader& r) {
    r.Read("baseTileValue", baseTileValue);
    tileValueMultiplier = r.Get<std::vector<int>>("tileValueMultiplier");
    tileRarityMultiplier = r.Get<std::vector<int>>("tileRarityMultiplier");
    if (tileValueMultiplier.empty()) r.Fail("tileValueMultiplier", "needs at least one entry");
    if (tileRarityMultiplier.empty()) r.Fail("tileRarityMultiplier", "needs at least one entry");
    // A repeated Read must start empty, or the duplicate check below would find the names of the
    // previous load.
    tiles_.clear();
    const std::vector<engine::FieldReader> shapes = r.Array("tiles");
    if (shapes.empty()) r.Fail("tiles", "the catalogue needs at least one shape");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const engine::FieldReader& s = shapes[i];
        const std::string field = "tiles[" + std::to_string(i) + "]";
        auto def = std::make_shared<TrackTileDefinition>();
        def->name = s.Get<std::string>("name");
        const std::string text = s.Get<std::string>("connections");
        const auto list = SquareGridConnectionUtils::ParseCompressedListStrict(text);
        if (!list || list->empty())
            r.Fail(field + ".connections", "needs pairs of the letters N, E, S and W, got \"" + text + "\"");
        for (const SquareGridConnection& c : *list)
            if (c.from == c.to) r.Fail(field + ".connections", "joins a side to itself in \"" + text + "\"");
        def->connections = *list;
        def->rarity = ReadRarity(s, field);
        // Without an authored order the array index is used, so the third shape gets 2.
        def->orderInBank = s.Get<std::int32_t>("orderInBank", static_cast<std::int32_t>(i));
        def->cosmeticName = s.Get<std::string>("attachment", "");
        // Checked before the shape is appended, so it is not compared with itself.
        if (FindByName(def->name)) r.Fail(field + ".name", "'" + def->name + "' is used twice");
        tiles_.push_back(std::move(def));
    }
}

std::shared_ptr<const TrackTileDefinition> TrackTileBank::GetMatchingTilePrefab(
    const std::vector<SquareGridConnection>& connections, const std::string& attachName) const {
    for (const auto& def : tiles_)
        if (def->IsEquivalent(connections, attachName)) return def;
    // This shape is not stored in tiles_: each call for the same unknown connections makes a new
    // object.
    if (attachName.empty()) return TrackTileDefinition::CreateNewDefinition(connections);
    return nullptr;
}

std::shared_ptr<const TrackTileDefinition> TrackTileBank::FindByName(const std::string& name) const {
    for (const auto& def : tiles_)
        if (def->name == name) return def;
    return nullptr;
}

int TrackTileBank::GetTileValue(const TrackTileDefinition& tile, TileValue value) const {
    // With a base of 10, value multipliers {1, 5, 25} and rarity multipliers {1, 2}, a Rare tile
    // at value index 2 costs 10 × 25 × 2 = 500; rarity index 2 is clamped to the last entry.
    return baseTileValue * Clamped(tileValueMultiplier, static_cast<int>(value)) *
           Clamped(tileRarityMultiplier, static_cast<int>(tile.rarity));
}

TrackTilePiece& TrackTileBank::CreateTile(std::shared_ptr<const TrackTileDefinition> definition,
                                          TileValue value) {
    // A released tile of this very shape comes back with its track pieces and attachment.
    TrackTilePiece* tile = TrackTilePool::Get(definition.get());
    if (!tile) {
        engine::GameObject& go = engine::GameObject::Create("Tile");
        tile = &go.AddComponent<TrackTilePiece>();
        go.AddComponent<DragAndDropTile>();
        go.AddComponent<TrackTileMesh>();
        go.layer = TrackTilePiece::TILE_LAYER;
        tile->tileDef = std::move(definition);
    }
    tile->SetTileValue(value);
    tile->SetInitialCoordinate(MapCoord::Invalid());
    // GetConnections reads tileDef, so the mesh is updated only once the definition is in place;
    // listeners of the event below then get a finished tile.
    if (TrackTileMesh* mesh = tile->trackMesh()) mesh->UpdateTileDefinition(tile->GetConnections());
    if (OnTileCreated.HasSubscribers()) OnTileCreated.Invoke(*tile);
    return *tile;
}

void TrackTileBank::DestroyTile(TrackTilePiece& tile) {
    TrackTilePool::Add(tile);
}

}  // namespace sy
