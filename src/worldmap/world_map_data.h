#pragma once
// WorldMapData: the world map's terrain (data/worldmap/WorldMapData.json, "type": "WorldMapData"): its
// size, one terrain letter per cell written as rows of text with the north row first, and the build cost
// of a cell by terrain. data/worldmap/README.md describes the letters.
//
// A malformed file (a size beyond 64 x 64, a row of the wrong length, an unknown letter, a negative cost)
// fails to load with the file and field named.
#include <array>
#include <string>
#include <string_view>

#include "core/containers/grid_storage.h"
#include "engine/assets/data_asset.h"
#include "worldmap/map_cell.h"

namespace sy {

class WorldMapData : public engine::DataAsset {
  public:
    static constexpr int MAX_SIZE = 64;
    using TerrainType = MapCell::TerrainType;

    /// The terrain of a letter; NONE for a letter that names none.
    static TerrainType TerrainFromLetter(char letter);
    static char LetterOf(TerrainType terrain);

    void Read(const engine::FieldReader& r) override;

    /// The terrain at `coord`; NONE outside the grid.
    TerrainType Get(MapCoord coord) const;
    /// Stores the terrain; a coordinate outside the grid is logged and not stored.
    void Set(MapCoord coord, TerrainType terrain);
    int BuildCost(TerrainType terrain) const;
    /// The terrain as rows of letters, north row first (the authored form).
    std::vector<std::string> TerrainRows() const;

    int numRows = 0;
    int numCols = 0;
    GridStorage<TerrainType> terrainGrid;
    /// Coins to build on a cell, by terrain value.
    std::array<int, 10> terrainBuildCost{};
    /// The terrain meshes and heights (resource path).
    std::string meshData;
};

}  // namespace sy
