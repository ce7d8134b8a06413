#pragma once
// Answers the trader's and tile shop's gates from the map's screens and the edit mode: whether a map
// tutorial runs, whether every bridge is built and whether the layout is valid for a trade. The
// tutorial's force-open step, a bridge waiting for its commit and the location level-up have no owner yet
// and keep the gates' "nothing in the way". The edit mode's layout costs are not passed on as the gates'
// cost event: the shipped trade button lives in the map's browsing state, and a cost heard while editing
// would switch it off for good. Installed before the first scene loads.
namespace sy {

struct MapScreenGatesLink {
    /// Fills the gates for the rest of the run.
    static void Install();
    /// Unsets them (between tests).
    static void Uninstall();
};

}  // namespace sy
