#pragma once
// MapEditSession: whether the world map is being edited, and what the rest of the map asks of the layout
// then. The map's context owns one, so it exists as soon as anything on the map looks for the context (also
// while the scene's objects are waking, before the assembly has run) and goes with it; every subscription to
// its events is held by the subscriber and ends with whichever goes first.
//
// Entering and leaving open and close the edit-mode window the context holds; without a window (scenes
// without the map's UI) they only set the flag and raise the events. The layout checks read the map's
// location registry and bridges, and what the subsystems above the tiles answer through the context's
// edit-mode hooks.
#include <cstdint>

#include "engine/event/event.h"
#include "tiles/editmode/map_edit_mode_hooks.h"

namespace sy {

class MapContext;
class MapTileLocation;

class MapEditSession {
  public:
    enum class UndoIsBlockedReason : std::int32_t { NONE = 0, TUTORIAL = 1 };

    explicit MapEditSession(MapContext& map) : map_(map) {}
    MapEditSession(const MapEditSession&) = delete;
    MapEditSession& operator=(const MapEditSession&) = delete;

    /// The layout was committed (the tile list and the bridges are stored).
    engine::Event<> OnCommitMapChanges;
    engine::Event<> OnEnterEditLayoutMode;
    engine::Event<> OnExitEditLayoutMode;
    /// Cancel threw the changes away (the tiles go back to the last commit).
    engine::Event<> OnPressedUndo;

    bool isInEditingMode() const { return editing_; }
    /// Opens the context's edit-mode window; without one sets the flag and raises the event.
    void EnterEditLayoutMode();
    void ExitEditLayoutMode();
    /// Only the flag: the window sets it as it shows and hides, and raises the events itself.
    void SetEditingFlag(bool editing) { editing_ = editing; }

    void BlockExitingEditMode(UndoIsBlockedReason reason);
    void UnblockExitingEditMode(UndoIsBlockedReason reason);
    bool IsExitingEditModeBlocked() const { return blocked_ != 0; }

    bool IsCurrentLayoutValid() const;
    /// Valid, and no factory bubble shows a pending change (the trade buttons ask this).
    bool IsCurrentLayoutValidForTrade() const;
    bool IsDoingLocationLevelUp() const;
    bool IsDoingOrWillDoLocationLevelUp() const;
    /// The first location the layout would cut off from the network; null when none.
    MapTileLocation* FirstCutOffLocation() const;
    /// The commit: false, changing nothing, while a tile is dragged or the layout is invalid.
    bool ValidateAndSaveLayout();
    /// Locks the tiles under running shipments.
    void LockTilesDoingDeliveries() const;
    /// Unlocks every tile on the map, then locks those under running shipments again (a delivery arrived,
    /// or a shipment entered a new tile).
    void RefreshDeliveryTileLocks() const;
    /// A diagnostic nothing calls: two connected locations in shuffled order, the shipment path between
    /// them ("NO PATH TO DEST" when none) and its network path and seconds, read and dropped. False when
    /// it found fewer than two locations or no path.
    bool RunConnectionTest() const;

    /// What the subsystems above the tiles answer (the context's hooks).
    const MapEditModeHooks& hooks() const;

  private:
    MapContext& map_;
    bool editing_ = false;
    std::int32_t blocked_ = 0;
};

}  // namespace sy
