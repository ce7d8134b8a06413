/*
 * Lets a reveal point open only when its flags are zero; a null location entry counts as
 * unconnected and blocks it.
 */
#include "worldmap/fog/map_cloud_reveal_point.h"

#include "worldmap/city_location.h"

namespace sy {

bool MapCloudRevealPoint::CanReveal() const {
    if (activateForFlags != 0) return false;
    for (const auto& location : connectLocationsToActivate)
        if (!location || !location->IsConnectedToNetwork()) return false;
    return true;
}

}  // namespace sy
