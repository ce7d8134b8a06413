#pragma once
// Lets the tiles' screens queue their tutorials: the trade button's tutorial in place of its first
// opening, and a reward bag's tutorial once it has given something. Each is queued only when no tutorial
// waits already and that one is not complete. The map assembly joins it to the map's context.
#include <string>

namespace sy {

class MapContext;

struct TileTutorialsLink {
    /// Fills the tutorial gate of the map's context (it goes with the context).
    static void JoinMap(MapContext& context);
    /// Queues the tutorial at the resource path unless one waits already, it is complete or it cannot
    /// be queued here; true when it was queued.
    static bool QueueIfNew(const std::string& tutorial);
};

}  // namespace sy
