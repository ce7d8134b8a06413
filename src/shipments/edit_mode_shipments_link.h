#pragma once
// Tells the map's edit mode about the shipments on the map: a layout is not valid while some shipment
// train has lost its path, and the tiles under the running shipments may not be moved. Installed before
// the first scene loads.
namespace sy {

struct EditModeShipmentsLink {
    /// Fills the edit mode's shipment hooks for the rest of the run.
    static void Install();
    /// Unsets them (between tests).
    static void Uninstall();
};

}  // namespace sy
