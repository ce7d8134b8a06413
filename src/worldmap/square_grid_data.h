#pragma once
// SquareGridData: the world map's cell geometry. Cell (0, 0) is centred on the origin; columns run along
// world x (3 units each), rows along world z (2.5 units each), every centre at height 0.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "worldmap/compass_direction_utils.h"

namespace sy {

class SquareGridData {
  public:
    static constexpr float cellWidth = 3.0f;
    static constexpr float cellHeight = 2.5f;
    static constexpr glm::vec2 CellSize{cellWidth, cellHeight};

    static glm::vec3 GetPosition(MapCoord coord);
    static glm::vec3 GetPosition(int col, int row);
    static glm::vec3 GetCellPosition(int col, int row) { return GetPosition(col, row); }
    /// The cell whose centre is nearest; halves round to the even integer; y is ignored.
    static MapCoord GetCoordAtPos(const glm::vec3& position);
    /// From a cell centre to the centre of its neighbour on side `d`.
    static glm::vec3 GetRelativeConnectionPosition(CompassDirection d);
};

}  // namespace sy
