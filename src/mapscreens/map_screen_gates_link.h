#pragma once
// Answers the trader's and tile shop's gates of a map's context from the map's screens and the edit mode:
// whether a map tutorial runs, whether every bridge is built, whether the layout is valid for a trade and
// whether the starting tiles are still all the player has. The tutorial's force-open step, a bridge waiting
// for its commit and the location level-up have no owner yet and keep the gates' "nothing in the way".
// The map assembly installs it on each map it builds.
namespace sy {

class MapContext;

struct MapScreenGatesLink {
    /// Fills the gates of `context`; they go with it.
    static void Install(MapContext& context);
};

}  // namespace sy
