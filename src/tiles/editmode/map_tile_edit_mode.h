#pragma once
// MapTileEditMode: the world map's edit (layout) mode. While it shows, the player drags tiles between the
// drawer and the map and builds or destroys bridges; OK commits the layout and Cancel throws it away. It
// owns the static events through which the rest of the map learns that editing began, ended, was committed
// or was undone, and decides when the layout is valid and which buttons are offered.
//
// A commit and a cancel are each one transaction. OK stores the tile list and the bridges in the save and
// writes it once (the save file is replaced whole, so a kill leaves the old layout or the new one, never a
// mix). Cancel reverts the tiles, the bridges and the paths to the last commit and writes nothing.
//
// The window's state binding and its buttons' objects belong to the map screens; this object keeps what
// the buttons show (buttons()), and EnterEditLayoutMode / ExitEditLayoutMode show and hide it (or, without
// a window in the scene, only set the flag and raise the events).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"

namespace sy {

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
    /// A copy (the scene's template) takes nothing: the window's state begins when it wakes.
    MapTileEditMode(const MapTileEditMode& other) : Behaviour(other) {}
    MapTileEditMode& operator=(const MapTileEditMode&) = delete;

    static inline engine::Event<> OnCommitMapChanges;
    static inline engine::Event<> OnEnterEditLayoutMode;
    static inline engine::Event<> OnExitEditLayoutMode;
    static inline engine::Event<> OnLayoutModeLostFocus;
    static inline engine::Event<> OnPressedUndo;
    static inline engine::Event<bool> OnUpdatedCost;
    static inline engine::Event<bool> OnExitingEditModeChanged;
    static inline std::int32_t reasonToBeBlocked = 0;
    /// Seams for the subsystems above the tiles: whether the buttons must be withdrawn now (a purchase
    /// being processed, a state that hides them) and whether some shipment train has a broken path.
    static inline std::function<bool()> buttonsMustBeWithdrawn;
    static inline std::function<bool()> anyShipmentPathBroken;
    /// The cells the running shipments last visited; their tiles may not be moved while edit mode shows.
    static inline std::function<std::vector<MapCoord>()> cellsUnderRunningShipments;

    static MapTileEditMode* instance() { return instance_.Get(); }

    // Static operations.
    static void EnterEditLayoutMode();
    static void ExitEditLayoutMode();
    static void BlockExitingEditMode(UndoIsBlockedReason reason);
    static void UnblockExitingEditMode(UndoIsBlockedReason reason);
    static bool IsExitingEditModeBlocked() { return reasonToBeBlocked != 0; }
    static bool IsCurrentLayoutValid();
    /// The first location the layout would cut off from the network; null when none.
    static MapTileLocation* FirstCutOffLocation();
    /// The commit: false, changing nothing, while a tile is dragged or the layout is invalid.
    static bool ValidateAndSaveLayout();
    /// Clears the static state (between tests and scene loads).
    static void ResetStatics();

    // The window.
    void WindowWillShow();
    void WindowWillHide();
    bool isShowing() const { return showing_; }
    bool ProcessOKButton() { return ValidateAndSaveLayout(); }
    bool ProcessCancelButton();
    /// OK pressed: commits and, when that succeeded, closes the window.
    void HandleOKButtonClick();
    void HandleCancelButtonClick();
    void UpdateCostAndButtons();
    /// With no disconnected-city indicator to visit: the next bridge waiting to be built (the camera goes
    /// there); null when none.
    TileBridge* HandleBrokenNetworkButtonClick();
    void HandleOnEditStateLostFocus();
    /// Locks the tiles under running shipments.
    static void LockTilesDoingDeliveries();
    /// Unlocks every tile on the map, then locks those under running shipments again (a delivery arrived,
    /// or a shipment entered a new tile).
    static void RefreshDeliveryTileLocks();

    bool hasMovedTilesDuringEditMode() const { return hasMoved_; }
    const Buttons& buttons() const { return buttons_; }
    int disconnectedCityZoomIndex = 0;
    /// Called with the bridge the broken-network button chose (the camera centres on it).
    std::function<void(TileBridge&)> focusOnBridge;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetMoved();
    void HandleTempConnected();

    static inline engine::Ref<MapTileEditMode> instance_;
    bool showing_ = false;
    bool hasMoved_ = false;
    Buttons buttons_;
    engine::SubscriptionSet lifetime_;
    engine::SubscriptionSet whileShowing_;
};

}  // namespace sy
