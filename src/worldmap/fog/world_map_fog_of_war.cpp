/*
 * Rebuilds the set of visible cells from the enabled locations and the open reveal points, then
 * tells subscribers. Each source walks outwards ring by ring, and each cell is tested by spending
 * the source's vision along the straight path to it. Alongside the set, a sparse list of sample
 * cells and their coordinate sum are kept, from which the nearest-cell and centre queries are
 * answered. These three are cleared and filled together, so they must change only through
 * UpdateFog and AddVisibleCells.
 */
#include "worldmap/fog/world_map_fog_of_war.h"

#include <algorithm>
#include <climits>

#include "worldmap/fog/map_cloud_reveal_point.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace sy {

// The function-local static is built on first use, so subscribers need not care about the order in
// which static objects are initialised.
engine::Event<WorldMapFogOfWar&>& WorldMapFogOfWar::OnFogDidUpdate() {
    static engine::Event<WorldMapFogOfWar&> e;
    return e;
}

void WorldMapFogOfWar::Start() {
    // Losing a location can hide cells, and since sources overlap its cells can't simply be
    // subtracted; the whole set is built again.
    removed_ = WorldMapLocations::OnLocationRemovedFromNetwork().Subscribe(
        [this](MapTileLocation&) { UpdateFog(); });
    UpdateFog();
}

WorldMap* WorldMapFogOfWar::Map() const {
    return WorldMap::instance();
}

MapCell::TerrainType WorldMapFogOfWar::TerrainAt(MapCoord coord) const {
    const WorldMap* map = Map();
    const WorldMapData* data = map ? map->mapData() : nullptr;
    return data ? data->Get(coord) : MapCell::TerrainType::NONE;
}

void WorldMapFogOfWar::UpdateFog() {
    _visibleCells.Clear();
    samples_.clear();
    sumMapCoord_ = {0, 0};
    if (const WorldMapLocations* registry = WorldMapLocations::instance()) {
        for (const auto& ref : registry->locations)
            if (const MapTileLocation* l = ref.Get(); l && l->IsLocationEnabled())
                AddVisibleCells(l->coordinate(), l->GetVisionRadius());
        for (const auto& ref : registry->revealPoints)
            if (const MapCloudRevealPoint* p = ref.Get(); p && p->CanReveal())
                AddVisibleCells(SquareGridData::GetCoordAtPos(p->transform().position()), p->cellRadius);
    }
    if (OnFogDidUpdate().HasSubscribers()) OnFogDidUpdate().Invoke(*this);
}

// Walks from the source towards the cell and takes each terrain's cost from the power. With power
// 3 and terrain costing 1, a path of three cells pays 2, leaves 1 and is visible; a path of four
// pays 3, leaves 0 and is blocked.
bool WorldMapFogOfWar::IsVisionBlocked(MapCoord cell, MapCoord center, int power) const {
    std::vector<MapCoord> path = CompassDirectionUtils::GetStraightPathBetweenCells(cell, center);
    std::reverse(path.begin(), path.end());
    // The source's own cell is paid for, the target's is not.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const MapCell::TerrainType t = TerrainAt(path[i]);
        // NONE blocks at once however much power is left, so a missing map or missing terrain data
        // also ends sight here.
        if (t == MapCell::TerrainType::NONE) return true;
        power -= visionCost[static_cast<std::size_t>(t) % visionCost.size()];
    }
    return power <= 0;
}

template <typename Visit>
void WorldMapFogOfWar::WalkVisibleCells(MapCoord center, int power, Visit&& visit) const {
    const WorldMap* map = Map();
    if (!map) return;
    for (int radius = 0;; ++radius) {
        bool any = false;
        CompassDirectionUtils::IterateCellsInRingAroundCoordinate(center, radius, [&](MapCoord c) {
            // Cells off the board are never seen (their vision cost stops sight through them anyway).
            if (map->IsOutsideBoard(c) || IsVisionBlocked(c, center, power)) return true;
            any = true;
            visit(c);
            return true;
        });
        // The first ring without a visible cell ends the walk, so cells further out are not
        // tested. A source with power 0 stops at ring 0 and does not see even its own cell.
        if (!any) break;
    }
}

void WorldMapFogOfWar::AddVisibleCells(MapCoord center, int power) {
    WalkVisibleCells(center, power, [&](MapCoord c) {
        // Add stands first in the condition so that it runs for every cell, on the sample grid or
        // not; its result keeps a cell seen by several sources from being sampled twice. Samples
        // have both coordinates divisible by 4: (4, 8) is one, (4, 6) is not.
        if (_visibleCells.Add(c) && c.c % FASTCOLMOD == 0 && c.r % FASTROWMOD == 0) {
            samples_.push_back(c);
            sumMapCoord_ = {sumMapCoord_.c + c.c, sumMapCoord_.r + c.r};
        }
    });
}

std::vector<MapCoord> WorldMapFogOfWar::EditorGetVisibleCellsInsideRadius(MapCoord coord,
                                                                          int visionStrength) const {
    std::vector<MapCoord> out;
    WalkVisibleCells(coord, visionStrength, [&](MapCoord c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    });
    return out;
}

std::vector<MapCoord> WorldMapFogOfWar::VisibleCells() const {
    std::vector<MapCoord> out;
    const auto& rows = _visibleCells.rows();
    for (int r = 0; r < 64; ++r) {
        const std::uint64_t row = rows[static_cast<std::size_t>(r)];
        if (!row) continue;
        for (int group = 0; group < 64; group += 16) {
            // Empty blocks of 16 columns are skipped in one test. A row holding only bit 16 skips
            // columns 0 to 15, then yields column 16.
            if (!((row >> group) & 0xFFFFu)) continue;
            for (int c = group; c < group + 16; ++c)
                if ((row >> c) & 1u) out.push_back({c, r});
        }
    }
    return out;
}

MapCoord WorldMapFogOfWar::GetNearestVisibleCell(const glm::vec3& position) const {
    const MapCoord cell = SquareGridData::GetCoordAtPos(position);
    if (_visibleCells.IsEmpty() || IsVisible(cell)) return cell;
    MapCoord target = cell;
    int best = INT_MAX;
    for (MapCoord s : samples_) {
        const int d = MapCoordUtils::Distance(s, cell);
        // The strict comparison keeps the earliest sample when several are equally near.
        if (d < best) {
            best = d;
            target = s;
        }
    }
    // The path starts at the asked cell, so the first visible cell met lies on the near side of
    // the visible area, usually before the sample itself.
    for (MapCoord c : CompassDirectionUtils::GetStraightPathBetweenCells(cell, target))
        if (IsVisible(c)) return c;
    return target;
}

MapCoord WorldMapFogOfWar::GetCenterOfMap() const {
    if (samples_.empty()) return {0, 0};
    // The count is made an int so the division stays signed. Samples (4, 8), (8, 8) and (8, 12)
    // sum to (20, 28) and give (6, 9).
    const int n = static_cast<int>(samples_.size());
    return {sumMapCoord_.c / n, sumMapCoord_.r / n};
}

MapCell::TerrainType WorldMapFogOfWar::GetCloudForCell(MapCoord coord) const {
    return IsVisible(coord) ? MapCell::TerrainType::NONE : MapCell::TerrainType::CLOUDS;
}

MapCell::TerrainType WorldMapFogOfWar::GetCloudForEditMapTile(MapCoord coord) const {
    return IsVisible(coord) ? TerrainAt(coord) : MapCell::TerrainType::CLOUDS;
}

}  // namespace sy
