#pragma once
// MapCloudRevealPoint: a point in the World scene that clears the fog around it once every location it
// names is connected to the network.
#include <memory>
#include <vector>

#include "engine/object/component.h"

namespace sy {

class CityLocation;

class MapCloudRevealPoint : public engine::Behaviour {
  public:
    /// The locations that must all be connected.
    std::vector<std::shared_ptr<const CityLocation>> connectLocationsToActivate;
    int cellRadius = 0;
    /// Experimental features the point needs; none is switched on in this build.
    int activateForFlags = 0;

    /// No feature flags asked for, and every named location connected (an empty list reveals at once).
    bool CanReveal() const;
};

}  // namespace sy
