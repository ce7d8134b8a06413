/*
 * Decides when the trader may be opened and opens it. CanEnterTradeMode holds the conditions; map
 * events pass its answer to UpdateTradeState, which sets visibility and interactability
 * separately. OnClicked asks again, because some events enable the button without checking, and
 * then picks between a tutorial's own handling, a queued tutorial and the trader's window. Start
 * listens to the edit session, the network and the trade window, while JoinMap listens to the
 * map's gates and can be repeated.
 */
#include "tiles/trader/open_tile_trade_button.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/map_tile_trade_quick_trade_buttons.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/todays_tile_trade_panel.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/ui_state_window.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

void OpenTileTradeButton::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) subscriptions_ += b->onClick.Subscribe([this] { OnClicked(); });
    if (!map_.Get()) map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get()) {
        // Entering the edit mode enables the button without asking CanEnterTradeMode; the press
        // itself still does.
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            UpdateTradeState(true);
            if (TodaysTileTradePanel* panel = todaysTradeData.Get(); panel && panel->CanShow()) panel->Show();
        });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            if (TodaysTileTradePanel* panel = todaysTradeData.Get()) panel->Hide();
        });
    }
    if (SimpleState* edit = editMode.state())
        subscriptions_ +=
            edit->OnGainedFocus.Subscribe([this](SimpleState&) { UpdateTradeState(CanEnterTradeMode()); });
    // A new player's trader stays away until a second location is connected; the commit that connects it
    // brings the button back.
    subscriptions_ += WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
        [this](MapTileLocation&) { UpdateTradeState(CanEnterTradeMode()); });
    // Subscriptions last until OnDestroy, so the hidden button still hears the new location that
    // can show it again.
    if (MapScreenGates::Ask(Gates().startingTilesNeeded, false)) gameObject().SetActive(false);
    subscriptions_ += MapTileTradeWindow::OnFinishedTradingTiles.Subscribe([this] {
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
    });
    // Made while the layout is already being edited, it shows as the edit mode's entry would have.
    if (MapContext::IsEditing(map_.Get())) {
        UpdateTradeState(true);
        if (TodaysTileTradePanel* panel = todaysTradeData.Get(); panel && panel->CanShow()) panel->Show();
    }
    subscriptions_ +=
        MapTileTradeWindow::CloseTradeWindowAfterTrade.Subscribe([this](MapTileTradeSlot::TileTradeMethod m) {
            // Manual trades and a drawer too poor for another quick trade end the series here.
            if (m != MapTileTradeSlot::TileTradeMethod::Bulk ||
                !MapTileTradeQuickTradeButtons::CanExecuteQuickTrade(MapContext::DrawerOf(*this)))
                return;
            // The next bulk trade: the trader opens again on the next frame, once this one has closed.
            engine::Ref<OpenTileTradeButton> self(this);
            // The callback holds a reference rather than this, since the button may be gone by the
            // time it runs. OnClicked then repeats its checks, so a condition that has changed
            // still stops the next trade.
            CoroutineRunner::CallbackThisFrame([self] {
                if (OpenTileTradeButton* b = self.Get()) b->OnClicked();
            });
        });
}

// Gate subscriptions sit in their own set so that joining another map replaces them without
// touching those made in Start.
void OpenTileTradeButton::JoinMap(MapContext& context) {
    map_ = &context;
    mapSubscriptions_.Clear();
    // Both must hold: the validity reported with the cost and the button's own conditions.
    mapSubscriptions_ += context.screenGates.OnLayoutCostUpdated.Subscribe(
        [this](bool valid) { UpdateTradeState(valid && CanEnterTradeMode()); });
    mapSubscriptions_ += context.screenGates.OnTutorialStepStarted.Subscribe(
        [this] { UpdateTradeState(CanEnterTradeMode()); });
}

const MapScreenGates& OpenTileTradeButton::Gates() const {
    return MapContext::GatesOf(map_.Get());
}

// Gates nobody has set answer so that they do not block. Starting tiles, layout, bridges and
// level-ups count in a tutorial as well; only the focus rule is relaxed there.
bool OpenTileTradeButton::CanEnterTradeMode() const {
    const MapScreenGates& gates = Gates();
    if (MapScreenGates::Ask(gates.startingTilesNeeded, false)) return false;
    if (!MapScreenGates::Ask(gates.layoutValidForTrade, true)) return false;
    const SimpleState* edit = editMode.state();
    // A tutorial that opens the trader needs the edit state to be active, not focused. Any other
    // running tutorial refuses, and without a tutorial the edit state must have the focus.
    const bool tutorialOpens = gates.IsMapTutorialRunning() &&
                               MapScreenGates::Ask(gates.tutorialAllowsTraderOpen, false) && edit &&
                               edit->active();
    if (!tutorialOpens) {
        if (gates.IsMapTutorialRunning()) return false;
        if (!edit || !edit->focused()) return false;
    }
    if (MapScreenGates::Ask(gates.bridgeWaitingToCommit, false)) return false;
    return !MapScreenGates::Ask(gates.levelUpWaiting, false);
}

bool OpenTileTradeButton::CheckTutorialFlags() const {
    return AreTutorialFlagsSet(showingFlags);
}

// The argument affects interactability only. A button with its flags set but isGood false stays
// visible and greyed out.
void OpenTileTradeButton::UpdateTradeState(bool isGood) {
    // Hidden, not just withdrawn, while the starting tiles are all the player has to reach a second city.
    const bool shown = CheckTutorialFlags() && !MapScreenGates::Ask(Gates().startingTilesNeeded, false);
    if (shown != gameObject().activeSelf()) gameObject().SetActive(shown);
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(isGood);
}

bool OpenTileTradeButton::interactable() const {
    const engine::ui::Button* b = button.Get();
    return b && b->interactable();
}

// Refusals come first and switch the button off until a later event enables it again.
void OpenTileTradeButton::OnClicked() {
    if (!CanEnterTradeMode() || TileDropArea::AreAnyTilesBeingDragged()) {
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
        return;
    }
    // The tutorial takes over through the event, and the window's state is not activated here.
    if (const MapScreenGates& gates = Gates();
        gates.IsMapTutorialRunning() && MapScreenGates::Ask(gates.tutorialAllowsTraderOpen, false)) {
        OnClickedOpenTileTradeDuringTutorial.Invoke(*this);
        return;
    }
    // A queue that accepts the named tutorial returns true and the trader stays closed for this
    // press. With no name, no queue or a refusal, the press goes on to open the window.
    if (const auto& queue = Gates().queueTutorialIfNew;
        !tutorialToPlayInsteadOfFirstOpen.empty() && queue && queue(tutorialToPlayInsteadOfFirstOpen))
        return;
    state.ActivateState();
}

}  // namespace sy
