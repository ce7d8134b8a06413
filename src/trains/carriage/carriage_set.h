#pragma once
// ICarriageSet: what layout data asks of a carriage set (one carriage template per destination and
// cosmetic skin). The carriage-set data asset implements it; a layout rule names its set by resource path.
#include <vector>

#include "track/destinations/destination.h"

namespace sy {

class Carriage;

class ICarriageSet {
  public:
    virtual ~ICarriageSet() = default;
    /// The loaded carriage template for `destination`, or null.
    virtual Carriage* GetCarriage(const Destination& destination) const = 0;
    /// The set's loaded carriages can carry cargo.
    virtual bool CanCarryCargo() const = 0;
    /// Loads the skin's carriages for the destinations of a level.
    virtual void LoadCarriagesForLevel(int skin, const std::vector<Destination>& destinations) = 0;
    virtual void Unload() = 0;
};

}  // namespace sy
