#pragma once
// What the UI kit hears from the map, the tile editor and the location windows, which all sit above it.
// Those modules raise these events and answer the two questions through the sources they set; the UI
// components below listen here, so the kit does not depend on them.
//
// Raised by: the map's edit mode (entering it, and each new cost with whether the layout is valid), the
// location window's automatic port clearing (start and end), a city's fade into its round, and a track
// tile piece being picked up and finishing its drag, and the location-detail state focusing and
// unfocusing a location.
#include <functional>
#include <optional>

#include "engine/event/event.h"

namespace sy {

/// A map location that gained the focus: whether it is a city, and the leaderboard of the city's active
/// level (-1 when it has none or is no city).
struct UILocationFocus {
    bool isCity = false;
    int leaderboard = -1;
};

class UIMapSignals {
  public:
    static engine::Event<>& OnEnterEditLayoutMode();
    static engine::Event<bool>& OnUpdatedCost();  // with whether the layout is valid
    static engine::Event<>& OnAutoClearStarted();
    static engine::Event<>& OnAutoClearFinished();
    static engine::Event<>& OnFadeIntoLocationTransition();
    static engine::Event<>& OnPiecePickedUp();
    static engine::Event<>& OnPieceFinishedDrag();
    static engine::Event<const UILocationFocus&>& OnLocationFocused();
    static engine::Event<>& OnLocationUnfocused();

    /// The location the location-detail state has in focus; nothing without one (or without a source).
    static void SetFocusedLocationSource(std::function<std::optional<UILocationFocus>()> source);
    static std::optional<UILocationFocus> FocusedLocation();

    /// Whether the edited layout is valid; without a source, valid.
    static void SetLayoutValidSource(std::function<bool()> source);
    static bool IsCurrentLayoutValid();
    /// Whether a map tutorial runs; without a source, none does.
    static void SetMapTutorialRunningSource(std::function<bool()> source);
    static bool IsMapTutorialRunning();

    /// Forgets every source (between tests).
    static void ResetSources();
};

}  // namespace sy
