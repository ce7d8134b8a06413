#pragma once
// Tells the map's edit mode when the shop sold a container pack (it then commits the layout while it
// shows). Installed before the first scene loads.
namespace sy {

struct ContainerPackPurchaseLink {
    /// Follows the shop's purchases for the rest of the run (a second call changes nothing).
    static void Install();
    /// Stops following them (between tests).
    static void Uninstall();
};

}  // namespace sy
