#pragma once
// FactoryLocationTransient: the data of a factory that may stand on one of several cells: besides the
// factory's own fields, "allowedRandomCoordinates" lists those cells ({"c":…, "r":…} each, every one a
// real cell), and GetNewTempCoordinate picks one of them at random.
#include <vector>

#include "shipments/factory_location.h"

namespace sy {

class FactoryLocationTransient : public FactoryLocation {
  public:
    std::vector<MapCoord> allowedRandomCoordinates;

    void Read(const engine::FieldReader& r) override;
    /// A uniformly random cell of the list; the zero cell when the list is empty.
    MapCoord GetNewTempCoordinate() const;
};

}  // namespace sy
