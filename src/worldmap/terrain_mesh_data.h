#pragma once
// TerrainMeshData: the terrain's surface heights (data/worldmap/TerrainMeshData.json) and the rule that
// shapes a corner where four cells meet: which terrain fills it and whether a higher terrain rounds into
// it as a triangle. The meshes and materials themselves belong to the map's drawing.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data_asset.h"
#include "worldmap/map_cell.h"

namespace sy {

class TerrainMeshData : public engine::DataAsset {
  public:
    using TerrainType = MapCell::TerrainType;
    enum class TileType : int {
        EDIT_TILE = 0,
        ROUND_TILE = 1,
        ROUND_TRI_UP = 2,
        ROUND_TRI_RIGHT = 3,
        ROUND_TRI_DOWN = 4,
        ROUND_TRI_LEFT = 5,
        ROUND_TRI_FILL = 6,
        FILLQUAD = 7,
    };
    /// A cell's place around a corner: bit 0 the upper row, bit 1 the right column.
    enum class GridPos : int {
        BOTTOM_LEFT = 0,
        TOP = 1,
        TOP_LEFT = 1,
        RIGHT = 2,
        BOTTOM_RIGHT = 2,
        TOP_RIGHT = 3
    };
    struct CornerData {
        TerrainType fill = TerrainType::NONE;
        TileType triangleType = TileType::ROUND_TILE;
        TerrainType triangle = TerrainType::NONE;
        friend bool operator==(const CornerData&, const CornerData&) = default;
    };

    static CornerData GetCornerTerrain(TerrainType upperLeft, TerrainType upperRight, TerrainType lowerRight,
                                       TerrainType lowerLeft);

    void Read(const engine::FieldReader& r) override;
    /// The world height of the terrain's surface; 0 when it is not listed.
    float GetHeight(TerrainType terrain) const;

    /// Parallel lists: terrains and their heights.
    std::vector<std::pair<TerrainType, float>> height;
};

}  // namespace sy
