/*
 * Converts between cells and world positions by scaling with the cell size; no conversion checks
 * the board's bounds, so negative or outside cells can come back.
 */
#include "worldmap/square_grid_data.h"

#include <cmath>

#include "engine/log/log.h"

namespace sy {

glm::vec3 SquareGridData::GetPosition(MapCoord coord) {
    return GetPosition(coord.c, coord.r);
}

glm::vec3 SquareGridData::GetPosition(int col, int row) {
    return {static_cast<float>(col) * cellWidth, 0.0f, static_cast<float>(row) * cellHeight};
}

// At x = 4.5 the quotient 1.5 gives column 2, while x = 7.5 gives 2.5 and also column 2.
MapCoord SquareGridData::GetCoordAtPos(const glm::vec3& position) {
    // nearbyint rounds halves to even in the default rounding mode.
    return {static_cast<std::int32_t>(std::nearbyint(position.x / cellWidth)),
            static_cast<std::int32_t>(std::nearbyint(position.z / cellHeight))};
}

glm::vec3 SquareGridData::GetRelativeConnectionPosition(CompassDirection d) {
    switch (d) {
        case CompassDirection::NORTH:
            return {0.0f, 0.0f, cellHeight};
        case CompassDirection::EAST:
            return {cellWidth, 0.0f, 0.0f};
        case CompassDirection::SOUTH:
            return {0.0f, 0.0f, -cellHeight};
        case CompassDirection::WEST:
            return {-cellWidth, 0.0f, 0.0f};
    }
    // Reached only by a value outside the four sides; the zero offset then means no move.
    engine::Log::Error("Invalid direction passed to GetRelativeConnectionPosition");
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace sy
