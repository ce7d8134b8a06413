#pragma once
// WorldMapFogOfWar: which cells of the world map are visible. Every enabled location sees the cells within
// its vision radius and every reveal point whose locations are connected sees around itself; vision is
// spent on the terrain it crosses (a forest or a mountain shortens it), and a cell off the map stops it.
// Tile drops (only on visible cells), the drawing of the clouds and the camera's limits read the result.
// Only cells on the board are ever added.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "worldmap/fog/fast_hash.h"
#include "worldmap/map_cell.h"

namespace sy {

class WorldMap;

class WorldMapFogOfWar : public engine::Behaviour {
  public:
    static constexpr int FASTROWMOD = 4;
    static constexpr int FASTCOLMOD = 4;

    /// Raised after every rebuild.
    static engine::Event<WorldMapFogOfWar&>& OnFogDidUpdate();

    /// Vision spent on crossing a cell, by terrain NONE to HIGH_MOUNTAIN.
    std::array<int, 9> visionCost = {10, 1, 1, 2, 4, 3, 4, 4, 6};

    void UpdateFog();
    bool IsVisible(MapCoord coord) const { return _visibleCells.Contains(coord); }
    /// Row by row from row 0, each row's columns ascending.
    std::vector<MapCoord> VisibleCells() const;
    /// The cell under `position` when visible (or when nothing is); else a visible cell on the way to the
    /// nearest sample.
    MapCoord GetNearestVisibleCell(const glm::vec3& position) const;
    /// The mean of the sample cells (each part truncated towards zero); (0, 0) without samples.
    MapCoord GetCenterOfMap() const;
    MapCell::TerrainType GetCloudForCell(MapCoord coord) const;
    MapCell::TerrainType GetCloudForEditMapTile(MapCoord coord) const;
    /// The cells one source would see, without touching the visible set.
    std::vector<MapCoord> EditorGetVisibleCellsInsideRadius(MapCoord coord, int visionStrength) const;
    const FastHash& visibleCells() const { return _visibleCells; }
    const std::vector<MapCoord>& samples() const { return samples_; }

  protected:
    void Start() override;

  private:
    template <typename Visit>
    void WalkVisibleCells(MapCoord center, int power, Visit&& visit) const;
    bool IsVisionBlocked(MapCoord cell, MapCoord center, int power) const;
    void AddVisibleCells(MapCoord center, int power);
    MapCell::TerrainType TerrainAt(MapCoord coord) const;
    WorldMap* Map() const;

    FastHash _visibleCells;
    std::vector<MapCoord> samples_;
    MapCoord sumMapCoord_{0, 0};
    engine::Subscription removed_;
};

}  // namespace sy
