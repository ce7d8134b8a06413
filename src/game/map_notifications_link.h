#pragma once
// While the player looks at the map no notification should be waiting: once installed, every scheduled
// local notification is cleared when the map's event queue starts. Installed before the first scene loads.
namespace sy {

struct MapNotificationsLink {
    /// Follows the map's event queue for the rest of the run (a second call changes nothing).
    static void Install();
};

}  // namespace sy
