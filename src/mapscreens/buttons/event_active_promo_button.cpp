/*
 * Turns a tap into a camera trip: the event's cell is asked for anew on each tap, looked up on the
 * map, and the location found there is told to go to itself.
 */
#include "mapscreens/buttons/event_active_promo_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

void EventActivePromoButton::Start() {
    if (!button.Get()) button = gameObject().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { HandleClick(); });
}

MapTileLocation* EventActivePromoButton::EventLocation() const {
    const MapCoord cell = eventLocation ? eventLocation() : MapCoord::Invalid();
    // Either callback may be unset: without eventLocation the cell counts as Invalid, and without
    // locationAt there is nothing to look it up with.
    if (cell == MapCoord::Invalid() || !locationAt) return nullptr;
    return locationAt(cell);
}

bool EventActivePromoButton::HandleClick() {
    MapTileLocation* location = EventLocation();
    if (!location) return false;
    location->GoToLocation();
    return true;
}

}  // namespace sy
