/*
 * Turns a change of the top state into one Gate value and hands it on to the tile drawer and the
 * locations. Start subscribes to the state manager and applies once straight away, so the gate
 * does not have to wait for the first change. The drawer is set on each run that finds a top
 * state, while the locations are told only when their blocked flag flips.
 */
#include "mapscreens/states/map_screen_input_gate.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(MapScreenInputGate);

void MapScreenInputGate::Read(const engine::FieldReader& r) {
    browsingState.name = r.Get<std::string>("browsingState", "");
    detailState.name = r.Get<std::string>("detailState", "");
    editState.name = r.Get<std::string>("editState", "");
}

void MapScreenInputGate::Start() {
    changed_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { Apply(); });
    Apply();
}

void MapScreenInputGate::OnDestroy() {
    changed_ = {};
}

void MapScreenInputGate::Apply() {
    const StateManager* manager = StateManager::instance();
    const SimpleState* top = manager ? manager->GetTopState() : nullptr;
    // Without a top state the last gate and its blocks stay as they are, and a null top is kept
    // out of the comparisons below.
    if (!top) return;
    const bool hasEditState = !editState.name.empty();
    gate_ = top == browsingState.state()               ? Gate::Browsing
            : top == detailState.state()               ? Gate::Detail
            : hasEditState && top == editState.state() ? Gate::Editing
                                                       : Gate::Other;

    if (TrackTileDrawer* drawer = engine::FindObjectOfType<TrackTileDrawer>(true)) {
        // With an edit state named, Gate::Browsing gives open = false and Gate::Editing gives
        // true; without one, Gate::Browsing gives true.
        const bool open = hasEditState ? gate_ == Gate::Editing : gate_ == Gate::Browsing;
        if (open) {
            drawer->UnblockTileInput(InteractionBlockReason::MAP_STATE);
        } else {
            drawer->BlockTileInput(InteractionBlockReason::MAP_STATE);
        }
        drawer->DockTileDrawer(open ? TrackTileDrawer::DockType::Normal : TrackTileDrawer::DockType::Hidden);
        // Docked away, the strip is off the screen: the map shows whole under the detail's window.
        drawer->gameObject().SetActive(open);
    }
    // Detail and Editing leave the locations open, only Other blocks them. locationsBlocked_
    // starts as false, so a first run in the browsing state touches no location.
    const bool blockLocations = gate_ == Gate::Other;
    if (blockLocations == locationsBlocked_) return;
    locationsBlocked_ = blockLocations;
    // State changes are rare: every location on the map is told.
    for (MapTileLocation* location : engine::FindObjectsOfType<MapTileLocation>(true)) {
        if (blockLocations) {
            location->BlockInteraction(InteractionBlockReason::MAP_STATE);
        } else {
            location->UnblockInteraction(InteractionBlockReason::MAP_STATE);
        }
    }
}

}  // namespace sy
