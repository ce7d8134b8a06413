#pragma once
// Tells the UI kit what the map, the tile editor and the location view do: their events are raised again
// as the kit's map signals, and the kit's three questions (the focused location, whether the layout is
// valid, whether a map tutorial runs) are answered from them. Installed before the first scene loads.
namespace sy {

struct UIMapSignalsLink {
    /// Follows the map for the rest of the run (a second call changes nothing).
    static void Install();
    /// Stops following and forgets the sources (between tests).
    static void Uninstall();
};

}  // namespace sy
