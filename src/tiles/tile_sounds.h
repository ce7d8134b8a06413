#pragma once
// TileSounds: the moments of the tile drawer and the tile trader that have a sound, told as one event. The
// tiles sit below the presentation that plays them: it listens here and plays each moment's cue. A drawer
// slot announces a tile starting its flight into it and landing; the trader's window that it has shown
// and hidden, a slot that a tile was added to and that it has settled, and the machine that its wheel
// starts spinning and that its spin ends.
#include "engine/event/event.h"

namespace sy {

struct TileSounds {
    enum class Cue {
        DrawerTileBeginDrop,
        DrawerTileLanded,
        TraderOpened,
        TraderClosed,
        TraderTileDroppedInPlace,
        TraderTileSettleIntoPlace,
        TraderBeginTradeProcess,
        TraderBeginFinishAnim
    };

    static inline engine::Event<Cue> OnCue;

    static void Raise(Cue cue) {
        if (OnCue.HasSubscribers()) OnCue.Invoke(cue);
    }
};

}  // namespace sy
