#pragma once
// WorldMap: the World scene's grid. It builds one MapCell per cell of its map data, answers the grid
// queries (the cell at a coordinate or under a position, cell positions and heights, rings of cells) and
// holds the rules of where a track tile may be built: which terrains take tiles, the lowest tile value
// each terrain needs, and which tiles may stand on water.
//
// Its fields come from the World scene: "mapData" (the map asset's resource path), "terrainBuildability"
// and "requiredValueToBuild" (objects keyed by terrain name). A map asset that does not load stops the map
// with a logged error naming the asset; the scene then has no cells.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/assets/field_reader.h"
#include "worldmap/map_cell.h"

namespace sy {

class TerrainMeshData;
class WorldMapData;

class WorldMap : public SingletonBehaviour<WorldMap> {
  public:
    using TerrainType = MapCell::TerrainType;
    static constexpr int maxColumns = 64;
    static constexpr int maxRows = 64;
    /// How many rings around a cell FindClosestBuildableCellPosition searches.
    static constexpr int CLOSEST_BUILDABLE_RINGS = 7;

    WorldMap() = default;
    /// A copy takes the authored fields; it builds its own grid when it wakes.
    WorldMap(const WorldMap& other)
        : SingletonBehaviour(other),
          terrainBuildability(other.terrainBuildability),
          requiredValueToBuild(other.requiredValueToBuild),
          mapDataPath_(other.mapDataPath_) {}
    WorldMap& operator=(const WorldMap&) = delete;

    void Read(const engine::FieldReader& r);

    /// Builds the grid from `data` (done at creation from the "mapData" field); true when built.
    bool Build(std::shared_ptr<const WorldMapData> data);
    bool IsBuilt() const { return static_cast<bool>(mapData_); }
    const WorldMapData* mapData() const { return mapData_.get(); }

    int numCols() const;
    int numRows() const;
    std::vector<MapCell*> GetCells();
    bool IsOutsideBoard(MapCoord coord) const;
    bool IsOutsideSafeArea(MapCoord coord, int safeArea) const;
    MapCell* GetCell(MapCoord coord);
    const MapCell* GetCell(MapCoord coord) const;
    TerrainType GetCellTerrain(MapCoord coord) const;
    MapCoord GetNearestCellCoord(const glm::vec3& position) const;
    MapCell* GetNearestCell(const glm::vec3& position);
    static glm::vec3 GetCellPosition(MapCoord coord);
    glm::vec3 GetCellPosition3D(MapCoord coord) const;
    float GetCellHeight(MapCoord coord) const;
    float GetCellHeight(TerrainType terrain) const;
    /// The ring of that radius around `coord`, in ring order, without cells outside the board.
    std::vector<MapCell*> GetCellsAroundCoordinate(MapCoord coord, int radius);
    int GetBuildCost(TerrainType terrain) const;

    // Building rules.
    bool IsAllowedToBuildOnTerrainType(TerrainType terrain) const;
    bool IsAllowedToBuildOnTerrainType(const MapCell& cell) const;
    bool IsAllowedToBuildOnTerrainType(MapCoord coord) const;
    TileValue GetTileValueRequiredToBuildOn(TerrainType terrain) const;
    bool CanBuildTileOnTerrainType(const MapCell& cell, TileValue value) const;
    /// Any land; on water only a tile of one connection or a Platinum tile.
    static bool IsOnLandOrIsValidBridgeType(const MapCell& cell, bool singlePiece, TileValue value);
    /// Empty, visible, the terrain takes tiles of this value, and land or a valid bridge tile.
    bool IsCellBuildable(const MapCell& cell, bool singlePiece, TileValue value) const;
    /// The nearest cell within 7 rings where the tile may stand; Invalid when none.
    MapCoord FindClosestBuildableCellPosition(const glm::vec3& position, bool singlePiece, TileValue value);

    /// Whether a cell is on the board and visible through the fog of war on this object (every cell on the
    /// board is without one).
    bool IsVisible(MapCoord coord) const;

    std::array<bool, 10> terrainBuildability{};
    std::array<TileValue, 10> requiredValueToBuild{};

  protected:
    void Awake() override;

  private:
    std::string mapDataPath_;
    std::shared_ptr<const WorldMapData> mapData_;
    std::shared_ptr<const TerrainMeshData> meshData_;
    std::vector<std::unique_ptr<MapCell>> cells_;  // column-major: IterateRange order
};

}  // namespace sy
