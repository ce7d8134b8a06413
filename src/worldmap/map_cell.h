#pragma once
// MapCell: one cell of the world map: its coordinate, its terrain and the objects standing in it (track
// tiles and locations). The cell folds its objects' answers into what the path searches read.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/tile_counter.h"

namespace sy {

class CellObject;
class WorldMap;

class MapCell {
  public:
    enum class TerrainType : std::int32_t {
        NONE = 0,
        PLAIN = 1,
        HIGH_PLAIN = 2,
        FOREST = 3,
        DEEP_FOREST = 4,
        WATER = 5,
        DEEP_WATER = 6,
        MOUNTAIN = 7,
        HIGH_MOUNTAIN = 8,
        CLOUDS = 9,
    };
    static constexpr TerrainType AllTerrain[8] = {
        TerrainType::PLAIN, TerrainType::HIGH_PLAIN, TerrainType::FOREST,   TerrainType::DEEP_FOREST,
        TerrainType::WATER, TerrainType::DEEP_WATER, TerrainType::MOUNTAIN, TerrainType::HIGH_MOUNTAIN};
    static const char* TerrainName(TerrainType t);

    MapCell(WorldMap& map, MapCoord coord);

    glm::vec3 position() const;
    bool Contains(const CellObject& object) const;
    bool IsEmpty() const;
    void AddCellObject(CellObject& object);
    void RemoveCellObject(const CellObject& object);
    /// The live objects in the order they arrived.
    std::vector<CellObject*> Objects() const;
    /// Calls `visit` with each live object in arrival order, without building a list (the path
    /// searches read every cell of the track on each rebuild).
    template <typename F>
    void ForEachObject(F&& visit) const {
        for (const engine::Ref<CellObject>& o : cellObjects_)
            if (CellObject* live = o.Get()) visit(*live);
    }
    /// Whether anything was ever put here and not taken out (destroyed objects may linger until the
    /// next change); a quick test before ForEachObject.
    bool MayHoldObjects() const { return !cellObjects_.empty(); }
    template <typename T>
    T* GetCellObject() const {
        for (CellObject* o : Objects())
            if (auto* t = dynamic_cast<T*>(o)) return t;
        return nullptr;
    }

    MapCell* GetNeighbour(CompassDirection d) const;
    /// North, east, south, west; null outside the board.
    std::vector<MapCell*> NeighbouringCells() const;

    bool ConnectsFrom(CompassDirection from) const;
    bool ConnectsNeighbours(CompassDirection from, CompassDirection to) const;
    /// The largest travel time of the objects; 0 for an empty cell.
    float GetCellTravelTime() const;
    /// The greatest value of the objects by the path order, the earliest on ties; zero for an empty cell.
    TileCounter GetCellTileValue() const;
    void HighlightFromDirection(CompassDirection from) const;
    void HighlightFromDirection(CompassDirection from, CompassDirection to) const;
    /// The build cost of the cell's terrain in the map data.
    int GetBuildCost() const;
    /// "[3,4]:PLAIN".
    std::string ToString() const;

    MapCoord coord;
    TerrainType terrainType = TerrainType::NONE;
    /// The map that holds the cell; none once that map is gone.
    engine::Ref<WorldMap> map;

  private:
    std::vector<engine::Ref<CellObject>> cellObjects_;
};

}  // namespace sy
