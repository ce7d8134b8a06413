#pragma once
// Answers a map location's taps from the screens and tutorials above it: clicks wait while a tutorial is
// queued or runs or a purchase is processed, going to a location focuses it in the location view, the
// screen's shape picks the landscape framing, and an enabled location has the registry recompute the
// network. There is no map camera controller: centring the camera keeps the main camera's angle and
// height and slides it until the location sits at the asked viewport point (the zoom level is not used).
// Installed before the first scene loads.
#include "engine/math/types.h"

namespace sy {

struct MapLocationServicesLink {
    /// Fills the location services for the rest of the run.
    static void Install();
    /// Unsets them (between tests).
    static void Uninstall();
    /// Slides the main camera, keeping its rotation and height, so that `world` shows at `viewport`.
    static void CentreMainCameraOn(engine::Vector3 world, engine::Vector2 viewport);
};

}  // namespace sy
