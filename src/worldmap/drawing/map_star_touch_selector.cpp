/*
 * Notes a press, and on the click clears it and passes the star's index to the row, if there is
 * one.
 */
#include "worldmap/drawing/map_star_touch_selector.h"

#include "worldmap/drawing/map_location_base.h"

namespace sy {

void MapStarTouchSelector::OnPointerDown(engine::ui::PointerEventData&) {
    pressed_ = true;
}

void MapStarTouchSelector::OnPointerClick(engine::ui::PointerEventData&) {
    pressed_ = false;
    if (MapLocationBase* row = parent.Get()) row->SelectedNewStar(index);
}

}  // namespace sy
