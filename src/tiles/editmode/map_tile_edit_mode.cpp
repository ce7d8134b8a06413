/*
 * Runs the window in which the player rearranges the map, from opening to commit or undo.
 * BindState ties WindowWillShow and WindowWillHide to the state's listeners; Open and Close then
 * work by pushing and popping that state, and call the two directly when no state is bound. While
 * the window shows, drags, bridges, purchases and state changes lead to UpdateCostAndButtons,
 * which rebuilds buttons_ and passes the layout's validity to the map's context. The session and
 * the hooks are looked up through the context at each use, so a missing context gives a null
 * session and unset hooks.
 */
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
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(MapTileEditMode);

MapContext* MapTileEditMode::context() const {
    return context_.Get();
}

void MapTileEditMode::SetContext(MapContext& context) {
    context_ = &context;
}

// The session is a member of the context, so the pointer is good only as long as the context;
// callers fetch it anew instead of storing it.
MapEditSession* MapTileEditMode::session() const {
    MapContext* map = context();
    return map ? &map->editSession : nullptr;
}

// The static empty set gives the returned reference something that outlives the call when there is
// no context. Callers test each hook before calling it.
const MapEditModeHooks& MapTileEditMode::Hooks() const {
    static const MapEditModeHooks none;
    const MapContext* map = context();
    return map ? map->editModeHooks : none;
}

bool MapTileEditMode::IsExitingEditModeBlocked() const {
    const MapEditSession* s = session();
    return s && s->IsExitingEditModeBlocked();
}

// Without a session the layout counts as not valid, so OK is not offered, whereas exiting then
// counts as not blocked.
bool MapTileEditMode::IsCurrentLayoutValid() const {
    const MapEditSession* s = session();
    return s && s->IsCurrentLayoutValid();
}

// Only the group's input changes here; the other button values stay as UpdateCostAndButtons last
// set them.
void MapTileEditMode::HandleExitBlockingChanged() {
    buttons_.groupInteractable = !IsExitingEditModeBlocked();
}

bool MapTileEditMode::ProcessOKButton() {
    MapEditSession* s = session();
    return s && s->ValidateAndSaveLayout();
}

// 15 March 2024 gives 20240315, and with 7 deals the remainder is 4, so deal 4 is offered all that
// day. Adding dealCount before the second remainder keeps the index from 0 to dealCount - 1 even
// for a negative number.
int MapTileEditMode::DailyDealIndex(int year, int month, int day, int dealCount) {
    if (dealCount <= 0) return -1;
    const long long number = static_cast<long long>(year) * 10000 + month * 100 + day;
    return static_cast<int>(((number % dealCount) + dealCount) % dealCount);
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
    // A context handed over before waking is kept; the search runs only without one.
    if (!context_.Get()) {
        // The first window of the map's scene is the map's edit mode (the map assembly confirms it later).
        if (MapContext* map = MapContext::Of(*this)) {
            context_ = map;
            if (!map->editMode()) map->SetEditMode(this);
        }
    }
    // Held for the window's lifetime, not just while it shows, so a commit started anywhere clears
    // the moved flag.
    if (MapEditSession* s = session())
        lifetime_ += s->OnCommitMapChanges.Subscribe([this] { hasMoved_ = false; });
}

void MapTileEditMode::Start() {
    BindState();
}

// Returns whether the window is bound to its state. An empty state name never binds, which leaves
// Open and Close to show and hide the window directly; a state that does not exist yet is looked
// for again by Update.
bool MapTileEditMode::BindState() {
    if (stateBound_ || activeState.name.empty()) return stateBound_;
    SimpleState* state = activeState.state();
    if (!state) return false;  // the map's states are not up yet: tried again next frame
    // Set before the calls below, since SetMapTilesMovable does nothing while this is false.
    stateBound_ = true;
    // Shown while the state is on the stack, also under a state pushed over it.
    stateActive_ = state->SetActiveListener([this](SimpleState&) { WindowWillShow(); },
                                            [this](SimpleState&) { WindowWillHide(); }, false);
    stateFocus_ = state->SetFocusListener([this](SimpleState&) { HandleOnEditStateGainedFocus(); },
                                          [this](SimpleState&) { HandleOnEditStateLostFocus(); }, false);
    // The state may already be on the stack when the binding succeeds late. The show and focus
    // steps are then run by hand, unless the window is showing already.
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
                // Objects on a cell that are not track tiles keep their interaction as it is.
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
        // Cleared before the update, so a request raised while the buttons are being refreshed is
        // kept for the next frame.
        updateButtonsAtFrameEnd_ = false;
        UpdateCostAndButtons();
    }
}

void MapTileEditMode::OnDestroy() {
    // Hiding comes first, while the session can still be told that editing ended. The listeners
    // and subscriptions capture this window, so they are dropped after it.
    if (showing_) WindowWillHide();
    stateActive_ = {};
    stateFocus_ = {};
    lifetime_.Clear();
    whileShowing_.Clear();
    if (MapEditSession* s = session()) s->SetEditingFlag(false);
}

void MapTileEditMode::Open() {
    if (showing_) return;
    // With a bound state, activating it is enough: its active listener calls WindowWillShow. The
    // two calls further down stand in for the listeners when there is no state.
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
            // With root, edit and shop on the stack, the first pop removes the shop and the second
            // the edit state, which ends the loop. If a pop leaves the same state on top, nothing
            // was removed, and going on would loop forever.
            if (manager->GetTopState() == top) break;  // the root: nothing more to pop
        }
        if (showing_) WindowWillHide();  // a state that could not be popped still ends the editing
        return;
    }
    WindowWillHide();
}

void MapTileEditMode::WindowWillShow() {
    MapEditSession* s = session();
    // The window and the session both count as editing before any event goes out, so a subscriber
    // that asks during the events below gets true.
    showing_ = true;
    if (s) s->SetEditingFlag(true);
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
    // Without listed states a state change cannot withdraw the buttons, so nothing is subscribed.
    // Like the purchase events, this one only sets the flag, and several of them before the next
    // Update cost a single refresh.
    if (!statesToHideButtons.empty())
        whileShowing_ += StateManager::OnStateChanged().Subscribe(
            [this](SimpleState&) { updateButtonsAtFrameEnd_ = true; });
    // The tiles are freed for dragging first and those under running shipments locked after that,
    // so subscribers to the enter event find the tiles as the player will.
    SetMapTilesMovable(true);
    if (s) {
        s->LockTilesDoingDeliveries();
        s->OnEnterEditLayoutMode.Invoke();
    }
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
    MapLocationBase::OnMapEditModeChanged().Invoke(true);  // the locations' labels hide
    UpdateCostAndButtons();
    OfferDailyDeal();
    CheckForBrokenNetworkTutorial();
}

void MapTileEditMode::OfferDailyDeal() {
    const MapEditModeHooks::DailyDeal& dailyDeal = Hooks().dailyDeal;
    // A deal needs both the hook that sets it up and the one that counts the deals. The other two
    // are optional: without isInitialised the deal counts as not yet set up, and without hasStock
    // as in stock.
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
    // Reached also without a session, as the layout then counts as not valid. The location can be
    // null in that case or when nothing is cut off, and no tutorial is queued.
    MapTileLocation* cutOff = session() ? session()->FirstCutOffLocation() : nullptr;
    UpdateCostAndButtons();
    if (cutOff && tutorials.queueBrokenNetworkTutorial) tutorials.queueBrokenNetworkTutorial(*cutOff);
}

bool MapTileEditMode::DrawerHoldsAlloy() const {
    const MapContext* map = context();
    const TrackTileDrawer* drawer = map ? map->drawer() : nullptr;
    if (!drawer) return false;
    // Only the first tile of each filled slot is looked at, and a slot that returns none is passed
    // over.
    for (TrackTileDrawerSlot* slot : drawer->filledSlots())
        if (const TrackTilePiece* tile = slot->FirstTile(); tile && tile->tileValue() == TileValue::Alloy)
            return true;
    return false;
}

void MapTileEditMode::HandleOnEditStateGainedFocus() {
    const MapEditModeHooks::Tutorials& t = Hooks().tutorials;
    hiddenForLevelUp_ = false;
    // Tutorials wait while the hook holds them back or a location is levelling up; the buttons are
    // refreshed either way.
    const bool heldBack = (t.focusTutorialsHeldBack && t.focusTutorialsHeldBack()) ||
                          (session() && session()->IsDoingLocationLevelUp());
    if (!heldBack) {
        if (t.tryTutorials) t.tryTutorials(false);
        // The drawer is searched only while the alloy tutorial has not been shown, which spares
        // the walk through the slots afterwards.
        if (t.alloyTutorialShown && !t.alloyTutorialShown() && DrawerHoldsAlloy() && t.triggerAlloyTutorial)
            t.triggerAlloyTutorial();
    }
    UpdateCostAndButtons();
}

void MapTileEditMode::HandleContainerPackPurchased() {
    if (MapEditSession* s = session(); s && showing_) s->ValidateAndSaveLayout();
}

void MapTileEditMode::HandleOnTradePotentialChanged() {
    const MapEditModeHooks::Tutorials& t = Hooks().tutorials;
    // Stricter than the check on gaining focus: a level-up that is still to come also holds the
    // tutorials back.
    if ((t.focusTutorialsHeldBack && t.focusTutorialsHeldBack()) ||
        (session() && session()->IsDoingOrWillDoLocationLevelUp()))
        return;
    if (t.tryTutorials) t.tryTutorials(true);
}

void MapTileEditMode::WindowWillHide() {
    // Subscriptions go first, so nothing raised during the hiding can mark tiles as moved or
    // refresh the buttons of a closing window. The flags follow, ahead of the exit events, so
    // subscribers already see the editing as over.
    whileShowing_.Clear();
    showing_ = false;
    hiddenForLevelUp_ = false;
    SetMapTilesMovable(false);
    MapEditSession* s = session();
    if (s) {
        s->SetEditingFlag(false);
        s->OnExitEditLayoutMode.Invoke();
    }
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(false);
    MapLocationBase::OnMapEditModeChanged().Invoke(false);
    hasMoved_ = false;
}

// The flag must be set before the refresh, which reads it to decide whether to offer OK. Dragging
// a tile back to its old place does not clear it; a commit, a cancel or hiding the window does.
void MapTileEditMode::SetMoved() {
    hasMoved_ = true;
    UpdateCostAndButtons();
}

void MapTileEditMode::HandleTempConnected() {
    // Newly reached locations are kept at once, unless a bridge still waits to be built.
    const TileBridgeController* bridges = TileBridgeController::instance();
    // Without a bridge controller there is no bridge to wait for, so the layout is committed at
    // once.
    if (MapEditSession* s = session(); s && (!bridges || bridges->AreAllBridgesCommitted()))
        s->ValidateAndSaveLayout();
}

// Returns false, changing nothing, while a tile is dragged, exiting is blocked or the camera hook
// says no; the window then stays open. An unset camera hook does not refuse.
bool MapTileEditMode::ProcessCancelButton() {
    if (TileDropArea::AreAnyTilesBeingDragged() || IsExitingEditModeBlocked()) return false;
    if (const auto& cameraFree = Hooks().cameraMayBeControlled; cameraFree && !cameraFree()) return false;
    // The undo event goes out before the tiles revert. The city paths are recalculated last
    // because they have to follow the restored tiles.
    if (MapEditSession* s = session()) s->OnPressedUndo.Invoke();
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
    // Without a state manager no state can be hiding the buttons.
    if (!StateManager::instance()) return false;
    return std::any_of(statesToHideButtons.begin(), statesToHideButtons.end(),
                       [](const SimpleStateRef& s) { return s.IsActive(); });
}

// A valid layout with moved tiles offers OK and Cancel, a valid one without moves only Cancel, and
// one that is not valid Cancel and the broken-network button, moved or not. When withdrawn, none
// of the three is offered.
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
    // Replaced as a whole, so no value from the last update lingers, and before the event, so its
    // subscribers read the new buttons.
    buttons_ = b;
    // The map hears each cost through its context (the trader's buttons, the factory bubbles, the UI kit).
    if (MapContext* map = context()) map->screenGates.OnLayoutCostUpdated.Invoke(valid);
}

TileBridge* MapTileEditMode::HandleBrokenNetworkButtonClick() {
    const MapEditModeHooks::DisconnectedCities& disconnectedCities = Hooks().disconnectedCities;
    const int indicators = disconnectedCities.activeCount ? disconnectedCities.activeCount() : 0;
    if (indicators > 0 && disconnectedCities.tap) {
        // With 3 indicators and the cursor at 0, successive presses go to 1, 2 and then 0. The
        // double remainder keeps the index in range even if the public cursor is negative.
        ++disconnectedCityZoomIndex;
        disconnectedCities.tap(((disconnectedCityZoomIndex % indicators) + indicators) % indicators);
        return nullptr;
    }
    const TileBridgeController* bridges = TileBridgeController::instance();
    if (!bridges) return nullptr;
    // Here the cursor is used first and moved on only when a bridge was found, the reverse of the
    // indicators above.
    TileBridge* bridge = bridges->GetUncommitedBridge(disconnectedCityZoomIndex);
    if (!bridge) return nullptr;
    ++disconnectedCityZoomIndex;
    if (focusOnBridge) focusOnBridge(*bridge);
    return bridge;
}

void MapTileEditMode::HandleOnEditStateLostFocus() {
    // Only a level-up hides the buttons this way; the mark is cleared when the focus returns or
    // the window hides.
    if (session() && session()->IsDoingLocationLevelUp()) hiddenForLevelUp_ = true;
    OnLayoutModeLostFocus.Invoke();
    // The state pushed over this one is on the stack only after this call: the buttons look again then.
    updateButtonsAtFrameEnd_ = true;
    UpdateCostAndButtons();
}

}  // namespace sy
