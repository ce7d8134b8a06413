/*
 * Joins the camera controller to the screens by filling callbacks. Awake answers the controller's
 * shared services, sets the city's zoom hook and listens to the edit session; Start enters the
 * forwarding stack and gives the edit window its bridge hook; OnDestroy undoes these. The services
 * and the zoom hook are static and the zoom hook captures this object, so it must not outlive it.
 * JoinMap needs no instance: its hook looks the controller up at each call.
 */
#include "mapscreens/camera/world_panning_input.h"

#include "economy/purchase/purchase_price.h"
#include "engine/assets/type_registry.h"
#include "mapscreens/states/state_location_detail.h"
#include "presentation/camera/motion/location_zoom.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/forwarding/ui_event_forward_manager.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldPanningInput);

WorldPanning* WorldPanningInput::Panning() const {
    return GetComponent<WorldPanning>();
}

void WorldPanningInput::Awake() {
    WorldPanning::Services& s = WorldPanning::services;
    // A missing manager or an unknown state name counts as not active.
    s.stateIsActive = [](const std::string& name) {
        const StateManager* manager = StateManager::instance();
        const SimpleState* state = manager ? manager->FindStateByName(name) : nullptr;
        return state && state->active();
    };
    s.purchaseInProgress = [] { return economy::PurchasePrice::IsProcessingPurchases(); };
    s.locationFocused = [] {
        const State_LocationDetail* detail = State_LocationDetail::instance();
        return detail && detail->IsFocused();
    };
    s.clearLocationFocus = [] {
        if (State_LocationDetail* detail = State_LocationDetail::instance()) detail->ClearFocus();
    };
    // May be null. The edit session is then not heard, and Start and OnDestroy skip the edit
    // window, while the services above work without a map.
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get()) {
        enterEdit_ = map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            if (WorldPanning* p = Panning()) p->OnEnterEditLayoutMode();
        });
        exitEdit_ = map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            if (WorldPanning* p = Panning()) p->OnExitEditLayoutMode();
        });
    }
    // The camera flies into the city whose round starts (the city's fade into the round).
    MapLocationCity::cityServices.zoomIntoLocation = [this](MapLocationCity& city) {
        // The zoom is looked up at the moment a round starts; without one on this object the call
        // does nothing.
        if (LocationZoom* zoom = GetComponent<LocationZoom>()) zoom->ZoomInto(city);
    };
}

void WorldPanningInput::JoinMap(MapContext& context) {
    context.editModeHooks.cameraMayBeControlled = [] {
        const WorldPanning* p = WorldPanning::instance();
        // With no controller the answer is yes, so the edit mode does not wait for a camera
        // control that is not there.
        return !p || p->CanControlCamera();
    };
}

void WorldPanningInput::Start() {
    // The map lies at the bottom of the forwarding stack: lists that want the drags push above it.
    if (UIEventForwardManager* forward = UIEventForwardManager::instance()) {
        forward->PushHandlerObject(this);
        // Recorded because the manager may be missing here and present later: OnDestroy must not
        // pop an entry that was never pushed.
        pushed_ = true;
    }
    // The broken-network button brings the bridge it picked to the middle of the view.
    if (MapTileEditMode* window = map_.Get() ? map_->editMode() : nullptr) {
        window->focusOnBridge = [](TileBridge& bridge) {
            WorldPanning* p = WorldPanning::instance();
            // A bridge without a valid median cell gives no place to look at, so the camera stays
            // where it is.
            if (!p || !bridge.MedianCell().IsValid()) return;
            const WorldMap* map = WorldMap::instance();
            const MapCoord cell = bridge.MedianCell();
            p->CenterCamera(map ? map->GetCellPosition3D(cell) : WorldMap::GetCellPosition(cell),
                            engine::Vector2(0.5f, 0.5f));
        };
    }
}

void WorldPanningInput::OnPinch(PinchRotateEventData& e) {
    if (WorldPanning* p = Panning()) p->OnPinch(e.pinchDelta);
}

void WorldPanningInput::OnDestroy() {
    WorldPanning::services = {};
    MapLocationCity::cityServices.zoomIntoLocation = nullptr;
    if (MapTileEditMode* window = map_.Get() ? map_->editMode() : nullptr) window->focusOnBridge = nullptr;
    enterEdit_ = {};
    exitEdit_ = {};
    UIEventForwardManager* forward = UIEventForwardManager::instance();
    // Pops only when this object is on top, as a pop would otherwise remove another handler's
    // entry. The depth is tested first so that an empty stack is not asked for its top.
    if (pushed_ && forward && forward->depth() > 0 && forward->GetHandlerObject() == this)
        forward->PopHandlerObject();
    pushed_ = false;
}

}  // namespace sy
