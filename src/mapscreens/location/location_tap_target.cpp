#include "mapscreens/location/location_tap_target.h"

#include "economy/purchase/purchase_price.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "mapscreens/states/state_location_detail.h"
#include "worldmap/clickable_cell_object.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

LocationTapTarget& LocationTapTarget::AddTo(MapTileLocation& location) {
    if (auto* existing = location.GetComponent<LocationTapTarget>()) return *existing;
    if (!location.GetComponent<engine::BoxCollider>()) {
        auto& box = location.gameObject().AddComponent<engine::BoxCollider>();
        box.size = {BOX_SIDE, BOX_HEIGHT, BOX_SIDE};
        box.center = {0.0f, BOX_HEIGHT * 0.5f, 0.0f};
    }
    auto& target = location.gameObject().AddComponent<LocationTapTarget>();
    ClickableCellObject* clickable = location.clickableObject();
    if (!clickable) clickable = &location.gameObject().AddComponent<ClickableCellObject>();
    clickable->clickHandler = [ref = engine::Ref<LocationTapTarget>(target)] {
        if (LocationTapTarget* t = ref.Get(); t && t->isActiveAndEnabled()) t->Tap();
    };
    // The box is new: it follows the reasons already set.
    if (clickable->IsInteractionBlocked())
        clickable->DisableCollider();
    else
        clickable->EnableCollider();
    return target;
}

void LocationTapTarget::Tap() {
    MapTileLocation* location = GetComponent<MapTileLocation>();
    State_LocationDetail* detail = State_LocationDetail::instance();
    if (!location || !detail || economy::PurchasePrice::IsProcessingPurchases()) return;
    if (location->IsInteractionBlocked()) return;
    if (!location->IsLocationConnected()) {
        // Nothing opens off the network: the location's own tap handling says why (or plays its tutorial).
        location->OnClicked();
        return;
    }
    if (location->FocusInEditMode()) return;  // the layout is edited: the edit mode's selection takes it
    if (detail->focusedLocation() == location) {
        detail->PlayFocusedLocation();
        return;
    }
    detail->FocusOnMapLocation(*location);
    // The camera closes in on the location, leaving the window its room, as a focus from anywhere does.
    if (detail->focusedLocation() == location) location->ZoomToLocation(false);
}

}  // namespace sy
