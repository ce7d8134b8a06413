/*
 * Reads a factory's list of candidate cells on top of the base fields and draws one of them at
 * random.
 */
#include "shipments/remote/factory_location_transient.h"

#include <cstdint>

#include "core/containers/list_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(FactoryLocationTransient);

void FactoryLocationTransient::Read(const engine::FieldReader& r) {
    FactoryLocation::Read(r);
    // Emptied first, so a second Read replaces the cells instead of adding to them.
    allowedRandomCoordinates.clear();
    for (const engine::FieldReader& at : r.Array("allowedRandomCoordinates")) {
        const MapCoord cell{at.Get<std::int32_t>("c"), at.Get<std::int32_t>("r")};
        if (!cell.IsValid()) at.Fail("c", "must be a cell with a column and row of 0 or more");
        allowedRandomCoordinates.push_back(cell);
    }
}

MapCoord FactoryLocationTransient::GetNewTempCoordinate() const {
    // The zero cell also meets the rule of 0 or more in Read, so a caller cannot tell an empty
    // list from a pick of that cell.
    if (allowedRandomCoordinates.empty()) return MapCoord{0, 0};
    return ListUtils::RandomItem(allowedRandomCoordinates);
}

}  // namespace sy
