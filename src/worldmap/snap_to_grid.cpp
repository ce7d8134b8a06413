/*
 * Turns a cell or world position into the object's place on the grid; the world-position overloads
 * first reduce to a cell, so both kinds of input share one height and offset rule.
 */
#include "worldmap/snap_to_grid.h"

#include "engine/object/transform.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {

engine::Vector3 SnapToGrid::GetSnapPosition(MapCoord coord) const {
    const WorldMap* map = WorldMap::instance();
    // Without a map instance the flat centre is used even when snapToCellHeight is set.
    const engine::Vector3 at =
        snapToCellHeight && map ? map->GetCellPosition3D(coord) : WorldMap::GetCellPosition(coord);
    return at + offset;
}

engine::Vector3 SnapToGrid::GetSnapPosition(engine::Vector3 worldPosition) const {
    return GetSnapPosition(SquareGridData::GetCoordAtPos(worldPosition));
}

MapCoord SnapToGrid::Snap(MapCoord coord) {
    transform().localPosition = GetSnapPosition(coord);
    return coord;
}

MapCoord SnapToGrid::Snap(engine::Vector3 worldPosition) {
    return Snap(SquareGridData::GetCoordAtPos(worldPosition));
}

}  // namespace sy
