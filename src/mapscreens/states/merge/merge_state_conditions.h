#pragma once
// When the map may show a merge decision or the update notice: not while a map tutorial is queued or runs,
// the map is in edit mode, the camera is held for a factory, a location is focused, the map pushes a chain
// of states or a location level-up is shown; and not once the player chose to ignore the merge since the
// World scene was loaded.
namespace sy {

class MapContext;

struct MergeStateConditions {
    /// `map`: the map the asking state sits on (null without one: nothing is being edited then).
    static bool CanShowMergeState(const MapContext* map);
};

}  // namespace sy
