/*
 * Moves bridges between ghost, built and destroyed by keeping them in separate lists. A finished
 * drag may put a ghost in ghostBridges_; building it gives it its tiles but leaves it in that
 * list, and only committing the map changes moves it to activeBridges_ and writes the save. Undo
 * depends on that split: it collapses what is in ghostBridges_ and stands the records in
 * destroyedBridges_ up again as active bridges. Static events announce each step, and this class
 * listens to three of them itself to rebuild the paths.
 */
#include "tiles/bridges/tile_bridge_controller.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/bridge_effects.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_pathing.h"
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"
#include "tiles/bridges/visual_tile_bridge.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_utilities.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(TileBridgeController);

// Copies the settings only. The bridge lists, the destroyed records and the subscriptions start
// empty, so a copy never manages the bridges of its source.
TileBridgeController::TileBridgeController(const TileBridgeController& other)
    : SingletonBehaviour(other),
      bridgeCollapseTime(other.bridgeCollapseTime),
      bridgeCollapseAfterMerge(other.bridgeCollapseAfterMerge),
      undoCollapseTime(other.undoCollapseTime),
      styles(other.styles),
      catalogue(other.catalogue),
      stylePaths_(other.stylePaths_) {}

void TileBridgeController::Read(const engine::FieldReader& r) {
    r.Read("bridgeCollapseTime", bridgeCollapseTime);
    r.Read("bridgeCollapseAfterMerge", bridgeCollapseAfterMerge);
    if (bridgeCollapseTime < 0.0f) r.Fail("bridgeCollapseTime", "must not be below 0");
    if (bridgeCollapseAfterMerge < 0.0f) r.Fail("bridgeCollapseAfterMerge", "must not be below 0");
    // Only the paths are kept here; Awake turns them into loaded styles.
    stylePaths_ = r.Get<std::vector<std::string>>("styles", {});
}

void TileBridgeController::Awake() {
    SingletonBehaviour::Awake();
    // A path that fails leaves no gap in styles, so an index into styles need not match one into
    // stylePaths_. The styles must be ready before Start, which builds the saved bridges with
    // them.
    for (const std::string& path : stylePaths_) {
        if (auto style = engine::Resources::Load<TrackTileBridgeStyleMeshData>(path))
            styles.push_back(std::move(style));
        else
            engine::Log::Error(
                "Bridges: the bridge style '{0}' did not load; bridges of it take the first style", path);
    }
}

void TileBridgeController::Start() {
    subscriptions_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe(
        [this](TrackTilePiece& tile, MapCoord from) { HandleTilePickedUp(tile, from); });
    if (MapContext* map = MapContext::Of(*this)) {
        MapEditSession& edit = map->editSession;
        subscriptions_ += edit.OnCommitMapChanges.Subscribe([this] { HandleOnCommitMapChanges(); });
        subscriptions_ += edit.OnPressedUndo.Subscribe([this] { HandleOnUndo(); });
        subscriptions_ += edit.OnExitEditLayoutMode.Subscribe([] {
            if (BridgeBuildBubbleController* bubbles = BridgeBuildBubbleController::instance())
                bubbles->ClearAllBubbles();
        });
    }
    // The network follows every bridge built, destroyed or given up.
    for (auto* event : {&OnGhostBridgeCommitted, &OnBridgeDestroyed, &OnBridgeBuildCancelled})
        subscriptions_ += event->Subscribe([this](TileBridge&) { RebuildPaths(); });
    // The path finder gets a static function that finds the controller through instance(), and
    // OnDestroy takes it out again.
    if (WorldMapLocations* registry = WorldMapLocations::instance())
        registry->pathfinder().crossesUncommittedBridge =
            &TileBridgeController::DoesAnyTileCrossAnUncommitedBridge;
    // Must come before LoadBridges, which asks the catalogue for the tiles. One that was set
    // beforehand is kept.
    if (!catalogue) catalogue = engine::Resources::Load<TrackTileBank>(TrackTileBank::RESOURCE);
    if (PlayerDataStore* save = ActiveSave()) LoadBridges(save->GetBuiltBridges());
    // Loaded bridges settle at once: their tiles show the network as it stands.
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        HighlightBridgeTiles(registry->GetConnectedCells());
}

void TileBridgeController::HighlightBridgeTiles(
    const WorldMapPathFinder::ConnectedCells& connectedCells) const {
    std::vector<TileBridge*> bridges = activeBridges();
    // A ghost owns tiles only once it is built, so this adds the built ghosts and leaves out those
    // still waiting.
    for (TileBridge* ghost : ghostBridges())
        if (ghost->OwnsTiles()) bridges.push_back(ghost);
    for (const TileBridge* bridge : bridges)
        for (TrackTilePiece* tile : bridge->ownedTilePieces()) {
            if (const UsedConnections* used = connectedCells.Find(tile->coordinate()))
                tile->Highlight(*used);
            else
                tile->Unhighlight();
        }
}

void TileBridgeController::OnDestroy() {
    // The handlers capture this object, so they are dropped before it goes away.
    subscriptions_.Clear();
    if (WorldMapLocations* registry = WorldMapLocations::instance())
        registry->pathfinder().crossesUncommittedBridge = nullptr;
    SingletonBehaviour::OnDestroy();
}

// Skips refs whose bridge is gone without removing them from the list. The result is a snapshot,
// so a caller may loop over it while the list itself changes, as happens when a picked-up tile
// cancels a ghost.
std::vector<TileBridge*> TileBridgeController::Live(const BridgeList& list) {
    std::vector<TileBridge*> out;
    for (const auto& ref : list)
        if (TileBridge* b = ref.Get()) out.push_back(b);
    return out;
}

std::vector<TileBridge*> TileBridgeController::activeBridges() const {
    return Live(activeBridges_);
}

std::vector<TileBridge*> TileBridgeController::ghostBridges() const {
    return Live(ghostBridges_);
}

void TileBridgeController::RebuildPaths() const {
    if (WorldMapLocations* registry = WorldMapLocations::instance())
        registry->HandleOnBridgeBuiltOrDestroyed();
}

// Loading and building.

void TileBridgeController::LoadBridges(StoredTrackTileBridges& stored) {
    // Adds to the active bridges without clearing them. A record that yields no bridge is passed
    // over and stays in the stored data.
    for (const TrackTileBridgeData& record : stored.bridges())
        if (TileBridge* bridge = BuildNewBridgeFromSaveData(record)) activeBridges_.emplace_back(*bridge);
}

TileBridge* TileBridgeController::BuildNewBridgeFromSaveData(const TrackTileBridgeData& record) {
    if (record.IsKeptAside() || record.cells.empty()) return nullptr;
    WorldMap* map = WorldMap::instance();
    BridgeConnectionMap cells = BridgeConnectionMap::FromRecord(record);
    std::vector<TrackTilePiece*> tiles;
    // A cell off the board loses only its tile. It remains in the cells, so the bridge still saves
    // with the same cells as its record.
    for (const auto& [coord, connections] : cells.cells()) {
        if (map && map->IsOutsideBoard(coord)) {
            engine::Log::Error("Bridges: a saved bridge {0} has a cell off the map; its tile is left out",
                               record.CellsText());
            continue;
        }
        // The catalogue's matching tile is preferred. With no catalogue or no match, a definition
        // is made from the connections themselves, so the cell still gets a tile.
        std::shared_ptr<const TrackTileDefinition> def =
            catalogue ? catalogue->GetMatchingTilePrefab(connections, "") : nullptr;
        if (!def) def = TrackTileDefinition::CreateNewDefinition(connections);
        TrackTilePiece& tile = TrackTileBank::CreateTile(def, record.value);
        tile.PlaceOnMapAtCellCoord(coord);
        tiles.push_back(&tile);
    }
    TileBridge& bridge = MakeBridge(std::move(cells), StyleNamed(record.style));
    // Without this, a bridge drawn in a fallback style would save under that style's name.
    // SaveBridgesToPlayerData would then find no match for the old record and log the bridge as
    // destroyed and added anew.
    bridge.KeepSavedStyleName(record.style);
    // Built directly, with no ghost stage and no committed event. The caller must add the bridge
    // to a list.
    bridge.CommitBridgeAndTakeTiles(tiles);
    return &bridge;
}

TileBridge& TileBridgeController::MakeBridge(BridgeConnectionMap cells,
                                             std::shared_ptr<const TrackTileBridgeStyleMeshData> style) {
    engine::GameObject& go = engine::GameObject::Create("TileBridge", &transform());
    go.layer = TrackTilePiece::TILE_LAYER;
    // Added before TileBridge so that CreateBridgeForCells finds it on the object. The finished
    // bridge is in no list yet; that is left to the caller.
    go.AddComponent<VisualTileBridge>();
    TileBridge& bridge = go.AddComponent<TileBridge>();
    bridge.CreateBridgeForCells(std::move(cells), std::move(style));
    return bridge;
}

TileBridge* TileBridgeController::BuildBridgeStartingWithTile(
    TrackTilePiece& tile, std::shared_ptr<const TrackTileBridgeStyleMeshData> style) {
    const MapCell* cell = tile.Cell();
    WorldMap* map = WorldMap::instance();
    // Only an Alloy tile lying on a water cell can start a bridge; any other drop ends here with
    // nothing changed.
    if (!map || !cell || !MapUtilities::IsWater(cell->terrainType) || tile.tileValue() != TileValue::Alloy)
        return nullptr;
    TileBridgePathing pathing(*map, this);
    std::optional<BridgeConnectionMap> cells = pathing.GetAllTilesThatFormNewBridge(tile);
    if (!cells) return nullptr;
    // Absorbed bridges go before the new one is made. Their tiles are not sent to the drawer and
    // no cancel event is raised, because this is a merge and not the player giving a bridge up.
    for (const auto& ref : pathing.bridgesToMerge())
        if (TileBridge* absorbed = ref.Get())
            DestroyBridge(ghostBridges_, *absorbed, bridgeCollapseAfterMerge);
    TileBridge& bridge = MakeBridge(std::move(*cells), std::move(style));
    // Listed before the event and the bubble, so a handler that queries the controller already
    // finds the new ghost.
    ghostBridges_.emplace_back(bridge);
    if (OnGhostBridgeReadyToCommit.HasSubscribers()) OnGhostBridgeReadyToCommit.Invoke(bridge);
    if (BridgeBuildBubbleController* bubbles = BridgeBuildBubbleController::instance())
        bubbles->CreateBubbleToBuildBridge(bridge, [this](TileBridge& b) { HandleOnBuildButtonClicked(b); });
    return &bridge;
}

bool TileBridgeController::CommitBridge(TileBridge& bridge) {
    // The particles and the sound follow only a successful build. HandleOnCommitMapChanges calls
    // CommitGhostBridge directly and so builds without them.
    if (!CommitGhostBridge(bridge)) return false;
    if (const VisualTileBridge* visual = bridge.visualBridge()) visual->PlayCreatePartcles();
    BridgeEffects::Play(BridgeEffects::Sound::CommitBridge, bridge.transform().position());
    return true;
}

bool TileBridgeController::CommitGhostBridge(TileBridge& bridge) {
    const std::vector<TrackTilePiece*> tiles = FindMapTilesThatFormBridge(bridge);
    // With no Alloy tile on its cells the bridge cannot be built. It stays an unbuilt ghost, and
    // its bubble stays too.
    if (tiles.empty()) return false;
    bridge.CommitBridgeAndTakeTiles(tiles);
    RemoveBubbleOf(bridge);  // however it was built, its build bubble has done its job
    // Raised after the bridge is marked as committed, because the event rebuilds the paths and the
    // path finder rejects those over an uncommitted ghost. The bridge remains in ghostBridges_ so
    // that undo can still remove it.
    if (OnGhostBridgeCommitted.HasSubscribers()) OnGhostBridgeCommitted.Invoke(bridge);
    return true;
}

void TileBridgeController::ReturnToDrawer(const std::vector<TrackTilePiece*>& tiles) const {
    TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    for (TrackTilePiece* tile : tiles) {
        // Taken off the board even when there is no drawer; in that case only the warning follows.
        tile->RemoveFromBoard();
        if (drawer)
            drawer->AddTileAnimated(*tile, true);
        else
            engine::Log::Warning("Bridges: no tile drawer to take back the tile of {0}",
                                 tile->GetLocationName());
    }
}

void TileBridgeController::CancelBuildingBridge(TileBridge& bridge) {
    // A built ghost must release its tiles, or they would be destroyed with it. An unbuilt one
    // owns none, so they are looked up on the map.
    std::vector<TrackTilePiece*> tiles =
        bridge.OwnsTiles() ? bridge.ReleaseOwnedTiles() : FindMapTilesThatFormBridge(bridge);
    ReturnToDrawer(tiles);
    // Leaves the list before the event is raised, so the path rebuild it triggers no longer counts
    // this ghost.
    DestroyBridge(ghostBridges_, bridge, bridgeCollapseAfterMerge);
    if (OnBridgeBuildCancelled.HasSubscribers()) OnBridgeBuildCancelled.Invoke(bridge);
}

void TileBridgeController::DestroyActiveBridge(TileBridge& bridge) {
    // Kept until the map changes are committed or undone; HandleOnUndo rebuilds the bridge from
    // this record.
    destroyedBridges_.push_back(bridge.GetSaveData());
    // The release has to come before DestroyBridge, since a bridge takes the tiles it still owns
    // down with it.
    ReturnToDrawer(bridge.ReleaseOwnedTiles());
    DestroyBridge(activeBridges_, bridge, bridgeCollapseTime);
    if (OnBridgeDestroyed.HasSubscribers()) OnBridgeDestroyed.Invoke(bridge);
}

void TileBridgeController::DestroyBridge(BridgeList& list, TileBridge& bridge, float deathTime) {
    const auto it = std::find(list.begin(), list.end(), &bridge);
    // A bridge missing from the list is logged but still collapsed and destroyed.
    if (it == list.end())
        engine::Log::Error("FAILED TO REMOVE BRIDGE FROM LIST {0}", bridge.ToString());
    else
        list.erase(it);
    RemoveBubbleOf(bridge);
    bridge.Collapse(deathTime);
    // The object outlasts the collapse by one frame's time: a collapse of 0.6 seconds at 0.02
    // seconds per frame gives a delay of 0.62.
    engine::Destroy(&bridge.gameObject(), engine::Time::deltaTime() + deathTime);
}

void TileBridgeController::RemoveBubbleOf(const TileBridge& bridge) {
    if (BridgeBuildBubbleController* bubbles = BridgeBuildBubbleController::instance();
        bubbles && bubbles->HasBubbleForBridge(bridge))
        bubbles->RemoveButtonForBridge(bridge);
}

void TileBridgeController::RunDestroyBridgeDialog(TileBridge& bridge) {
    // Only passes the request on. The bridge stands unchanged until DestroyActiveBridge is called.
    if (OnBridgeAskToBeDestroyed.HasSubscribers()) OnBridgeAskToBeDestroyed.Invoke(bridge);
}

void TileBridgeController::HandleOnBuildButtonClicked(TileBridge& bridge) {
    // Pressing the bubble builds nothing yet; it asks the listeners, and the ghost waits for
    // CommitBridge or CancelBuildingBridge.
    if (OnGhostBridgeAskToCommit.HasSubscribers()) OnGhostBridgeAskToCommit.Invoke(bridge);
}

std::shared_ptr<const TrackTileBridgeStyleMeshData> TileBridgeController::StyleNamed(
    const std::string& name) const {
    for (const auto& s : styles)
        if (s && s->bridgeStyleName == name) return s;
    // An empty name falls back to the first style without a warning. The result is null when no
    // style is loaded, and the bridge is then made without one.
    if (!styles.empty() && !name.empty())
        engine::Log::Warning("Bridges: no bridge style '{0}'; the bridge takes the style '{1}'", name,
                             styles.front()->bridgeStyleName);
    return styles.empty() ? nullptr : styles.front();
}

std::shared_ptr<const TrackTileBridgeStyleMeshData> TileBridgeController::RandomStyle() const {
    if (styles.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three styles the index is 0, 1 or 2.
    return styles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(styles.size())))];
}

// Queries.

std::vector<TrackTilePiece*> TileBridgeController::FindMapTilesThatFormBridge(
    const TileBridge& bridge) const {
    std::vector<TrackTilePiece*> out;
    WorldMap* map = WorldMap::instance();
    if (!map) return out;
    for (const MapCoord coord : bridge.GetUniqueCoordinates()) {
        const MapCell* cell = map->GetCell(coord);
        if (!cell) continue;
        // Collects every Alloy tile in the cell and passes over tiles of other values, so the
        // result can be shorter or longer than the list of cells.
        cell->ForEachObject([&](CellObject& o) {
            if (auto* tile = dynamic_cast<TrackTilePiece*>(&o); tile && tile->tileValue() == TileValue::Alloy)
                out.push_back(tile);
        });
    }
    return out;
}

std::vector<TrackTilePiece*> TileBridgeController::GetAllTileInBridge(const TileBridge& bridge) const {
    // Owned tiles are the answer once the bridge is built; before that, the map is searched.
    return bridge.OwnsTiles() ? bridge.ownedTilePieces() : FindMapTilesThatFormBridge(bridge);
}

void TileBridgeController::LockBridgeTileInput(const TileBridge& bridge) const {
    // This reason is separate from IS_BRIDGE, which a built bridge puts on its tiles. Unlocking
    // after a cancelled destroy therefore lifts only this block and leaves the bridge's own in
    // place.
    for (TrackTilePiece* tile : GetAllTileInBridge(bridge))
        tile->BlockInteraction(InteractionBlockReason::IS_BUILDING_BRIDGE);
}

void TileBridgeController::UnlockBridgeTileInput(const TileBridge& bridge) const {
    for (TrackTilePiece* tile : GetAllTileInBridge(bridge))
        tile->UnblockInteraction(InteractionBlockReason::IS_BUILDING_BRIDGE);
}

TileBridge* TileBridgeController::GetBridgeOnCoord(MapCoord coord) const {
    // Active bridges are searched first, so one of them wins if a ghost crosses the same cell.
    for (const BridgeList* list : {&activeBridges_, &ghostBridges_})
        for (const auto& ref : *list)
            if (TileBridge* b = ref.Get(); b && b->CrossesCoord(coord)) return b;
    return nullptr;
}

bool TileBridgeController::IsBridgeActive(const TileBridge& bridge) const {
    // True only for bridges loaded, restored or already part of a map commit; a built ghost does
    // not count yet.
    return std::find(activeBridges_.begin(), activeBridges_.end(), &bridge) != activeBridges_.end();
}

bool TileBridgeController::AreAllBridgesCommitted() const {
    const auto ghosts = ghostBridges();
    // Also true when there are no ghosts at all.
    return std::all_of(ghosts.begin(), ghosts.end(),
                       [](const TileBridge* b) { return b->hasBeenCommitted(); });
}

TileBridge* TileBridgeController::GetUncommitedBridge(int index) const {
    const auto ghosts = ghostBridges();
    const int n = static_cast<int>(ghosts.size());
    for (int i = 0; i < n; ++i) {
        // Wraps the index in both directions, so callers can step past either end. With three
        // ghosts and index -1, the order tried is 2, 0, 1. With no ghosts the loop never runs, so
        // there is no division by zero.
        TileBridge* b = ghosts[static_cast<std::size_t>(((index + i) % n + n) % n)];
        if (!b->hasBeenCommitted()) return b;
    }
    return nullptr;
}

bool TileBridgeController::DoesAnyTileCrossAnUncommitedBridge(const std::vector<MapCoord>& path) {
    const TileBridgeController* controller = instance();
    // Without a controller no path is held back.
    if (!controller) return false;
    for (const TileBridge* b : controller->ghostBridges())
        if (!b->hasBeenCommitted() && b->tiles().Contains(path)) return true;
    return false;
}

bool TileBridgeController::CanUndoAnyBridges() {
    const TileBridgeController* controller = instance();
    return controller && !controller->ghostBridges().empty();
}

bool TileBridgeController::ConcreteBridgeExistsOnTile(MapCoord coord) const {
    const auto active = activeBridges();
    // Looks at active bridges only. A built ghost is reported neither here nor by
    // HasUncommitedBridgeOnCoord.
    return std::any_of(active.begin(), active.end(),
                       [&](const TileBridge* b) { return b->CrossesCoord(coord); });
}

bool TileBridgeController::HasUncommitedBridgeOnCoord(MapCoord coord) const {
    const auto ghosts = ghostBridges();
    return std::any_of(ghosts.begin(), ghosts.end(),
                       [&](const TileBridge* b) { return !b->hasBeenCommitted() && b->CrossesCoord(coord); });
}

bool TileBridgeController::ValidateAllBridges(bool includeGhosts) const {
    bool ok = true;
    const WorldMap* map = WorldMap::instance();
    std::vector<TileBridge*> bridges = activeBridges();
    if (includeGhosts)
        for (TileBridge* b : ghostBridges())
            bridges.push_back(b);
    for (const TileBridge* b : bridges)
        for (const MapCoord coord : b->GetUniqueCoordinates()) {
            // Without a world map no cell can be confirmed, so each one is logged as empty. The
            // loop goes on after a miss so that the log names them all.
            if (map && MapUtilities::HasCellObject<TrackTilePiece>(*map, coord)) continue;
            engine::Log::Error("BRIDGE ON COORD {0} HAS EMPTY MAPCELL {1}", MapCoordUtils::ToString(coord),
                               b->ToString());
            ok = false;
        }
    return ok;
}

// Edit mode.

void TileBridgeController::HandleTileFinishedDrag(TrackTilePiece& tile) {
    // The result is not needed here: a tile that completes no bridge simply stays where it was
    // dropped.
    BuildBridgeStartingWithTile(tile, RandomStyle());
}

void TileBridgeController::HandleTilePickedUp(TrackTilePiece&, MapCoord from) {
    // An invalid coordinate means the tile did not come from a map cell, so no ghost can have lost
    // it.
    if (!from.IsValid()) return;
    for (TileBridge* ghost : ghostBridges()) {
        // Built ghosts are skipped; only an unbuilt one falls apart when a tile is lifted.
        if (ghost->hasBeenCommitted() || !ghost->CrossesCoord(from)) continue;
        // One tile of a ghost bridge lifted: the rest of it goes back to the drawer.
        ghost->RemovePickedupTile(from);
        // The lifted cell is already out of the bridge, so the search for tiles to return does not
        // look there and the tile in the player's hand is left alone.
        CancelBuildingBridge(*ghost);
        return;
    }
}

void TileBridgeController::HandleOnCommitMapChanges() {
    for (TileBridge* ghost : ghostBridges()) {
        if (!ghost->hasBeenCommitted()) {
            engine::Log::Error("Trying to commit map changes - but there are UNBUILT BRIDGES {0}",
                               ghost->ToString());
            // A last attempt to build the ghost. It fails when none of its cells holds an Alloy
            // tile; the ghost is then collapsed and never reaches the active list or the save.
            if (!CommitGhostBridge(*ghost)) {
                ghost->Collapse(bridgeCollapseAfterMerge);
                engine::Destroy(&ghost->gameObject(), engine::Time::deltaTime() + bridgeCollapseAfterMerge);
                continue;
            }
        }
        activeBridges_.emplace_back(*ghost);
    }
    // Emptying both lists ends the chance to undo: built ghosts are now active, and destroyed
    // bridges can no longer be restored.
    ghostBridges_.clear();
    destroyedBridges_.clear();
    // Comes last because it saves whatever activeBridges_ holds at this point.
    SaveBridgesToPlayerData();
}

void TileBridgeController::HandleOnUndo() {
    for (TileBridge* ghost : ghostBridges()) {
        // Its tiles leave the map at once, so the paths recalculated after the undo no longer see them.
        for (TrackTilePiece* tile : ghost->ownedTilePieces())
            tile->RemoveFromBoard();
        ghost->Collapse(undoCollapseTime);
        // Tiles the ghost still owns are destroyed with it, so unlike a cancelled build nothing
        // goes to the drawer here.
        engine::Destroy(&ghost->gameObject(), undoCollapseTime);
    }
    ghostBridges_.clear();
    // Each bridge comes back as a new object with new tiles, so pointers to the old one do not
    // carry over.
    for (const TrackTileBridgeData& record : destroyedBridges_)
        if (TileBridge* bridge = BuildNewBridgeFromSaveData(record)) activeBridges_.emplace_back(*bridge);
    destroyedBridges_.clear();
}

void TileBridgeController::SaveBridgesToPlayerData() {
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    StoredTrackTileBridges& stored = save->GetBuiltBridges();
    // What should be in the save, taken from the bridges now standing. The two loops below bring
    // the stored list in line by changing only what differs.
    std::vector<TrackTileBridgeData> standing;
    for (const TileBridge* b : activeBridges())
        standing.push_back(b->GetSaveData());
    std::vector<TrackTileBridgeData>& saved = stored.bridges();
    // Runs backwards because erasing shifts later records down: erasing index 2 of 4 moves the
    // last record to index 2, and that one has already been checked.
    for (std::size_t i = saved.size(); i-- > 0;) {
        if (saved[i].IsKeptAside()) continue;  // kept as it was stored
        if (std::find(standing.begin(), standing.end(), saved[i]) != standing.end()) continue;
        engine::Log::Info("Recording DESTROYED bridge ({0})", saved[i].CellsText());
        stored.destroyedBridges().push_back(saved[i]);
        saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const TrackTileBridgeData& record : standing) {
        // Records already stored keep their place, so saving again without changes adds no
        // duplicates.
        if (std::find(saved.begin(), saved.end(), record) != saved.end()) continue;
        engine::Log::Info("Added New Bridge({0})", record.CellsText());
        saved.push_back(record);
    }
    PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_IMMEDIATE);
}

}  // namespace sy
