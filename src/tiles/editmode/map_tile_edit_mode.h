#pragma once
// MapTileEditMode: the world map's edit (layout) mode. While it shows, the player drags tiles between the
// drawer and the map and builds or destroys bridges; OK commits the layout and Cancel throws it away. It
// owns the static events through which the rest of the map learns that editing began, ended, was committed
// or was undone, and decides when the layout is valid and which buttons are offered. Each new cost of the
// layout (with whether it is valid) is raised on the map's context.
//
// A commit and a cancel are each one transaction. OK stores the tile list and the bridges in the save and
// writes it once (the save file is replaced whole, so a kill leaves the old layout or the new one, never a
// mix). Cancel reverts the tiles, the bridges and the paths to the last commit and writes nothing.
//
// The window shows while its state ("activeState", the edit-mode state of the map's UI) is on the state
// stack, also under states pushed over it; opening pushes that state and closing pops it. Without a state
// (tests, scenes without the map's UI) EnterEditLayoutMode / ExitEditLayoutMode show and hide it directly,
// and without a window they only set the flag and raise the events. The buttons' objects are made by
// MapEditModeButtons, which shows what buttons() holds.
//
// Fields (World scene): "activeState" (state name), "statesToHideButtons" (state names).
//
// What the subsystems above the tiles decide (tutorials, the shop, the deal panel, the disconnected-city
// indicators, shipments, the camera) reaches the window through the hooks of the map's context it is
// handed (MapContext::editModeHooks); without a context, or with a hook unset, there is nothing there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/editmode/map_edit_mode_hooks.h"
#include "ui/windows/state_manager.h"
#include "worldmap/map_coord_utils.h"

namespace engine {
class FieldReader;
}

namespace sy {

class MapContext;
class MapTileLocation;
class TileBridge;

class MapTileEditMode : public engine::Behaviour {
  public:
    enum class UndoIsBlockedReason : std::int32_t { NONE = 0, TUTORIAL = 1 };

    /// What the edit mode's buttons show after the last update.
    struct Buttons {
        bool withdrawn = false;
        bool cancelInteractable = false;
        bool okShown = false;
        bool okInteractable = false;
        bool brokenNetworkShown = false;
        bool brokenNetworkInteractable = false;
        /// The button group takes input (no exit-blocking reason is set).
        bool groupInteractable = true;
    };

    static inline bool isInEditingMode = false;
    MapTileEditMode() = default;
    /// A copy (the scene's template) takes its fields; the window's state begins when it wakes.
    MapTileEditMode(const MapTileEditMode& other)
        : Behaviour(other), activeState(other.activeState), statesToHideButtons(other.statesToHideButtons) {}
    MapTileEditMode& operator=(const MapTileEditMode&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef activeState;
    std::vector<SimpleStateRef> statesToHideButtons;

    static inline engine::Event<> OnCommitMapChanges;
    static inline engine::Event<> OnEnterEditLayoutMode;
    static inline engine::Event<> OnExitEditLayoutMode;
    static inline engine::Event<> OnPressedUndo;
    static inline std::int32_t reasonToBeBlocked = 0;

    static MapTileEditMode* instance() { return instance_.Get(); }
    /// The map's context this window answers to (the map assembly hands it over); null before that.
    MapContext* context() const;
    void SetContext(MapContext& context);

    // Static operations.
    static void EnterEditLayoutMode();
    static void ExitEditLayoutMode();
    static void BlockExitingEditMode(UndoIsBlockedReason reason);
    static void UnblockExitingEditMode(UndoIsBlockedReason reason);
    static bool IsExitingEditModeBlocked() { return reasonToBeBlocked != 0; }
    static bool IsCurrentLayoutValid();
    /// Valid, and no factory bubble shows a pending change (the trade buttons ask this).
    static bool IsCurrentLayoutValidForTrade();
    static bool IsDoingLocationLevelUp();
    static bool IsDoingOrWillDoLocationLevelUp();
    /// The first location the layout would cut off from the network; null when none.
    static MapTileLocation* FirstCutOffLocation();
    /// The commit: false, changing nothing, while a tile is dragged or the layout is invalid.
    static bool ValidateAndSaveLayout();
    /// Clears the static state (between tests and scene loads).
    static void ResetStatics();
    /// The deal offered on that local date: (year * 10000 + month * 100 + day) mod the number of deals;
    /// -1 without deals.
    static int DailyDealIndex(int year, int month, int day, int dealCount);
    /// A diagnostic nothing calls: two connected locations in shuffled order, the shipment path between
    /// them ("NO PATH TO DEST" when none) and its network path and seconds, read and dropped. False when
    /// it found fewer than two locations or no path.
    static bool RunConnectionTest();

    // The window.
    void WindowWillShow();
    void WindowWillHide();
    bool isShowing() const { return showing_; }
    /// Opens the window: pushes its state, or shows it directly without one.
    void Open();
    /// Closes the window: pops its state when that is the top, or hides it directly without one.
    void Close();
    bool ProcessOKButton() { return ValidateAndSaveLayout(); }
    bool ProcessCancelButton();
    /// OK pressed: commits and, when that succeeded, closes the window.
    void HandleOKButtonClick();
    void HandleCancelButtonClick();
    void UpdateCostAndButtons();
    /// The next disconnected-city indicator when any is active (cursor first moved on, wrapped); else the
    /// next bridge waiting to be built from the cursor on (the camera goes there), returned; else nothing.
    TileBridge* HandleBrokenNetworkButtonClick();
    void HandleOnEditStateGainedFocus();
    void HandleOnEditStateLostFocus();
    void HandleOnTradePotentialChanged();
    /// The shop sold a container pack: while the window shows it commits the layout (refused when invalid).
    void HandleContainerPackPurchased();
    /// A state was pushed over the window's state (it stays open under it).
    engine::Event<> OnLayoutModeLostFocus;
    /// At show: today's deal (game clock, local date) when a deal panel waits and the deal has stock.
    void OfferDailyDeal();
    /// At show: a layout that already cuts a location off queues the broken-network tutorial.
    void CheckForBrokenNetworkTutorial();
    /// Locks the tiles under running shipments.
    static void LockTilesDoingDeliveries();
    /// Unlocks every tile on the map, then locks those under running shipments again (a delivery arrived,
    /// or a shipment entered a new tile).
    static void RefreshDeliveryTileLocks();

    bool hasMovedTilesDuringEditMode() const { return hasMoved_; }
    /// A level-up took the focus: the window's buttons are hidden and take no input until it returns.
    bool hiddenForLevelUp() const { return hiddenForLevelUp_; }
    const Buttons& buttons() const { return buttons_; }
    int disconnectedCityZoomIndex = 0;
    /// Called with the bridge the broken-network button chose (the camera centres on it).
    std::function<void(TileBridge&)> focusOnBridge;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetMoved();
    void HandleTempConnected();
    bool BindState();
    bool ButtonsMustBeWithdrawn() const;
    void SetMapTilesMovable(bool movable);
    static bool DrawerHoldsAlloy();
    /// The hooks of the window's context; all unset without a window or a context.
    static const MapEditModeHooks& Hooks();

    static inline engine::Ref<MapTileEditMode> instance_;
    engine::Ref<MapContext> context_;
    bool showing_ = false;
    bool hasMoved_ = false;
    Buttons buttons_;
    bool stateBound_ = false;
    bool hiddenForLevelUp_ = false;
    bool updateButtonsAtFrameEnd_ = false;
    SimpleState::Listener stateActive_;
    SimpleState::Listener stateFocus_;
    engine::SubscriptionSet lifetime_;
    engine::SubscriptionSet whileShowing_;
};

}  // namespace sy
