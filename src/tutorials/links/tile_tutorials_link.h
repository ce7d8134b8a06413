#pragma once
// Lets the tiles' screens queue their tutorials: the trade button's tutorial in place of its first
// opening, and a reward bag's tutorial once it has given something. Each is queued only when no tutorial
// waits already and that one is not complete. Installed before the first scene loads.
#include <string>

namespace sy {

struct TileTutorialsLink {
    /// Fills the tiles' tutorial hooks for the rest of the run.
    static void Install();
    /// Unsets them (between tests).
    static void Uninstall();
    /// Queues the tutorial at the resource path unless one waits already, it is complete or it cannot
    /// be queued here; true when it was queued.
    static bool QueueIfNew(const std::string& tutorial);
};

}  // namespace sy
