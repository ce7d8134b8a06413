#pragma once
// LocationTapTarget: makes a location on the map tappable: a box over its cell that the map camera's
// pointer input hits, taken by the location's ClickableCellObject, whose clicks come here. A tap on a
// connected location focuses it (the location detail opens); a tap on the location already focused starts
// its round when nothing forbids it. A tap on a location off the network goes to the location's own tap
// handling, which says why nothing opens. Switched off, the target lets taps do nothing.
#include "engine/object/component.h"

namespace sy {

class MapTileLocation;

class LocationTapTarget : public engine::Behaviour {
  public:
    /// The box is this wide and deep (one cell) and tall enough to cover the town.
    static constexpr float BOX_SIDE = 1.9f;
    static constexpr float BOX_HEIGHT = 3.0f;

    /// Adds the target, its box and the location's pointer input to the location's object (once).
    static LocationTapTarget& AddTo(MapTileLocation& location);

    /// What a tap does, also for callers without a pointer.
    void Tap();
};

}  // namespace sy
