#pragma once
// NotifyOnMapEvent: the world map's event hook, a record kept inside its owning component and filled by
// the designer: a name, the map state the four state names refer to, and a tile-value filter for the tile
// names. It keeps its configured name for its whole life and listens from StartListening to StopListening.
// Values are stored in assets.
#include <cstdint>
#include <functional>

#include "playerdata/records/tile_save_records.h"
#include "presentation/events/game_event_hook.h"
#include "round/cargo/cargo.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NotifyOnMapEvent : public GameEventHook {
  public:
    using Notify = std::function<void()>;

    enum class EventName : std::int32_t {
        None = -1,
        MapStateFocused = 1,
        MapStateUnfocused = 2,
        MapStateEntered = 3,
        MapStateExited = 4,
        Tiles_OnPickedUp = 100,
        Tiles_OnPickedUp_Map = 101,
        Tiles_OnPickedUp_Drawer = 102,
        Tiles_OnPickedUp_BrokeConnection = 110,
        Tiles_OnPickedUp_BrokeExtension = 111,
        Tiles_OnTileSelected = 130,
        Tiles_OnTileDeselected = 131,
        Tiles_OnCellHighlightMoved = 140,
        Tiles_OnPlacedOnMap = 150,
        Tiles_OnPlacedOnMap_Unconnected = 151,
        Tiles_OnPlacedOnMap_PathExtended = 152,
        Tiles_OnPlacedOnMap_Connected = 153,
        Tiles_OnReturnedToDrawer = 154,
        Tiles_OnConnectedNewCity_WaitingForApply = 200,
        Shop_OnAttemptedPurchase = 500,
        Shop_OnPurchasedItem = 501,
        Shop_OnPurchaseFailed = 502,
    };

    /// The tile-value filter; its numbers are the tile values' (Bronze is Wood, Silver Iron, Gold Alloy).
    enum class OptionalTileValue : std::int32_t { ANY = -1, Bronze = 0, Silver = 1, Gold = 2, Platinum = 3 };

    NotifyOnMapEvent() = default;
    /// A copy has the configuration and is not listening.
    NotifyOnMapEvent(const NotifyOnMapEvent& other)
        : GameEventHook(),
          cargoType(other.cargoType),
          _listenToEvent(other._listenToEvent),
          _stateRef(other._stateRef),
          _tileValue(other._tileValue) {}
    /// A configured hook; what it listens to is the owner's business.
    NotifyOnMapEvent(EventName name, OptionalTileValue tileValue = OptionalTileValue::ANY,
                     SimpleStateRef stateRef = {});

    /// Authored: "listenToEvent", "tileValue" and "cargoType" (their stored numbers) and "stateRef" (the
    /// state's name). A number that names nothing is kept and listens to nothing.
    void Read(const engine::FieldReader& r);

    /// Stores the callback and subscribes to the source of the configured name (for the state names, to
    /// the referenced state's own event; a reference that finds no state is logged and listens to nothing).
    void StartListening(Notify callback);
    /// Ends the subscription and clears the callback; the configured name stays.
    void StopListening();
    bool IsListening() const { return static_cast<bool>(callback_); }

    EventName listenToEvent() const { return _listenToEvent; }
    const SimpleStateRef& mapState() const { return _stateRef; }
    OptionalTileValue tileValue() const { return _tileValue; }
    CargoCategories cargoType = CargoCategories::ANY;

    bool MatchesTile(TileValue value) const;
    bool MatchesCargo(CargoCategories category) const;

  private:
    void Call() const;

    EventName _listenToEvent = EventName::None;
    SimpleStateRef _stateRef;
    OptionalTileValue _tileValue = OptionalTileValue::ANY;
    Notify callback_;
};

}  // namespace sy
