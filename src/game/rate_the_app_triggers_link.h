#pragma once
// Passes the world map's moments to the store-rating controller: the end of a location's level-up
// animation, the map coming back on top and new tiles reaching the player's bank; and tells it whether the
// network is reachable. Installed before the first scene loads.
namespace sy {

struct RateTheAppTriggersLink {
    /// Follows the events for the rest of the run (a second call changes nothing).
    static void Install();
};

}  // namespace sy
