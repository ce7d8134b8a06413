#pragma once
// MapScreenGates: what the trader's and shop's buttons must ask of the map's screens, the tutorials and the
// bridges, which sit above the tiles or beside them. Each is filled by its owner; an unset gate answers as
// if nothing were in the way.
#include <functional>

#include "engine/event/event.h"

namespace sy {

struct MapScreenGates {
    static inline std::function<bool()> mapTutorialRunning;
    /// The running map tutorial lets the trader open (its force-open step).
    static inline std::function<bool()> tutorialAllowsTraderOpen;
    static inline std::function<bool()> bridgeWaitingToCommit;
    static inline std::function<bool()> allBridgesCommitted;
    static inline std::function<bool()> levelUpWaiting;
    /// The current map layout is valid for a trade.
    static inline std::function<bool()> layoutValidForTrade;
    /// The player has not yet connected a location beyond the starting city: the starting tiles are all
    /// the tiles there are to reach one, so none may be traded away (the trader stays closed).
    static inline std::function<bool()> startingTilesNeeded;

    /// Raised by the edit mode after each change of the layout (true: the layout is valid), and by the
    /// tutorial runner when a step starts.
    static inline engine::Event<bool> OnLayoutCostUpdated;
    static inline engine::Event<> OnTutorialStepStarted;

    static bool Ask(const std::function<bool()>& gate, bool unset) { return gate ? gate() : unset; }
    static bool IsMapTutorialRunning() { return Ask(mapTutorialRunning, false); }
    static void Reset() {
        mapTutorialRunning = tutorialAllowsTraderOpen = bridgeWaitingToCommit = allBridgesCommitted =
            levelUpWaiting = layoutValidForTrade = startingTilesNeeded = nullptr;
    }
};

}  // namespace sy
