#pragma once
// MapEditModeHooks: what the subsystems above the tiles answer for the map's edit mode (tutorials, the
// shop, the deal panel, the disconnected-city indicators, shipments, the camera, the level-up sequence).
// The map's context holds one; the game's map assembly fills it when the World scene has loaded. An unset
// hook means "nothing there".
#include <functional>
#include <vector>

#include "worldmap/map_coord_utils.h"

namespace sy {

class MapTileLocation;

struct MapEditModeHooks {
    /// The tutorials the window tries (their screens live above the tiles).
    struct Tutorials {
        /// A state hierarchy is being pushed, the camera zooms to a factory or the shop opens to an item.
        std::function<bool()> focusTutorialsHeldBack;
        /// Tries the window's tutorials in order and stops at the first that shows; `tradeOnly` keeps to
        /// those whose conditions ask for a completed tile trade. True when one showed.
        std::function<bool(bool tradeOnly)> tryTutorials;
        std::function<bool()> alloyTutorialShown;
        std::function<void()> triggerAlloyTutorial;
        /// The tile shop waits to return to an item: no broken-network tutorial then.
        std::function<bool()> shopWaitingToReturn;
        /// Hands the first cut-off location to the step that focuses it and queues the tutorial.
        std::function<void(MapTileLocation&)> queueBrokenNetworkTutorial;
    };
    /// The deal-of-the-day panel, when the scene has one.
    struct DailyDeal {
        std::function<bool()> isInitialised;
        std::function<int()> dealCount;
        std::function<bool(int index)> hasStock;
        std::function<void(int index)> initialise;
    };
    /// The indicators over cities the layout cut off.
    struct DisconnectedCities {
        std::function<int()> activeCount;
        /// Acts as a tap on the indicator at that index (it focuses its location).
        std::function<void(int index)> tap;
    };
    /// What the shipments below the map answer for the diagnostic connection test.
    struct ShipmentPaths {
        /// The shipment path finder's path from one cell (leaving north) to another; empty when none.
        std::function<std::vector<MapCoord>(MapCoord from, MapCoord to)> findPath;
        std::function<float(const std::vector<MapCoord>& path)> secondsForPath;
    };

    /// Whether the buttons must be withdrawn now (a purchase being processed, a state that hides them).
    std::function<bool()> buttonsMustBeWithdrawn;
    /// Some shipment train has a broken path.
    std::function<bool()> anyShipmentPathBroken;
    /// The cells the running shipments last visited; their tiles may not be moved while edit mode shows.
    std::function<std::vector<MapCoord>()> cellsUnderRunningShipments;
    /// The location level-up manager shows a level-up (`orWanted`: or wants to show one).
    std::function<bool(bool orWanted)> locationLevelUpShowing;
    /// Some factory info bubble shows a change not yet kept.
    std::function<bool()> factoryBubblesPending;
    /// False while the camera may not be controlled: Cancel is refused then.
    std::function<bool()> cameraMayBeControlled;
    Tutorials tutorials;
    DailyDeal dailyDeal;
    DisconnectedCities disconnectedCities;
    ShipmentPaths shipmentPaths;
};

}  // namespace sy
