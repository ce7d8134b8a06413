#pragma once
// Tells the UI kit what the map, the tile editor and the location view do: their events are raised again
// as the kit's map signals, and the kit's three questions (the focused location, whether the layout is
// valid, whether a map tutorial runs) are answered from them. The map assembly installs it on each map it
// builds; the relays go with the map's context.
namespace sy {

class MapContext;

struct UIMapSignalsLink {
    /// Follows the map of `context` while the context lasts.
    static void Install(MapContext& context);
};

}  // namespace sy
