/*
 * Opens, checks, saves and closes a map's edit session. Entering and leaving are handed to the
 * edit-mode window if there is one; without it the session sets its own flag and raises the
 * events. Saving passes through IsCurrentLayoutValid, which combines the location registry, the
 * shipment hook and the bridges. Subsystems above the tiles are asked through the map's hooks, and
 * an unset hook counts as nothing to report.
 */
#include "tiles/editmode/map_edit_session.h"

#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "ui/components/scale_ui_particles_with_menu_state.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

// A location the saved network already holds: enabled and connected in its data, or the starting city.
bool SessionCountsAsConnected(const MapTileLocation& location) {
    // Being enabled is asked here only of the starting city; a connected location passes on the
    // first test alone.
    return location.IsLocationConnected() || (location.IsLocationEnabled() && location.IsStartingCity());
}

}  // namespace

// The hooks stay in the map's context and are read at each call, so those filled in after this
// session was made are seen too.
const MapEditModeHooks& MapEditSession::hooks() const {
    return map_.editModeHooks;
}

void MapEditSession::EnterEditLayoutMode() {
    // The window takes over completely: neither the flag nor the events below are touched on this
    // path.
    if (MapTileEditMode* window = map_.editMode()) {
        window->Open();
        return;
    }
    // Set before the events go out, so that a listener asking the session finds the new state;
    // leaving clears it in the same order.
    editing_ = true;
    OnEnterEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
}

void MapEditSession::ExitEditLayoutMode() {
    if (MapTileEditMode* window = map_.editMode()) {
        window->Close();
        return;
    }
    editing_ = false;
    OnExitEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(false);
}

// Reasons are kept as bits, not counted. With reasons of value 1 and 2 both set the field holds 3,
// and lifting the first leaves 2. Blocking twice for one reason is undone by a single unblock. The
// window is told each time, even if nothing changed.
void MapEditSession::BlockExitingEditMode(UndoIsBlockedReason reason) {
    blocked_ |= static_cast<std::int32_t>(reason);
    if (MapTileEditMode* window = map_.editMode()) window->HandleExitBlockingChanged();
}

void MapEditSession::UnblockExitingEditMode(UndoIsBlockedReason reason) {
    blocked_ &= ~static_cast<std::int32_t>(reason);
    if (MapTileEditMode* window = map_.editMode()) window->HandleExitBlockingChanged();
}

MapTileLocation* MapEditSession::FirstCutOffLocation() const {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return nullptr;
    // The registry's list may also hold locations that were not joined before; those are passed
    // over, so new places do not make a layout invalid.
    for (MapTileLocation* location : registry->GetUnconnectedLocations())
        if (location && SessionCountsAsConnected(*location)) return location;
    return nullptr;
}

bool MapEditSession::IsCurrentLayoutValid() const {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    // An empty network is invalid even though no location would be reported as cut off.
    if (!registry || registry->pathfinder().Network().empty()) return false;
    if (const auto& broken = hooks().anyShipmentPathBroken; broken && broken()) return false;
    if (FirstCutOffLocation()) return false;
    const TileBridgeController* bridges = TileBridgeController::instance();
    // A map without a bridge controller has no bridge to commit and passes.
    return !bridges || bridges->AreAllBridgesCommitted();
}

bool MapEditSession::IsCurrentLayoutValidForTrade() const {
    const auto& pending = hooks().factoryBubblesPending;
    // Stricter than saving: a layout that may be saved is still refused for a trade while a
    // factory bubble shows a pending change.
    return IsCurrentLayoutValid() && !(pending && pending());
}

bool MapEditSession::IsDoingLocationLevelUp() const {
    const auto& showing = hooks().locationLevelUpShowing;
    // False asks about a level-up on screen now; the method below passes true to include one that
    // is still waiting.
    return showing && showing(false);
}

bool MapEditSession::IsDoingOrWillDoLocationLevelUp() const {
    const auto& showing = hooks().locationLevelUpShowing;
    return showing && showing(true);
}

bool MapEditSession::ValidateAndSaveLayout() {
    // Refusal comes before anything is stored, so a false result leaves the saved layout as it
    // was.
    if (TileDropArea::AreAnyTilesBeingDragged() || !IsCurrentLayoutValid()) return false;
    // Everything is stored first and written once: the tile list here, the bridges by the commit's
    // listeners (which ask for an immediate save; the write below answers it).
    if (auto* bank = engine::FindObjectOfType<LoadTileBankOnAwake>()) bank->SaveTiles(false);
    OnCommitMapChanges.Invoke();
    // Comes after the commit event so that what its listeners store is part of this write. Without
    // loaded progression the write is skipped, yet the result is still true.
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->Save();
    return true;
}

void MapEditSession::LockTilesDoingDeliveries() const {
    WorldMap* map = WorldMap::instance();
    const auto& cellsUnderRunningShipments = hooks().cellsUnderRunningShipments;
    if (!map || !cellsUnderRunningShipments) return;
    // This only adds locks; releasing those of cells the trains have left is the work of
    // RefreshDeliveryTileLocks.
    for (const MapCoord coord : cellsUnderRunningShipments())
        if (const MapCell* cell = map->GetCell(coord))
            cell->ForEachObject([](CellObject& o) {
                // A cell can hold other kinds of objects; the cast picks out the track pieces.
                if (auto* tile = dynamic_cast<TrackTilePiece*>(&o)) tile->LockTile();
            });
}

void MapEditSession::RefreshDeliveryTileLocks() const {
    WorldMap* map = WorldMap::instance();
    if (!map) return;
    for (MapCell* cell : map->GetCells())
        if (cell->MayHoldObjects())
            cell->ForEachObject([](CellObject& o) {
                if (auto* tile = dynamic_cast<TrackTilePiece*>(&o)) tile->UnlockTile();
            });
    // Must follow the unlocking. If trains stood on A and B and now stand on B and C, all are
    // freed first, then B and C are locked, which leaves A movable.
    LockTilesDoingDeliveries();
}

bool MapEditSession::RunConnectionTest() const {
    WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return false;
    std::vector<MapTileLocation*> connected;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* location = ref.Get(); location && location->IsLocationConnected())
            connected.push_back(location);
    // Two different ends are needed, and this also ensures that `size() - 1` and the two elements
    // read below are valid.
    if (connected.size() < 2) return false;
    // The upper bound is exclusive, hence the + 1: with three locations the draws are from 0 to 2,
    // then from 0 to 1. The first two after the shuffle are a random pair.
    for (std::size_t i = connected.size() - 1; i > 0; --i)  // Fisher-Yates on the engine's generator
        std::swap(connected[i], connected[static_cast<std::size_t>(engine::Random::Range(0, int(i) + 1))]);
    const MapTileLocation& from = *connected[0];
    const MapTileLocation& to = *connected[1];
    const MapEditModeHooks::ShipmentPaths& shipmentPaths = hooks().shipmentPaths;
    // Without a path finder the path is empty, so the test fails in the same way as for a missing
    // route.
    const std::vector<MapCoord> path = shipmentPaths.findPath
                                           ? shipmentPaths.findPath(from.coordinate(), to.coordinate())
                                           : std::vector<MapCoord>{};
    if (path.empty()) {
        engine::Log::Info("NO PATH TO DEST");
        return false;
    }
    (void)registry->GetOrCalculatePath(from, to);
    // The time is computed and thrown away, as is the registry's path above: both calls are merely
    // exercised, and the result depends on the shipment path alone.
    if (shipmentPaths.secondsForPath) (void)shipmentPaths.secondsForPath(path);
    return true;
}

}  // namespace sy
