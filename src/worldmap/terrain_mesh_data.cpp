/*
 * Sorts the four cells around a corner by terrain rank to choose its fill and triangle, and keeps
 * the surface heights read from the asset. The corner rule is static and takes its ranks from
 * MapUtilities::GetHeight, so the loaded heights play no part in it. Read fills the list that
 * GetHeight searches, and until then every terrain reports 0.
 */
#include "worldmap/terrain_mesh_data.h"

#include "engine/assets/type_registry.h"
#include "worldmap/map_utilities.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TerrainMeshData);

// The second lowest cell gives the fill, so a single low cell among three equal higher ones is
// covered by their terrain. With high H above and low L below, the sorted positions are 0, 2, 3,
// 1: the fill is L, and the H cells at 3 and 1 give ROUND_TRI_UP.
TerrainMeshData::CornerData TerrainMeshData::GetCornerTerrain(TerrainType upperLeft, TerrainType upperRight,
                                                              TerrainType lowerRight, TerrainType lowerLeft) {
    struct Pair {
        TerrainType terrain;
        int pos;
    };
    const Pair pairs[4] = {{upperLeft, static_cast<int>(GridPos::TOP)},
                           {upperRight, static_cast<int>(GridPos::TOP_RIGHT)},
                           {lowerRight, static_cast<int>(GridPos::RIGHT)},
                           {lowerLeft, static_cast<int>(GridPos::BOTTOM_LEFT)}};
    // Binary insertion by rank: an equal rank met on the way puts the new pair in front of it.
    std::vector<Pair> sorted;
    for (const Pair& p : pairs) {
        const int rank = MapUtilities::GetHeight(p.terrain);
        int lo = 0;
        int hi = static_cast<int>(sorted.size()) - 1;
        int at = 0;
        bool placed = false;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int midRank = MapUtilities::GetHeight(sorted[static_cast<std::size_t>(mid)].terrain);
            if (midRank == rank) {
                at = mid;
                placed = true;
                break;
            }
            if (midRank < rank)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        if (!placed) at = lo;
        sorted.insert(sorted.begin() + at, p);
    }
    CornerData corner;
    corner.fill = sorted[1].terrain;
    const Pair& third = sorted[2];
    const Pair& fourth = sorted[3];
    // The positions differ in one bit when the two highest cells are side by side. Diagonal cells
    // give 3, as in 1 ^ 2, and get no triangle.
    const int diff = third.pos ^ fourth.pos;
    if (third.terrain != corner.fill && (diff == 1 || diff == 2)) {
        corner.triangle = third.terrain;
        if (diff == 2) {  // same row
            corner.triangleType = (third.pos & 1) ? TileType::ROUND_TRI_UP : TileType::ROUND_TRI_DOWN;
        } else {  // same column
            corner.triangleType = (third.pos & 2) ? TileType::ROUND_TRI_RIGHT : TileType::ROUND_TRI_LEFT;
        }
    }
    return corner;
}

void TerrainMeshData::Read(const engine::FieldReader& r) {
    // Cleared first, so a second read cannot leave old entries in front of new ones.
    height.clear();
    if (!r.Has("height")) return;
    const engine::FieldReader h = r.Child("height");
    for (TerrainType t : MapCell::AllTerrain)
        if (h.Has(MapCell::TerrainName(t))) height.emplace_back(t, h.Get<float>(MapCell::TerrainName(t)));
}

float TerrainMeshData::GetHeight(TerrainType terrain) const {
    for (const auto& [t, value] : height)
        if (t == terrain) return value;
    return 0.0f;
}

}  // namespace sy
