#pragma once
// FactoryMapServicesLink: gives the world map's factories their doors to the map's screens and tutorials
// through the map's context (the location view's focus and its focus events, the tutorial queue, the
// notification permission), and joins to the context those that ask through it: the factory placer (and
// so every factory it places), the factories and reselection guards already standing, the displays that
// follow the focus and the popups' windows. Called by the map assembly.
namespace sy {

class MapContext;

struct FactoryMapServicesLink {
    static void Install(MapContext& context);
};

}  // namespace sy
