#pragma once
// SnapToGrid: places its object on a cell of the world map: the cell's flat centre, or its centre at the
// terrain's height, plus an offset. Track tiles place themselves with it when they land in a cell.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "playerdata/map_coord.h"

namespace sy {

class SnapToGrid : public engine::Behaviour {
  public:
    engine::Vector3 offset{0.0f};
    bool snapToCellHeight = true;

    /// The point the object takes on `coord`.
    engine::Vector3 GetSnapPosition(MapCoord coord) const;
    /// The same for the cell nearest to a world position.
    engine::Vector3 GetSnapPosition(engine::Vector3 worldPosition) const;
    /// Moves the object (its local position) onto `coord`; returns `coord`.
    MapCoord Snap(MapCoord coord);
    /// Moves the object onto the cell nearest to `worldPosition`; returns that cell.
    MapCoord Snap(engine::Vector3 worldPosition);
};

}  // namespace sy
