#pragma once
// The local notifications and the game around them. While the player looks at the map no notification
// should be waiting: once installed, every scheduled local notification is cleared when the map's event
// queue starts, and the reminders are scheduled when the game quits. The notifications' texts come from the
// localisation, the factory notes from the shipments' forecast of the World scene's factories and the
// objective note from the objective system. Installed before the first scene loads.
#include <string>
#include <vector>

namespace sy {

struct FactoryEventForecast;

struct MapNotificationsLink {
    /// Follows the map's event queue and fills the notifications' sources for the rest of the run (a
    /// second call changes nothing).
    static void Install();
    /// Unsets the sources (between tests).
    static void Uninstall();
    /// The World scene's factory forecast as the shipment notifications take it.
    static std::vector<FactoryEventForecast> FactoryForecast();
};

}  // namespace sy
