#pragma once
// Why a dropped tile may not stay where it was dropped, and the record of one drop.
#include "engine/math/types.h"
#include "worldmap/map_coord_utils.h"

namespace sy {

enum class TileRelocationReason {
    None = 0,
    ImpossibleTerrain = 1,
    HigherTileRequiredToBuild = 2,
    CellContainsObjects = 3,
    NotVisible = 4,
    NoBranchesOnWater = 5,
    TutorialRequired = 6,
};

const char* TileRelocationReasonName(TileRelocationReason reason);

struct DroppedTileEventData {
    DroppedTileEventData() = default;
    explicit DroppedTileEventData(MapCoord c) : coordinate(c) {}
    DroppedTileEventData(MapCoord c, engine::Vector3 touch, TileRelocationReason reason)
        : coordinate(c), worldPositionOfTouch(touch), relocationReason(reason) {}

    MapCoord coordinate = MapCoord::Invalid();
    engine::Vector3 worldPositionOfTouch{0.0f};
    TileRelocationReason relocationReason = TileRelocationReason::None;
};

}  // namespace sy
