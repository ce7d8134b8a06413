#include "tiles/editmode/map_tile_edit_mode.h"

#include <algorithm>

#include "core/time/zintu_time.h"
#include "economy/purchase/purchase_price.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_definition.h"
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

MapContext* MapTileEditMode::context() const {
    return context_.Get();
}

void MapTileEditMode::SetContext(MapContext& context) {
    context_ = &context;
}

const MapEditModeHooks& MapTileEditMode::Hooks() {
    static const MapEditModeHooks none;
    const MapTileEditMode* window = instance();
    const MapContext* context = window ? window->context() : nullptr;
    return context ? context->editModeHooks : none;
}

// Static operations.

void MapTileEditMode::EnterEditLayoutMode() {
    if (MapTileEditMode* window = instance()) {
        window->Open();
        return;
    }
    isInEditingMode = true;
    OnEnterEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
}

void MapTileEditMode::ExitEditLayoutMode() {
    if (MapTileEditMode* window = instance()) {
        window->Close();
        return;
    }
    isInEditingMode = false;
    OnExitEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(false);
}

void MapTileEditMode::BlockExitingEditMode(UndoIsBlockedReason reason) {
    reasonToBeBlocked |= static_cast<std::int32_t>(reason);
    if (MapTileEditMode* window = instance()) window->buttons_.groupInteractable = false;
}

void MapTileEditMode::UnblockExitingEditMode(UndoIsBlockedReason reason) {
    reasonToBeBlocked &= ~static_cast<std::int32_t>(reason);
    if (MapTileEditMode* window = instance()) window->buttons_.groupInteractable = reasonToBeBlocked == 0;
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
    if (const auto& broken = Hooks().anyShipmentPathBroken; broken && broken()) return false;
    if (FirstCutOffLocation()) return false;
    const TileBridgeController* bridges = TileBridgeController::instance();
    return !bridges || bridges->AreAllBridgesCommitted();
}

bool MapTileEditMode::IsCurrentLayoutValidForTrade() {
    const auto& pending = Hooks().factoryBubblesPending;
    return IsCurrentLayoutValid() && !(pending && pending());
}

bool MapTileEditMode::IsDoingLocationLevelUp() {
    const auto& showing = Hooks().locationLevelUpShowing;
    return showing && showing(false);
}

bool MapTileEditMode::IsDoingOrWillDoLocationLevelUp() {
    const auto& showing = Hooks().locationLevelUpShowing;
    return showing && showing(true);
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
}

int MapTileEditMode::DailyDealIndex(int year, int month, int day, int dealCount) {
    if (dealCount <= 0) return -1;
    const long long number = static_cast<long long>(year) * 10000 + month * 100 + day;
    return static_cast<int>(((number % dealCount) + dealCount) % dealCount);
}

bool MapTileEditMode::RunConnectionTest() {
    WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return false;
    std::vector<MapTileLocation*> connected;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* location = ref.Get(); location && location->IsLocationConnected())
            connected.push_back(location);
    if (connected.size() < 2) return false;
    for (std::size_t i = connected.size() - 1; i > 0; --i)  // Fisher-Yates on the engine's generator
        std::swap(connected[i], connected[static_cast<std::size_t>(engine::Random::Range(0, int(i) + 1))]);
    const MapTileLocation& from = *connected[0];
    const MapTileLocation& to = *connected[1];
    const MapEditModeHooks::ShipmentPaths& shipmentPaths = Hooks().shipmentPaths;
    const std::vector<MapCoord> path = shipmentPaths.findPath
                                           ? shipmentPaths.findPath(from.coordinate(), to.coordinate())
                                           : std::vector<MapCoord>{};
    if (path.empty()) {
        engine::Log::Info("NO PATH TO DEST");
        return false;
    }
    (void)registry->GetOrCalculatePath(from, to);
    if (shipmentPaths.secondsForPath) (void)shipmentPaths.secondsForPath(path);
    return true;
}

// The window.

void MapTileEditMode::Read(const engine::FieldReader& r) {
    r.Read("activeState", activeState.name);
    std::vector<std::string> names;
    r.Read("statesToHideButtons", names);
    statesToHideButtons.clear();
    for (std::string& name : names)
        statesToHideButtons.emplace_back(std::move(name));
}

void MapTileEditMode::Awake() {
    if (!instance_.Get()) instance_ = this;
    lifetime_ += OnCommitMapChanges.Subscribe([this] { hasMoved_ = false; });
}

void MapTileEditMode::Start() {
    BindState();
}

bool MapTileEditMode::BindState() {
    if (stateBound_ || activeState.name.empty()) return stateBound_;
    SimpleState* state = activeState.state();
    if (!state) return false;  // the map's states are not up yet: tried again next frame
    stateBound_ = true;
    // Shown while the state is on the stack, also under a state pushed over it.
    stateActive_ = state->SetActiveListener([this](SimpleState&) { WindowWillShow(); },
                                            [this](SimpleState&) { WindowWillHide(); }, false);
    stateFocus_ = state->SetFocusListener([this](SimpleState&) { HandleOnEditStateGainedFocus(); },
                                          [this](SimpleState&) { HandleOnEditStateLostFocus(); }, false);
    if (state->active() && StateManager::instance() && StateManager::instance()->IsOnStack(*state) &&
        !showing_) {
        WindowWillShow();
        HandleOnEditStateGainedFocus();
    }
    if (!showing_) SetMapTilesMovable(false);
    return true;
}

void MapTileEditMode::SetMapTilesMovable(bool movable) {
    // Only a window bound to the map's states keeps the tiles still while the map is browsed.
    WorldMap* map = WorldMap::instance();
    if (!map || !stateBound_) return;
    for (MapCell* cell : map->GetCells())
        if (cell->MayHoldObjects())
            cell->ForEachObject([movable](CellObject& o) {
                if (!dynamic_cast<TrackTilePiece*>(&o)) return;
                if (movable)
                    o.UnblockInteraction(InteractionBlockReason::MAP_STATE_BLOCK);
                else
                    o.BlockInteraction(InteractionBlockReason::MAP_STATE_BLOCK);
            });
}

void MapTileEditMode::Update() {
    if (!stateBound_) BindState();
    if (updateButtonsAtFrameEnd_) {
        updateButtonsAtFrameEnd_ = false;
        UpdateCostAndButtons();
    }
}

void MapTileEditMode::OnDestroy() {
    if (showing_) WindowWillHide();
    stateActive_ = {};
    stateFocus_ = {};
    lifetime_.Clear();
    whileShowing_.Clear();
    isInEditingMode = false;
    if (instance_.Get() == this) instance_.Reset();
}

void MapTileEditMode::Open() {
    if (showing_) return;
    if (BindState()) {
        activeState.ActivateState();
        return;
    }
    WindowWillShow();
    HandleOnEditStateGainedFocus();
}

void MapTileEditMode::Close() {
    if (!showing_) return;
    StateManager* manager = StateManager::instance();
    SimpleState* state = stateBound_ ? activeState.state() : nullptr;
    if (state && manager && manager->IsOnStack(*state)) {
        // Pops down to (and including) the edit state; states pushed over it go first.
        while (manager->IsOnStack(*state) && manager->GetTopState() != nullptr) {
            SimpleState* top = manager->GetTopState();
            manager->PopState();
            if (manager->GetTopState() == top) break;  // the root: nothing more to pop
        }
        if (showing_) WindowWillHide();  // a state that could not be popped still ends the editing
        return;
    }
    WindowWillHide();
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
    whileShowing_ += TrackTileDrawerSlot::OnTradePotentialChanged.Subscribe(
        [this](TrackTileDrawerSlot&) { HandleOnTradePotentialChanged(); });
    // The buttons go while a purchase runs or a state over the edit mode hides them.
    whileShowing_ += economy::PurchasePrice::OnBeganPurchasingSequence.Subscribe(
        [this](const economy::PurchasePrice&) { updateButtonsAtFrameEnd_ = true; });
    whileShowing_ += economy::PurchasePrice::OnCompletedPurchaseSequence.Subscribe(
        [this](const economy::PurchasePrice&, bool) { updateButtonsAtFrameEnd_ = true; });
    if (!statesToHideButtons.empty())
        whileShowing_ += StateManager::OnStateChanged().Subscribe(
            [this](SimpleState&) { updateButtonsAtFrameEnd_ = true; });
    SetMapTilesMovable(true);
    LockTilesDoingDeliveries();
    OnEnterEditLayoutMode.Invoke();
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
    UpdateCostAndButtons();
    OfferDailyDeal();
    CheckForBrokenNetworkTutorial();
}

void MapTileEditMode::OfferDailyDeal() {
    const MapEditModeHooks::DailyDeal& dailyDeal = Hooks().dailyDeal;
    if (!dailyDeal.initialise || !dailyDeal.dealCount) return;
    if (dailyDeal.isInitialised && dailyDeal.isInitialised()) return;
    const DateTime today = ZintuTime::Now();
    const int index = DailyDealIndex(today.Year(), today.Month(), today.Day(), dailyDeal.dealCount());
    if (index < 0) return;
    if (dailyDeal.hasStock && !dailyDeal.hasStock(index)) return;
    dailyDeal.initialise(index);
}

void MapTileEditMode::CheckForBrokenNetworkTutorial() {
    const MapEditModeHooks::Tutorials& tutorials = Hooks().tutorials;
    if (tutorials.shopWaitingToReturn && tutorials.shopWaitingToReturn()) return;
    if (IsCurrentLayoutValid()) return;
    MapTileLocation* cutOff = FirstCutOffLocation();
    UpdateCostAndButtons();
    if (cutOff && tutorials.queueBrokenNetworkTutorial) tutorials.queueBrokenNetworkTutorial(*cutOff);
}

bool MapTileEditMode::DrawerHoldsAlloy() {
    const TrackTileDrawer* drawer = TrackTileDrawer::activeInstance();
    if (!drawer) return false;
    for (TrackTileDrawerSlot* slot : drawer->filledSlots())
        if (const TrackTilePiece* tile = slot->FirstTile(); tile && tile->tileValue() == TileValue::Alloy)
            return true;
    return false;
}

void MapTileEditMode::HandleOnEditStateGainedFocus() {
    const MapEditModeHooks::Tutorials& t = Hooks().tutorials;
    hiddenForLevelUp_ = false;
    const bool heldBack =
        (t.focusTutorialsHeldBack && t.focusTutorialsHeldBack()) || IsDoingLocationLevelUp();
    if (!heldBack) {
        if (t.tryTutorials) t.tryTutorials(false);
        if (t.alloyTutorialShown && !t.alloyTutorialShown() && DrawerHoldsAlloy() && t.triggerAlloyTutorial)
            t.triggerAlloyTutorial();
    }
    UpdateCostAndButtons();
}

void MapTileEditMode::HandleContainerPackPurchased() {
    if (showing_) ValidateAndSaveLayout();
}

void MapTileEditMode::HandleOnTradePotentialChanged() {
    const MapEditModeHooks::Tutorials& t = Hooks().tutorials;
    if ((t.focusTutorialsHeldBack && t.focusTutorialsHeldBack()) || IsDoingOrWillDoLocationLevelUp()) return;
    if (t.tryTutorials) t.tryTutorials(true);
}

void MapTileEditMode::WindowWillHide() {
    whileShowing_.Clear();
    showing_ = false;
    hiddenForLevelUp_ = false;
    SetMapTilesMovable(false);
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
    if (const auto& cameraFree = Hooks().cameraMayBeControlled; cameraFree && !cameraFree()) return false;
    OnPressedUndo.Invoke();
    PlayerTileBank::RevertToSavedData();
    WorldMapLocations::RecalculateCityPaths();
    hasMoved_ = false;
    return true;
}

void MapTileEditMode::HandleOKButtonClick() {
    if (ProcessOKButton()) Close();
}

void MapTileEditMode::HandleCancelButtonClick() {
    if (ProcessCancelButton()) Close();
}

bool MapTileEditMode::ButtonsMustBeWithdrawn() const {
    if (IsExitingEditModeBlocked() || economy::PurchasePrice::IsProcessingPurchases() ||
        (Hooks().buttonsMustBeWithdrawn && Hooks().buttonsMustBeWithdrawn()))
        return true;
    if (!StateManager::instance()) return false;
    return std::any_of(statesToHideButtons.begin(), statesToHideButtons.end(),
                       [](const SimpleStateRef& s) { return s.IsActive(); });
}

void MapTileEditMode::UpdateCostAndButtons() {
    const bool valid = IsCurrentLayoutValid();
    Buttons b;
    b.groupInteractable = !IsExitingEditModeBlocked();
    b.withdrawn = ButtonsMustBeWithdrawn();
    if (!b.withdrawn) {
        b.cancelInteractable = true;
        if (!valid) {
            b.brokenNetworkShown = b.brokenNetworkInteractable = true;
        } else if (hasMoved_) {
            b.okShown = b.okInteractable = true;
        }
    }
    buttons_ = b;
    // The map hears each cost through its context (the trader's buttons, the factory bubbles, the UI kit).
    if (MapContext* map = context()) map->screenGates.OnLayoutCostUpdated.Invoke(valid);
}

TileBridge* MapTileEditMode::HandleBrokenNetworkButtonClick() {
    const MapEditModeHooks::DisconnectedCities& disconnectedCities = Hooks().disconnectedCities;
    const int indicators = disconnectedCities.activeCount ? disconnectedCities.activeCount() : 0;
    if (indicators > 0 && disconnectedCities.tap) {
        ++disconnectedCityZoomIndex;
        disconnectedCities.tap(((disconnectedCityZoomIndex % indicators) + indicators) % indicators);
        return nullptr;
    }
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
    const auto& cellsUnderRunningShipments = Hooks().cellsUnderRunningShipments;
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
    if (IsDoingLocationLevelUp()) hiddenForLevelUp_ = true;
    OnLayoutModeLostFocus.Invoke();
    // The state pushed over this one is on the stack only after this call: the buttons look again then.
    updateButtonsAtFrameEnd_ = true;
    UpdateCostAndButtons();
}

}  // namespace sy
