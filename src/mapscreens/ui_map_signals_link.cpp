/*
 * Pushes events of the map, the tile editor and the location view on to the kit's static signals,
 * leaving the map's own types behind. It also sets three callbacks through which the kit pulls
 * current state. The relays' subscriptions collect in context.links, while the callbacks look the
 * state up afresh at each call. FocusOf builds the same small value for both routes.
 */
#include "mapscreens/ui_map_signals_link.h"

#include <memory>

#include "mapscreens/states/state_location_detail.h"
#include "round/level/level_data.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "ui/events/ui_map_signals.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

/// A location as the kit sees it: a city with the leaderboard of its active level, or something else.
UILocationFocus FocusOf(const MapTileLocation& location) {
    // A place that is no city leaves with isCity false and the default leaderboard. A city keeps
    // that default too when its data is not a CityLocation or has no active level, as both
    // pointers may be null.
    UILocationFocus focus;
    focus.isCity = location.isCity;
    if (!location.isCity) return focus;
    const auto city = std::dynamic_pointer_cast<CityLocation>(location.locationData);
    const std::shared_ptr<const LevelData> level = city ? city->activeLevelData() : nullptr;
    if (level) focus.leaderboard = level->leaderboard;
    return focus;
}

}  // namespace

void UIMapSignalsLink::Install(MapContext& context) {
    engine::SubscriptionSet& r = context.links;
    r += context.editSession.OnEnterEditLayoutMode.Subscribe(
        [] { UIMapSignals::OnEnterEditLayoutMode().Invoke(); });
    r += context.screenGates.OnLayoutCostUpdated.Subscribe(
        [](bool valid) { UIMapSignals::OnUpdatedCost().Invoke(valid); });
    // This event and the four after it belong to their classes, not to `context`, so the relays
    // pass them on whichever object raised them.
    r += MapLocationCity::OnFadeIntoLocationTransition.Subscribe(
        [](MapTileLocation&, float) { UIMapSignals::OnFadeIntoLocationTransition().Invoke(); });
    r += TrackTilePiece::OnPiecePickedUpStatic.Subscribe(
        [](TrackTilePiece&, MapCoord) { UIMapSignals::OnPiecePickedUp().Invoke(); });
    r += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [](TrackTilePiece&) { UIMapSignals::OnPieceFinishedDrag().Invoke(); });
    r += State_LocationDetail::OnLocationFocused.Subscribe(
        [](MapTileLocation& l) { UIMapSignals::OnLocationFocused().Invoke(FocusOf(l)); });
    r += State_LocationDetail::OnLocationUnfocused.Subscribe(
        [](MapTileLocation&) { UIMapSignals::OnLocationUnfocused().Invoke(); });

    UIMapSignals::SetFocusedLocationSource([]() -> std::optional<UILocationFocus> {
        const State_LocationDetail* detail = State_LocationDetail::instance();
        const MapTileLocation* focused = detail ? detail->focusedLocation() : nullptr;
        if (!focused) return std::nullopt;
        return FocusOf(*focused);
    });
    // Captures a Ref, not the reference itself, because the kit keeps the callback and may ask
    // once the map is gone; without a map the layout counts as not valid.
    UIMapSignals::SetLayoutValidSource([map = engine::Ref<MapContext>(&context)] {
        const MapContext* c = map.Get();
        return c && c->editSession.IsCurrentLayoutValid();
    });
    UIMapSignals::SetMapTutorialRunningSource([map = engine::Ref<MapContext>(&context)] {
        return MapContext::IsMapTutorialQueuedOrRunningOn(map.Get());
    });
}

}  // namespace sy
