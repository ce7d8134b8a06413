#pragma once
// What the UI kit hears from the map, the tile editor and the location windows, which all sit above it.
// Those modules raise these events and answer the two questions through the sources they set; the UI
// components below listen here, so the kit does not depend on them.
//
// Raised by: the map's edit mode (entering it, and each new cost with whether the layout is valid), the
// location window's automatic port clearing (start and end), a city's fade into its round, and a track
// tile piece being picked up and finishing its drag.
#include <functional>

#include "engine/event/event.h"

namespace sy {

class UIMapSignals {
  public:
    static engine::Event<>& OnEnterEditLayoutMode();
    static engine::Event<bool>& OnUpdatedCost();  // with whether the layout is valid
    static engine::Event<>& OnAutoClearStarted();
    static engine::Event<>& OnAutoClearFinished();
    static engine::Event<>& OnFadeIntoLocationTransition();
    static engine::Event<>& OnPiecePickedUp();
    static engine::Event<>& OnPieceFinishedDrag();

    /// Whether the edited layout is valid; without a source, valid.
    static void SetLayoutValidSource(std::function<bool()> source);
    static bool IsCurrentLayoutValid();
    /// Whether a map tutorial runs; without a source, none does.
    static void SetMapTutorialRunningSource(std::function<bool()> source);
    static bool IsMapTutorialRunning();

    /// Forgets both sources (between tests).
    static void ResetSources();
};

}  // namespace sy
