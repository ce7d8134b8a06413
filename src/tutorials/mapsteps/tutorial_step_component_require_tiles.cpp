/*
 * Runs the two tutorial steps that make the player handle tiles: placing given connections on
 * given cells, and having enough tiles of one value to trade. Both top up the drawer at the start,
 * unblock its input and dock it, then return it to the normal dock at the end. The placement step
 * also installs a placement rule on the map, holds dropped tiles in place and sets didFail when
 * something goes wrong. Its held tiles stay blocked past the step's end, until the tutorial
 * finishes.
 */
#include "tutorials/mapsteps/tutorial_step_component_require_tiles.h"

#include "economy/shop/asset_field.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/render/view/camera.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/bags/track_tile_weightings.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/dragdrop/dropped_tile_event_data.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/mapsteps/tutorial_step_component_tile_drawer.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentRequireTilePlacementOnCoords);
SY_REGISTER_DATA_ASSET(TutorialStepComponentRequireTileTrade);

namespace {

// Gives the first track tile among the cell's objects, or null when the map, world, cell or tile
// is missing.
TrackTilePiece* RequiredTileOn(const TutorialStepContext& context, MapCoord coord) {
    const MapContext* map = context.map.Get();
    WorldMap* world = map ? map->worldMap() : nullptr;
    const MapCell* cell = world ? world->GetCell(coord) : nullptr;
    if (!cell) return nullptr;
    for (CellObject* o : cell->Objects())
        if (auto* tile = dynamic_cast<TrackTilePiece*>(o)) return tile;
    return nullptr;
}

}  // namespace

void TutorialStepComponentRequireTilePlacementOnCoords::Read(const engine::FieldReader& r) {
    specificTiles.clear();
    if (r.Has("specificTiles")) {
        for (const engine::FieldReader& e : r.Array("specificTiles")) {
            SpecificTile t;
            const engine::FieldReader cell = e.Child("mapCoord");
            cell.Read("c", t.mapCoord.c);
            cell.Read("r", t.mapCoord.r);
            const std::string text = e.Get<std::string>("allowableConnectionType");
            // Needs exactly two characters: "NS" is parsed as a pair of sides, while "N" or "NES"
            // is reported as no connection.
            const auto c = text.size() == 2 ? SquareGridConnection::LoadFromCompressedString(text[0], text[1])
                                            : std::nullopt;
            if (!c)
                e.Fail("allowableConnectionType", "\"" + text + "\" is no connection (two of N, E, S, W)");
            t.allowableConnectionType = *c;
            specificTiles.push_back(t);
        }
    }
    r.Read("failIfCellsAreOffscreen", failIfCellsAreOffscreen);
    dockTileDrawer = tutorial_tile_steps::ReadDock(r, "dockTileDrawer", dockTileDrawer);
    tileValueToGiveIfMissingTiles = ReadTileValue(r, "tileValueToGiveIfMissingTiles", TileValue::Wood);
}

// With a list, every cell outside it is blocked, and a listed cell takes only a tile joining the
// right sides. Given one entry, (3,4) with "NS", a north-south tile fits there, an east-west tile
// does not, and any tile at (5,4) is blocked. Several entries for one cell act as alternatives. A
// null or empty list blocks nothing.
bool TutorialStepComponentRequireTilePlacementOnCoords::IsCellBlockedForTile(
    const std::vector<SpecificTile>* active, MapCoord coord, const TrackTilePiece& tile) {
    if (!active || active->empty()) return false;
    for (const SpecificTile& t : *active)
        if (t.mapCoord == coord &&
            tile.ConnectsNeighbours(t.allowableConnectionType.from, t.allowableConnectionType.to))
            return false;
    return true;
}

// Clears the listed cells of tiles that the placement rule would refuse; tiles on other cells are
// left alone.
void TutorialStepComponentRequireTilePlacementOnCoords::SendWrongTilesBack(
    TrackTileDrawer& drawer, const TutorialStepContext& context) {
    for (const SpecificTile& t : specificTiles) {
        TrackTilePiece* tile = RequiredTileOn(context, t.mapCoord);
        if (!tile || !IsCellBlockedForTile(&specificTiles, t.mapCoord, *tile)) continue;
        tile->RemoveFromBoard();
        // The tile may have been held by an earlier drop, and must be movable again once it is in
        // the drawer.
        tile->UnblockInteraction(InteractionBlockReason::TUTORIAL);
        drawer.AddTileAnimated(*tile, true);
    }
}

// Creates tiles for listed cells that have no fitting tile, either on the cell or in the drawer.
void TutorialStepComponentRequireTilePlacementOnCoords::RefillDrawer(TrackTileDrawer& drawer,
                                                                     const TutorialStepContext& context) {
    const std::shared_ptr<TrackTileBank> catalogue = LoadTileCatalogue();
    if (!catalogue) return;
    std::vector<std::shared_ptr<const TrackTileDefinition>> missing;
    for (const SpecificTile& t : specificTiles) {
        const TrackTilePiece* there = RequiredTileOn(context, t.mapCoord);
        if (there && !IsCellBlockedForTile(&specificTiles, t.mapCoord, *there)) continue;
        if (drawer.FindTileMatching(t.allowableConnectionType, tileValueToGiveIfMissingTiles)) continue;
        if (auto definition = catalogue->GetMatchingTilePrefab({t.allowableConnectionType}, ""))
            missing.push_back(std::move(definition));
    }
    // Tiles are added only after all cells have been looked at, so a new tile is not mistaken for
    // one the drawer already had. Two empty cells that need "NS", with no such tile in the drawer,
    // therefore get two.
    for (const auto& definition : missing) {
        TrackTilePiece& tile = TrackTileBank::CreateTile(definition, tileValueToGiveIfMissingTiles);
        engine::Log::Warning("Created Tile {0}:{1}", definition->name,
                             static_cast<int>(tileValueToGiveIfMissingTiles));
        drawer.AddTiles(tile, 1);
    }
}

// Lifts the tutorial block from each tile that still exists, then drops the subscription so that
// the next start can subscribe anew.
void TutorialStepComponentRequireTilePlacementOnCoords::ReleaseHeldTiles() {
    for (const engine::Ref<TrackTilePiece>& ref : heldTiles_)
        if (TrackTilePiece* tile = ref.Get()) tile->UnblockInteraction(InteractionBlockReason::TUTORIAL);
    heldTiles_.clear();
    tutorialFinished_.Reset();
}

void TutorialStepComponentRequireTilePlacementOnCoords::StepStarted(const TutorialStepContext& context) {
    events_.Clear();
    didFail = false;
    events_ += DragAndDropTile::OnTileDroppedEvent.Subscribe(
        [this](DragAndDropTile& dropped, const DroppedTileEventData& data) {
            // A drop that carries a relocation reason fails the step, and its tile is not held.
            if (data.relocationReason != TileRelocationReason::None) {
                didFail = true;
                return;
            }
            if (TrackTilePiece* tile = dropped.tile()) {
                // Blocked under the tutorial's own reason, the same one that ReleaseHeldTiles and
                // SendWrongTilesBack lift.
                tile->BlockInteraction(InteractionBlockReason::TUTORIAL);
                heldTiles_.emplace_back(tile);
            }
        });
    // Looks at the cells only when a map drag ends. Viewport coordinates run from 0 to 1 across
    // the screen, so a cell at x = 1.2 lies beyond the right edge and fails the step, while one
    // exactly at 0 or 1 passes.
    events_ += WorldPanning::OnFinishedDraggingMap().Subscribe([this] {
        const engine::Camera* camera = engine::Camera::main();
        if (!failIfCellsAreOffscreen || !camera) return;
        for (const SpecificTile& t : specificTiles) {
            const engine::Vector3 v = camera->WorldToViewportPoint(WorldMap::GetCellPosition(t.mapCoord));
            if (v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) {
                didFail = true;
                return;
            }
        }
    });
    // The tiles held in place go free as the tutorial ends (not the step: a later step may need them).
    if (context.events && !tutorialFinished_.IsActive())
        tutorialFinished_ =
            context.events->OnTutorialFinished.Subscribe([this](TutorialData&) { ReleaseHeldTiles(); });
    // The rule reads specificTiles through `this`, so StepEnded has to take it off the map again.
    if (MapContext* map = context.map.Get())
        map->tutorialBlocksPlacement = [this](const MapCell& cell, const TrackTilePiece& tile) {
            return IsCellBlockedForTile(&specificTiles, cell.coord, tile);
        };
    TrackTileDrawer* drawer = tutorial_tile_steps::DrawerOf(context);
    // The handlers and the placement rule above are already in force; without a drawer only the
    // tile supply and docking are left out.
    if (!drawer) return;
    // Wrong tiles are handed to the drawer before RefillDrawer searches it for what is lacking.
    SendWrongTilesBack(*drawer, context);
    RefillDrawer(*drawer, context);
    drawer->UnblockTileInput(InteractionBlockReason::TUTORIAL);
    drawer->DockTileDrawer(dockTileDrawer);
}

void TutorialStepComponentRequireTilePlacementOnCoords::StepEnded(const TutorialStepContext& context) {
    events_.Clear();
    // Without this, later steps would still be limited to this step's cells.
    if (MapContext* map = context.map.Get()) map->tutorialBlocksPlacement = nullptr;
    // The drawer's tiles are left free to move: nothing else would lift a block set here.
    if (TrackTileDrawer* drawer = tutorial_tile_steps::DrawerOf(context))
        drawer->DockTileDrawer(TrackTileDrawer::DockType::Normal);
}

void TutorialStepComponentRequireTileTrade::Read(const engine::FieldReader& r) {
    tileValue = ReadTileValue(r, "tileValue", tileValue);
    // An absent key keeps the present weightings. With none at all, StepStarted creates no tiles.
    if (r.Has("tilesToCreateIfRequired"))
        tilesToCreateIfRequired = economy::ReadAssetField<TrackTileWeightings>(r, "tilesToCreateIfRequired");
    dockTileDrawer = tutorial_tile_steps::ReadDock(r, "dockTileDrawer", dockTileDrawer);
}

void TutorialStepComponentRequireTileTrade::StepStarted(const TutorialStepContext& context) {
    // Only writes a log line; a drop changes neither didFail nor the drawer here.
    dropped_ = DragAndDropTile::OnTileDroppedEvent.Subscribe(
        [](DragAndDropTile& tile, const DroppedTileEventData& data) {
            const TrackTilePiece* piece = tile.tile();
            engine::Log::Info("TuteRequireTileTrade.HandleOnTileDroppedEvent({0}, {1})",
                              piece ? piece->gameObject().name : std::string("?"),
                              TileRelocationReasonName(data.relocationReason));
        });
    didFail = false;
    TrackTileDrawer* drawer = tutorial_tile_steps::DrawerOf(context);
    if (!drawer) return;
    // Counts the drawer once and then adds one per created tile: a drawer two short of
    // TILES_FOR_A_TRADE gets two. Each shape is drawn at random, but all share tileValue, and a
    // drawer with enough gets none.
    for (int have = drawer->GetTileCount(tileValue); have < TILES_FOR_A_TRADE && tilesToCreateIfRequired;
         ++have) {
        auto definition = tilesToCreateIfRequired->GetRandomTileDefinition(false);
        // Stops when the weightings yield no definition, leaving the drawer with what it has.
        if (!definition) break;
        drawer->AddTiles(TrackTileBank::CreateTile(std::move(definition), tileValue), 1);
    }
    drawer->UnblockTileInput(InteractionBlockReason::TUTORIAL);
    drawer->DockTileDrawer(dockTileDrawer);
}

void TutorialStepComponentRequireTileTrade::StepEnded(const TutorialStepContext& context) {
    // Ends the logging with the step; tiles created for the trade stay in the drawer.
    dropped_.Reset();
    if (TrackTileDrawer* drawer = tutorial_tile_steps::DrawerOf(context))
        drawer->DockTileDrawer(TrackTileDrawer::DockType::Normal);
}

}  // namespace sy
