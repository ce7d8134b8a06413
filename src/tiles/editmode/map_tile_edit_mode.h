#pragma once
// MapTileEditMode: the world map's edit (layout) mode. While it shows, the player drags tiles between the
// drawer and the map and builds or destroys bridges; OK commits the layout and Cancel throws it away. The
// map's edit session (on the map's context) holds whether the map is being edited and raises the events
// through which the rest of the map learns that editing began, ended, was committed or was undone; the
// window raises them as it shows and hides, and decides which buttons are offered. Each new cost of the
// layout (with whether it is valid) is raised on the map's context.
//
// A commit and a cancel are each one transaction. OK stores the tile list and the bridges in the save and
// writes it once (the save file is replaced whole, so a kill leaves the old layout or the new one, never a
// mix). Cancel reverts the tiles, the bridges and the paths to the last commit and writes nothing.
//
// The window shows while its state ("activeState", the edit-mode state of the map's UI) is on the state
// stack, also under states pushed over it; opening pushes that state and closing pops it. Without a state
// (tests, scenes without the map's UI) Open / Close show and hide it directly. The buttons' objects are
// made by MapEditModeButtons, which shows what buttons() holds.
//
// Fields (World scene): "activeState" (state name), "statesToHideButtons" (state names).
//
// What the subsystems above the tiles decide (tutorials, the shop, the deal panel, the disconnected-city
// indicators, shipments, the camera) reaches the window through the hooks of the map's context
// (MapContext::editModeHooks), found when it wakes; without a context, or with a hook unset, there is
// nothing there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/editmode/map_edit_mode_hooks.h"
#include "tiles/editmode/map_edit_session.h"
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
    using UndoIsBlockedReason = MapEditSession::UndoIsBlockedReason;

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

    MapTileEditMode() = default;
    /// A copy (the scene's template) takes its fields; the window's state begins when it wakes.
    MapTileEditMode(const MapTileEditMode& other)
        : Behaviour(other), activeState(other.activeState), statesToHideButtons(other.statesToHideButtons) {}
    MapTileEditMode& operator=(const MapTileEditMode&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef activeState;
    std::vector<SimpleStateRef> statesToHideButtons;

    /// The map's context this window answers to (the one of its scene, found when it wakes, or the one the
    /// map assembly hands over); null without one.
    MapContext* context() const;
    void SetContext(MapContext& context);
    /// The edit session of the window's context; null without a context.
    MapEditSession* session() const;

    /// The deal offered on that local date: (year * 10000 + month * 100 + day) mod the number of deals;
    /// -1 without deals.
    static int DailyDealIndex(int year, int month, int day, int dealCount);

    // The window.
    void WindowWillShow();
    void WindowWillHide();
    bool isShowing() const { return showing_; }
    /// Opens the window: pushes its state, or shows it directly without one.
    void Open();
    /// Closes the window: pops its state when that is the top, or hides it directly without one.
    void Close();
    bool ProcessOKButton();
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
    /// The session's exit-blocking reasons changed: the button group takes input only without one.
    void HandleExitBlockingChanged();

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
    bool DrawerHoldsAlloy() const;
    /// The hooks of the window's context; all unset without a context.
    const MapEditModeHooks& Hooks() const;
    bool IsExitingEditModeBlocked() const;
    bool IsCurrentLayoutValid() const;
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
