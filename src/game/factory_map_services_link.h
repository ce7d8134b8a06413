#pragma once
// FactoryMapServicesLink: gives the world map's factories their doors to the map's screens and tutorials
// (the location view's focus and its focus events, the tutorial queue, the notification permission).
// Installed before the first scene loads; installing again changes nothing.
namespace sy {

struct FactoryMapServicesLink {
    static void Install();
};

}  // namespace sy
