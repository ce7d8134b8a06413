#pragma once
// Answers a map location's taps from the screens and tutorials above it: clicks wait while a tutorial is
// queued or runs or a purchase is processed, going to a location focuses it in the location view, the
// screen's shape picks the landscape framing, and an enabled location has the registry recompute the
// network. Centring goes to the map camera, which zooms to the asked zoom state and brings the location
// to the asked viewport point. Installed before the first scene loads.
#include "engine/math/types.h"

namespace sy {

struct MapLocationServicesLink {
    /// Fills the location services for the rest of the run.
    static void Install();
    /// Unsets them (between tests).
    static void Uninstall();
};

}  // namespace sy
