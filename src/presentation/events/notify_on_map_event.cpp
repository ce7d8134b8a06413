/*
 * Turns one configured event name into a subscription on the map state, tile, cell highlight or
 * location event that raises it, and runs a callback without arguments when an event passes the
 * filter. Read fills the configuration, StartListening picks the source from it, and every handler
 * ends in Call. The handlers hold a pointer to this hook, so it must stay at the same address
 * until StopListening. The name is read when listening starts, while the tile filter and the
 * callback are read as each event arrives.
 */
#include "presentation/events/notify_on_map_event.h"

#include <utility>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "presentation/events/game_event_binding.h"
#include "tiles/track_tile_piece.h"
#include "ui/windows/simple_state.h"
#include "worldmap/cell_object.h"
#include "worldmap/highlights/hex_cell_highlight.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {
namespace {

using MapEvent = NotifyOnMapEvent::EventName;

/// The referenced state's own event for a state name.
engine::Event<SimpleState&>* StateEvent(MapEvent name, SimpleState& state) {
    // StartListening dereferences the result without a check, so these four cases must stay the
    // same four that it groups into its state branch.
    switch (name) {
        case MapEvent::MapStateFocused:
            return &state.OnGainedFocus;
        case MapEvent::MapStateUnfocused:
            return &state.OnLostFocus;
        case MapEvent::MapStateEntered:
            return &state.OnEnabled;
        case MapEvent::MapStateExited:
            return &state.OnDisabled;
        default:
            return nullptr;
    }
}

}  // namespace

NotifyOnMapEvent::NotifyOnMapEvent(EventName name, OptionalTileValue tileValue, SimpleStateRef stateRef)
    : _listenToEvent(name), _stateRef(std::move(stateRef)), _tileValue(tileValue) {}

// The present value of each field is passed as its fallback. Numbers are cast without a range
// check, and a subscription already made stays on its old source until listening is started again.
void NotifyOnMapEvent::Read(const engine::FieldReader& r) {
    _listenToEvent = static_cast<EventName>(r.Get<int>("listenToEvent", static_cast<int>(_listenToEvent)));
    _tileValue = static_cast<OptionalTileValue>(r.Get<int>("tileValue", static_cast<int>(_tileValue)));
    cargoType = static_cast<CargoCategories>(r.Get<int>("cargoType", static_cast<int>(cargoType)));
    _stateRef.name = r.Get<std::string>("stateRef", _stateRef.name);
}

void NotifyOnMapEvent::StartListening(Notify callback) {
    callback_ = std::move(callback);
    GameEventBinding b = Binding();
    // Goes through Call instead of copying the callback, so handlers use whatever callback_ holds
    // when the event arrives.
    const std::function<void()> call = [this] { Call(); };
    switch (_listenToEvent) {
        case MapEvent::MapStateFocused:
        case MapEvent::MapStateUnfocused:
        case MapEvent::MapStateEntered:
        case MapEvent::MapStateExited: {
            SimpleState* state = _stateRef.state();
            if (!state) {
                engine::Log::Warning("NotifyOnMapEvent: no map state named \"{0}\" to listen to",
                                     _stateRef.name);
                return;
            }
            b.On(*StateEvent(_listenToEvent, *state), [call](SimpleState&) { call(); });
            return;
        }
        case MapEvent::Tiles_OnPickedUp:
        case MapEvent::Tiles_OnPickedUp_Map:
        case MapEvent::Tiles_OnPickedUp_Drawer: {
            // The tile has already left its cell: the cell it left says whether it came off the map.
            const MapEvent name = _listenToEvent;
            b.On(TrackTilePiece::OnPiecePickedUpStatic, [this, call, name](TrackTilePiece& tile,
                                                                           MapCoord left) {
                if (!MatchesTile(tile.tileValue())) return;
                const bool fromMap = !(left == MapCoord::Invalid());
                // The plain name takes both origins. Otherwise the two tests must agree: for the
                // drawer name and an invalid left cell, false == false calls back; for the map
                // name and the same cell, true == false does not.
                if (name == MapEvent::Tiles_OnPickedUp || (name == MapEvent::Tiles_OnPickedUp_Map) == fromMap)
                    call();
            });
            return;
        }
        case MapEvent::Tiles_OnTileSelected:
            b.On(TrackTilePiece::OnSelectedStatic, [this, call](TrackTilePiece& tile) {
                if (MatchesTile(tile.tileValue())) call();
            });
            return;
        case MapEvent::Tiles_OnTileDeselected:
            b.On(TrackTilePiece::OnDeselectedStatic, [this, call](TrackTilePiece& tile) {
                if (MatchesTile(tile.tileValue())) call();
            });
            return;
        case MapEvent::Tiles_OnCellHighlightMoved:
            b.On(HexCellHighlight::OnHexHighlightMoved, [call](HexCellHighlight&) { call(); });
            return;
        case MapEvent::Tiles_OnPlacedOnMap:
        case MapEvent::Tiles_OnReturnedToDrawer: {
            // Both names share the end-of-drag event and differ only in whether the tile is in the
            // world when the drag finishes.
            const bool onMap = _listenToEvent == MapEvent::Tiles_OnPlacedOnMap;
            b.On(TrackTilePiece::OnPieceFinishedDragStatic, [this, call, onMap](TrackTilePiece& tile) {
                if (MatchesTile(tile.tileValue()) && tile.isPlacedInWorld() == onMap) call();
            });
            return;
        }
        case MapEvent::Tiles_OnConnectedNewCity_WaitingForApply:
            b.On(WorldMapLocations::OnLocationsTempConnectedToNetwork(),
                 [call](const std::vector<MapTileLocation*>&) { call(); });
            return;
        default:
            // The names that tell a tile's path connection and the shop names join when the tiles keep
            // their connection state and the shop raises its events.
            return;
    }
}

void NotifyOnMapEvent::StopListening() {
    // The subscription was made on the state object itself, so nothing needs resolving again.
    EndSubscriptions();
    callback_ = nullptr;
}

// The two enums are compared by number, so Gold (2) accepts the tile value numbered 2; their
// numbering has to stay aligned.
bool NotifyOnMapEvent::MatchesTile(TileValue value) const {
    return _tileValue == OptionalTileValue::ANY || static_cast<int>(_tileValue) == static_cast<int>(value);
}

// A filter of ANY accepts every category, but a category of ANY passes no narrower filter.
bool NotifyOnMapEvent::MatchesCargo(CargoCategories category) const {
    return cargoType == CargoCategories::ANY || cargoType == category;
}

// The test makes a call after StopListening has cleared the callback do nothing.
void NotifyOnMapEvent::Call() const {
    if (callback_) callback_();
}

}  // namespace sy
