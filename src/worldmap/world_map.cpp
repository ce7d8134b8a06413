/*
 * Builds the cell grid from the map asset and answers position, height and building queries on it.
 * Awake loads the asset named by the scene and hands it to Build, which makes the cells and loads
 * the optional terrain heights. Before that, or after a failed load, the size is 0 by 0, lookups
 * return null and heights are 0. The building checks stack: IsCellBuildable combines the terrain,
 * tile value, water and visibility rules, and FindClosestBuildableCellPosition applies it ring by
 * ring.
 */
#include "worldmap/world_map.h"

#include <limits>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/terrain_mesh_data.h"
#include "worldmap/world_map_data.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMap);

void WorldMap::Read(const engine::FieldReader& r) {
    r.Read("mapData", mapDataPath_);
    // Fills an array indexed by terrain value from an object keyed by terrain name. Terrains that
    // are not listed keep their current entry, which starts as false or tile value 0.
    const auto table = [&](const char* key, auto& out, auto read) {
        if (!r.Has(key)) return;
        const engine::FieldReader t = r.Child(key);
        for (TerrainType terrain : MapCell::AllTerrain)
            if (t.Has(MapCell::TerrainName(terrain)))
                out[static_cast<std::size_t>(terrain)] = read(t, MapCell::TerrainName(terrain));
    };
    table("terrainBuildability", terrainBuildability,
          [](const engine::FieldReader& t, const char* k) { return t.Get<bool>(k); });
    table("requiredValueToBuild", requiredValueToBuild, [&](const engine::FieldReader& t, const char* k) {
        const int v = t.Get<int>(k);
        if (v < 0 || v > 3) r.Fail(std::string("requiredValueToBuild.") + k, "must be a tile value 0 to 3");
        return static_cast<TileValue>(v);
    });
}

void WorldMap::Awake() {
    SingletonBehaviour::Awake();
    // Without a path the map stays unbuilt until Build is called directly.
    if (mapDataPath_.empty()) return;
    std::shared_ptr<WorldMapData> data = engine::Resources::Load<WorldMapData>(mapDataPath_);
    if (!data) {
        engine::Log::Error("World map stopped: its map data '{0}' did not load (see the error above)",
                           mapDataPath_);
        return;
    }
    Build(data);
}

// Replaces any earlier grid, which destroys its cells, so MapCell pointers obtained before the
// call no longer hold. Null data leaves the map empty and returns false, whereas a mesh asset that
// fails to load costs only the heights.
bool WorldMap::Build(std::shared_ptr<const WorldMapData> data) {
    cells_.clear();
    mapData_ = std::move(data);
    meshData_.reset();
    if (!mapData_) return false;
    if (!mapData_->meshData.empty()) {
        meshData_ = engine::Resources::Load<TerrainMeshData>(mapData_->meshData);
        if (!meshData_)
            engine::Log::Error("World map: terrain meshes '{0}' did not load; every cell stands at height 0",
                               mapData_->meshData);
    }
    // The size comes from mapData_, so it has to be set before this loop. The order in which cells
    // are appended is what GetCell's index relies on.
    for (MapCoord coord : MapCoordUtils::IterateRange(0, 0, numCols(), numRows())) {
        auto cell = std::make_unique<MapCell>(*this, coord);
        cell->terrainType = mapData_->Get(coord);
        cells_.push_back(std::move(cell));
    }
    return true;
}

int WorldMap::numCols() const {
    return mapData_ ? mapData_->numCols : 0;
}

int WorldMap::numRows() const {
    return mapData_ ? mapData_->numRows : 0;
}

// The pointers are borrowed; the map keeps ownership of the cells.
std::vector<MapCell*> WorldMap::GetCells() {
    std::vector<MapCell*> out;
    for (auto& c : cells_)
        out.push_back(c.get());
    return out;
}

bool WorldMap::IsOutsideBoard(MapCoord coord) const {
    return coord.c < 0 || coord.r < 0 || coord.c >= numCols() || coord.r >= numRows();
}

// The safe area is the board less a border of safeArea cells on each side: with 64 columns and a
// border of 2, columns 2 to 61 are inside.
bool WorldMap::IsOutsideSafeArea(MapCoord coord, int safeArea) const {
    return coord.c < safeArea || coord.r < safeArea || coord.c >= numCols() - safeArea ||
           coord.r >= numRows() - safeArea;
}

MapCell* WorldMap::GetCell(MapCoord coord) {
    if (IsOutsideBoard(coord) || cells_.empty()) return nullptr;
    // Cells lie column after column, so with 3 rows the cell at column 2, row 1 has index 2 * 3 +
    // 1 = 7.
    return cells_[static_cast<std::size_t>(coord.c) * static_cast<std::size_t>(numRows()) +
                  static_cast<std::size_t>(coord.r)]
        .get();
}

const MapCell* WorldMap::GetCell(MapCoord coord) const {
    return const_cast<WorldMap*>(this)->GetCell(coord);
}

MapCell::TerrainType WorldMap::GetCellTerrain(MapCoord coord) const {
    const MapCell* cell = GetCell(coord);
    return cell ? cell->terrainType : TerrainType::NONE;
}

MapCoord WorldMap::GetNearestCellCoord(const glm::vec3& position) const {
    return SquareGridData::GetCoordAtPos(position);
}

MapCell* WorldMap::GetNearestCell(const glm::vec3& position) {
    return GetCell(GetNearestCellCoord(position));
}

glm::vec3 WorldMap::GetCellPosition(MapCoord coord) {
    return SquareGridData::GetPosition(coord);
}

glm::vec3 WorldMap::GetCellPosition3D(MapCoord coord) const {
    return GetCellPosition(coord) + glm::vec3(0.0f, GetCellHeight(coord), 0.0f);
}

// Takes the terrain from the map data, while GetCellTerrain reads the cell; changing a cell's
// terrainType therefore does not move its height.
float WorldMap::GetCellHeight(MapCoord coord) const {
    return GetCellHeight(mapData_ ? mapData_->Get(coord) : TerrainType::NONE);
}

float WorldMap::GetCellHeight(TerrainType terrain) const {
    return meshData_ ? meshData_->GetHeight(terrain) : 0.0f;
}

std::vector<MapCell*> WorldMap::GetCellsAroundCoordinate(MapCoord coord, int radius) {
    std::vector<MapCell*> out;
    CompassDirectionUtils::IterateCellsInRingAroundCoordinate(coord, radius, [&](MapCoord c) {
        if (MapCell* cell = GetCell(c)) out.push_back(cell);
        return true;
    });
    return out;
}

int WorldMap::GetBuildCost(TerrainType terrain) const {
    return mapData_ ? mapData_->BuildCost(terrain) : 0;
}

bool WorldMap::IsAllowedToBuildOnTerrainType(TerrainType terrain) const {
    // Mountains would need the Platinum-tiles feature, which this build does not enable.
    if (terrain == TerrainType::MOUNTAIN || terrain == TerrainType::HIGH_MOUNTAIN) return false;
    // The mountain check above comes before the table, so a true entry there does not open those
    // terrains. A value beyond the table is refused.
    const int i = static_cast<int>(terrain);
    return i >= 0 && i < static_cast<int>(terrainBuildability.size()) &&
           terrainBuildability[static_cast<std::size_t>(i)];
}

bool WorldMap::IsAllowedToBuildOnTerrainType(const MapCell& cell) const {
    return IsAllowedToBuildOnTerrainType(cell.terrainType);
}

bool WorldMap::IsAllowedToBuildOnTerrainType(MapCoord coord) const {
    const MapCell* cell = GetCell(coord);
    return cell && IsAllowedToBuildOnTerrainType(*cell);
}

// A terrain beyond the table asks for Platinum, the strictest requirement.
TileValue WorldMap::GetTileValueRequiredToBuildOn(TerrainType terrain) const {
    const int i = static_cast<int>(terrain);
    return i >= 0 && i < static_cast<int>(requiredValueToBuild.size())
               ? requiredValueToBuild[static_cast<std::size_t>(i)]
               : TileValue::Platinum;
}

bool WorldMap::CanBuildTileOnTerrainType(const MapCell& cell, TileValue value) const {
    return IsAllowedToBuildOnTerrainType(cell) &&
           static_cast<int>(value) >= static_cast<int>(GetTileValueRequiredToBuildOn(cell.terrainType));
}

bool WorldMap::IsOnLandOrIsValidBridgeType(const MapCell& cell, bool singlePiece, TileValue value) {
    if (cell.terrainType != TerrainType::WATER && cell.terrainType != TerrainType::DEEP_WATER) return true;
    // Above Alloy means Platinum, so an Iron tile with several connections is refused on water
    // while a single-connection one is accepted.
    return singlePiece || static_cast<int>(value) > static_cast<int>(TileValue::Alloy);
}

bool WorldMap::IsCellBuildable(const MapCell& cell, bool singlePiece, TileValue value) const {
    return cell.IsEmpty() && IsVisible(cell.coord) && IsAllowedToBuildOnTerrainType(cell) &&
           CanBuildTileOnTerrainType(cell, value) && IsOnLandOrIsValidBridgeType(cell, singlePiece, value);
}

// Searches outward from the cell under the position and stops at the first ring with a buildable
// cell, so distances are compared only within one ring. A position off the board gives Invalid at
// once.
MapCoord WorldMap::FindClosestBuildableCellPosition(const glm::vec3& position, bool singlePiece,
                                                    TileValue value) {
    const MapCell* start = GetNearestCell(position);
    if (!start) return MapCoord::Invalid();
    for (int radius = 0; radius <= CLOSEST_BUILDABLE_RINGS; ++radius) {
        const MapCell* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (MapCell* cell : GetCellsAroundCoordinate(start->coord, radius)) {
            if (!IsCellBuildable(*cell, singlePiece, value)) continue;
            const glm::vec3 d = cell->position() - position;
            // Squared distance orders the cells just as well and needs no root. The strict
            // comparison keeps the first of equally distant cells in ring order.
            const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = cell;
            }
        }
        if (best) return best->coord;
    }
    return MapCoord::Invalid();
}

// Each cell on the board counts as visible, so IsCellBuildable refuses only coordinates outside it
// on this account.
bool WorldMap::IsVisible(MapCoord coord) const {
    return !IsOutsideBoard(coord);
}

}  // namespace sy
