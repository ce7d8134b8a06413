#pragma once
// MapScreenGates: what the trader's and shop's buttons must ask of the map's screens, the tutorials and the
// bridges, which sit above the tiles or beside them. The map's context holds one; the map assembly fills
// it from their owners. An unset gate answers as if nothing were in the way.
#include <functional>
#include <string>

#include "engine/event/event.h"

namespace sy {

struct MapScreenGates {
    std::function<bool()> mapTutorialRunning;
    /// The running map tutorial lets the trader open (its force-open step).
    std::function<bool()> tutorialAllowsTraderOpen;
    std::function<bool()> bridgeWaitingToCommit;
    std::function<bool()> allBridgesCommitted;
    std::function<bool()> levelUpWaiting;
    /// The current map layout is valid for a trade.
    std::function<bool()> layoutValidForTrade;
    /// The player has not yet connected a location beyond the starting city: the starting tiles are all
    /// the tiles there are to reach one, so none may be traded away (the trader stays closed).
    std::function<bool()> startingTilesNeeded;
    /// Queues the tutorial at a resource path unless one waits already or that one is complete; true when
    /// it was queued (the trade button's tutorial in place of its first opening, a reward bag's tutorial).
    std::function<bool(const std::string&)> queueTutorialIfNew;

    /// Raised by the edit mode after each change of the layout (true: the layout is valid).
    engine::Event<bool> OnLayoutCostUpdated;
    /// Raised by the map's tutorial runner when a step starts.
    engine::Event<> OnTutorialStepStarted;

    static bool Ask(const std::function<bool()>& gate, bool unset) { return gate ? gate() : unset; }
    bool IsMapTutorialRunning() const { return Ask(mapTutorialRunning, false); }
    /// The gates of a map without a context: every gate unset.
    static const MapScreenGates& None();
};

}  // namespace sy
