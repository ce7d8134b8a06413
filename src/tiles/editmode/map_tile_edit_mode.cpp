#include "tiles/editmode/map_tile_edit_mode.h"

#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/components/scale_ui_particles_with_menu_state.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(MapTileEditMode);

namespace {

// A location the saved network already holds: enabled and connected in its data, or the starting city.
bool CountsAsConnected(const MapTileLocation& location) {
    return location.IsLocationConnected() || (location.IsLocationEnabled() && location.IsStartingCity());
}

}  // namespace

// Static operations.

void MapTileEditMode::EnterEditLayoutMode() {
    if (MapTileEditMode* window = instance()) {
        if (!window->showing_) window->WindowWillShow();
        return;
    }
    isInEditingMode = true;
    OnEnterEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
}

void MapTileEditMode::ExitEditLayoutMode() {
    if (MapTileEditMode* window = instance()) {
        if (window->showing_) window->WindowWillHide();
        return;
    }
    isInEditingMode = false;
    OnExitEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(false);
}

void MapTileEditMode::BlockExitingEditMode(UndoIsBlockedReason reason) {
    reasonToBeBlocked |= static_cast<std::int32_t>(reason);
    OnExitingEditModeChanged.Invoke(reasonToBeBlocked != 0);
}

void MapTileEditMode::UnblockExitingEditMode(UndoIsBlockedReason reason) {
    reasonToBeBlocked &= ~static_cast<std::int32_t>(reason);
    OnExitingEditModeChanged.Invoke(reasonToBeBlocked != 0);
}

MapTileLocation* MapTileEditMode::FirstCutOffLocation() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return nullptr;
    for (MapTileLocation* location : registry->GetUnconnectedLocations())
        if (location && CountsAsConnected(*location)) return location;
    return nullptr;
}

bool MapTileEditMode::IsCurrentLayoutValid() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry || registry->pathfinder().Network().empty()) return false;
    if (anyShipmentPathBroken && anyShipmentPathBroken()) return false;
    if (FirstCutOffLocation()) return false;
    const TileBridgeController* bridges = TileBridgeController::instance();
    return !bridges || bridges->AreAllBridgesCommitted();
}

bool MapTileEditMode::ValidateAndSaveLayout() {
    if (TileDropArea::AreAnyTilesBeingDragged() || !IsCurrentLayoutValid()) return false;
    // Everything is stored first and written once: the tile list here, the bridges by the commit's
    // listeners (which ask for an immediate save; the write below answers it).
    if (auto* bank = engine::FindObjectOfType<LoadTileBankOnAwake>()) bank->SaveTiles(false);
    OnCommitMapChanges.Invoke();
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->Save();
    return true;
}

void MapTileEditMode::ResetStatics() {
    isInEditingMode = false;
    reasonToBeBlocked = 0;
    buttonsMustBeWithdrawn = nullptr;
    anyShipmentPathBroken = nullptr;
    cellsUnderRunningShipments = nullptr;
}

// The window.

void MapTileEditMode::Awake() {
    if (!instance_.Get()) instance_ = this;
    lifetime_ += OnCommitMapChanges.Subscribe([this] { hasMoved_ = false; });
    lifetime_ +=
        OnExitingEditModeChanged.Subscribe([this](bool blocked) { buttons_.groupInteractable = !blocked; });
}

void MapTileEditMode::OnDestroy() {
    if (showing_) WindowWillHide();
    lifetime_.Clear();
    whileShowing_.Clear();
    isInEditingMode = false;
    if (instance_.Get() == this) instance_.Reset();
}

void MapTileEditMode::WindowWillShow() {
    showing_ = true;
    isInEditingMode = true;
    whileShowing_ +=
        TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([this](TrackTilePiece&) { SetMoved(); });
    whileShowing_ += TileBridgeController::OnBridgeDestroyed.Subscribe([this](TileBridge&) { SetMoved(); });
    // A bridge built or given up in the commit window changes what may be committed.
    for (auto* event :
         {&TileBridgeController::OnGhostBridgeCommitted, &TileBridgeController::OnBridgeBuildCancelled})
        whileShowing_ += event->Subscribe([this](TileBridge&) { UpdateCostAndButtons(); });
    whileShowing_ += WorldMapLocations::OnLocationsTempConnectedToNetwork().Subscribe(
        [this](const std::vector<MapTileLocation*>&) { HandleTempConnected(); });
    LockTilesDoingDeliveries();
    OnEnterEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
    UpdateCostAndButtons();
}

void MapTileEditMode::WindowWillHide() {
    whileShowing_.Clear();
    showing_ = false;
    isInEditingMode = false;
    OnExitEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(false);
    hasMoved_ = false;
}

void MapTileEditMode::SetMoved() {
    hasMoved_ = true;
    UpdateCostAndButtons();
}

void MapTileEditMode::HandleTempConnected() {
    // Newly reached locations are kept at once, unless a bridge still waits to be built.
    const TileBridgeController* bridges = TileBridgeController::instance();
    if (!bridges || bridges->AreAllBridgesCommitted()) ValidateAndSaveLayout();
}

bool MapTileEditMode::ProcessCancelButton() {
    if (TileDropArea::AreAnyTilesBeingDragged() || IsExitingEditModeBlocked()) return false;
    OnPressedUndo.Invoke();
    PlayerTileBank::RevertToSavedData();
    WorldMapLocations::RecalculateCityPaths();
    hasMoved_ = false;
    return true;
}

void MapTileEditMode::HandleOKButtonClick() {
    if (ProcessOKButton()) ExitEditLayoutMode();
}

void MapTileEditMode::HandleCancelButtonClick() {
    if (ProcessCancelButton()) ExitEditLayoutMode();
}

void MapTileEditMode::UpdateCostAndButtons() {
    const bool valid = IsCurrentLayoutValid();
    Buttons b;
    b.groupInteractable = !IsExitingEditModeBlocked();
    b.withdrawn = IsExitingEditModeBlocked() || (buttonsMustBeWithdrawn && buttonsMustBeWithdrawn());
    if (!b.withdrawn) {
        b.cancelInteractable = true;
        if (!valid) {
            b.brokenNetworkShown = b.brokenNetworkInteractable = true;
        } else if (hasMoved_) {
            b.okShown = b.okInteractable = true;
        }
    }
    buttons_ = b;
    OnUpdatedCost.Invoke(valid);
}

TileBridge* MapTileEditMode::HandleBrokenNetworkButtonClick() {
    const TileBridgeController* bridges = TileBridgeController::instance();
    if (!bridges) return nullptr;
    TileBridge* bridge = bridges->GetUncommitedBridge(disconnectedCityZoomIndex);
    if (!bridge) return nullptr;
    ++disconnectedCityZoomIndex;
    if (focusOnBridge) focusOnBridge(*bridge);
    return bridge;
}

void MapTileEditMode::LockTilesDoingDeliveries() {
    WorldMap* map = WorldMap::instance();
    if (!map || !cellsUnderRunningShipments) return;
    for (const MapCoord coord : cellsUnderRunningShipments())
        if (const MapCell* cell = map->GetCell(coord))
            cell->ForEachObject([](CellObject& o) {
                if (auto* tile = dynamic_cast<TrackTilePiece*>(&o)) tile->LockTile();
            });
}

void MapTileEditMode::RefreshDeliveryTileLocks() {
    WorldMap* map = WorldMap::instance();
    if (!map) return;
    for (MapCell* cell : map->GetCells())
        if (cell->MayHoldObjects())
            cell->ForEachObject([](CellObject& o) {
                if (auto* tile = dynamic_cast<TrackTilePiece*>(&o)) tile->UnlockTile();
            });
    LockTilesDoingDeliveries();
}

void MapTileEditMode::HandleOnEditStateLostFocus() {
    OnLayoutModeLostFocus.Invoke();
    UpdateCostAndButtons();
}

}  // namespace sy
