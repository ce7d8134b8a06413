/*
 * Turns a rectangle of map cells into terrain pieces and merges them into one mesh per chunk.
 * ForEachPiece is the shared walk: for a cell it picks a tile, then the pieces that fill its
 * south-west corner where one is needed, and hands them to a callback. GetAllMeshesInRange
 * collects those pieces in a list, while RebuildChunk repairs them if asked, combines them and
 * gives the result to the mesh filter. Ranges run from `from` up to but not including `to`. Fog
 * updates switch the whole chunk object on or off.
 */
#include "worldmap/drawing/hex_mesh_chunk.h"

#include <optional>
#include <unordered_set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "worldmap/drawing/hex_mesh_chunk_corner_stitcher.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace sy {
namespace {

using TerrainType = HexMeshChunk::TerrainType;
using TileType = HexMeshChunk::TileType;

// The casts to unsigned make the multiplications wrap in a defined way, including for negative
// coordinates.
struct CoordHash {
    std::size_t operator()(MapCoord c) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.c) * 73856093u ^
                                        static_cast<std::uint32_t>(c.r) * 19349663u);
    }
};

}  // namespace

bool HexMeshChunk::IsCandidateForReplacingWithQuads(TerrainType terrain) {
    return terrain == TerrainType::WATER || terrain == TerrainType::DEEP_WATER ||
           terrain == TerrainType::CLOUDS;
}

bool HexMeshChunk::DoCornerPieces(TileType primaryTileType) {
    return primaryTileType != TileType::FILLQUAD && primaryTileType != TileType::EDIT_TILE;
}

bool HexMeshChunk::HasTallDecals(TerrainType terrain) {
    return terrain == TerrainType::FOREST || terrain == TerrainType::DEEP_FOREST ||
           terrain == TerrainType::MOUNTAIN || terrain == TerrainType::HIGH_MOUNTAIN;
}

bool HexMeshChunk::IsCoordSurroundedByTerrain(MapCoord coord, TerrainType terrain,
                                              const GetTerrainTypeFunc& getTerrain) {
    // Clouds are compared with the cells from Neighbours alone, other terrain with the wider set
    // from NeighboursDiagonal8.
    if (terrain == TerrainType::CLOUDS) {
        for (MapCoord n : MapCoordUtils::Neighbours(coord))
            if (getTerrain(n) != TerrainType::CLOUDS) return false;
        return true;
    }
    for (MapCoord n : MapCoordUtils::NeighboursDiagonal8(coord))
        if (getTerrain(n) != terrain) return false;
    return true;
}

TileType HexMeshChunk::GetTileTypeForCell(TileType primaryTileType, MapCoord coord, TerrainType terrain,
                                          const GetTerrainTypeFunc& getTerrain) {
    // Only round tiles are swapped, and only deep inside water or clouds; another requested type
    // passes through unchanged.
    if (primaryTileType == TileType::ROUND_TILE && IsCandidateForReplacingWithQuads(terrain) &&
        IsCoordSurroundedByTerrain(coord, terrain, getTerrain))
        return TileType::FILLQUAD;
    return primaryTileType;
}

// Decides whether a cell gets its corner pieces. A fill quad in the chunk's first column or row
// has neighbours to the west or south outside the chunk, which the walk does not visit. The
// terrain beyond them is therefore looked up here, to tell whether those neighbours are fill quads
// as well.
bool HexMeshChunk::DoesCellOnEdgeOfChunkNeedTrianglePiece(TileType primaryTileType, MapCoord from,
                                                          MapCoord coord, TerrainType terrain,
                                                          const GetTerrainTypeFunc& getTerrain) {
    if (primaryTileType != TileType::FILLQUAD) return true;
    if (coord.c != from.c && coord.r != from.r) return true;
    static constexpr MapCoord cloudOffsets[] = {{-1, 1}, {-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -1}};
    // The cell is a fill quad, so its own eight neighbours already match. These seven are the
    // further cells that surround its west, south-west and south neighbours: (-2, 1), for example,
    // touches the west one. If one differs, a neighbour is not a fill quad and the corner must be
    // filled.
    static constexpr MapCoord otherOffsets[] = {{-2, 1},  {-2, 0}, {-2, -1}, {-2, -2},
                                                {-1, -2}, {0, -2}, {1, -2}};
    const bool cloud = terrain == TerrainType::CLOUDS;
    const TerrainType test = cloud ? TerrainType::CLOUDS : terrain;
    auto differs = [&](auto const& offsets) {
        for (MapCoord o : offsets)
            if (getTerrain(MapCoordUtils::Add(coord, o)) != test) return true;
        return false;
    };
    return cloud ? differs(cloudOffsets) : differs(otherOffsets);
}

void HexMeshChunk::ForEachPiece(const MapPieceMeshes& data, MapCoord from, MapCoord to,
                                TileType primaryTileType, const GetTerrainTypeFunc& getTerrain,
                                const HeightFunc& height, bool isFlat, const engine::Vector3& origin,
                                const std::function<void(const Piece&)>& visit) {
    // Cells whose south-west corner touches a tile that is not a fill quad. A mark helps only if
    // it is set before its cell is visited, so the walk's order matters.
    std::unordered_set<MapCoord, CoordHash> needCorners;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    for (MapCoord cell : MapCoordUtils::IterateRange(from.c, from.r, to.c - from.c, to.r - from.r)) {
        const engine::Vector3 p = SquareGridData::GetPosition(cell) - origin;
        const TerrainType t = getTerrain(cell);
        const TileType y = GetTileTypeForCell(primaryTileType, cell, t, getTerrain);
        // The mesh may be null when the set has no piece for this pair, so `visit` has to cope
        // with that.
        visit(
            {MapPieceMeshes::RandomItemOrNull(data.Get(y, t)), isFlat ? p : p + up * height(t), cell, y, t});

        if (y == TileType::EDIT_TILE || y == TileType::FILLQUAD) {
            // Inside the chunk, the marks alone decide for these tiles. Cells of the first column
            // and row go on, since marks from the neighbouring chunk are missing here.
            if (!needCorners.count(cell) && cell.c != from.c && cell.r != from.r) continue;
        }
        if (y != TileType::FILLQUAD) {
            // The three cells that have a corner on this tile's north or east side: for (4, 7)
            // they are (5, 8), (4, 8) and (5, 7).
            needCorners.insert({cell.c + 1, cell.r + 1});
            needCorners.insert({cell.c, cell.r + 1});
            needCorners.insert({cell.c + 1, cell.r});
        }
        if (!DoesCellOnEdgeOfChunkNeedTrianglePiece(y, from, cell, t, getTerrain)) continue;

        // The cell's south-west corner, shared with its west, south and south-west neighbours.
        const TerrainType w = getTerrain({cell.c - 1, cell.r});
        const TerrainType s = getTerrain({cell.c, cell.r - 1});
        const TerrainType sw = getTerrain({cell.c - 1, cell.r - 1});
        // The arguments go clockwise round the corner point from its north-west: west cell, this
        // cell, south cell, south-west cell.
        const TerrainMeshData::CornerData corner = TerrainMeshData::GetCornerTerrain(w, t, s, sw);
        visit({MapPieceMeshes::RandomItemOrNull(data.Get(TileType::ROUND_TRI_FILL, corner.fill)),
               isFlat ? p : p + up * height(corner.fill), cell, TileType::ROUND_TRI_FILL, corner.fill});
        // The lift of 0.01 keeps the triangle from sharing a plane with a fill piece of the same
        // height, where the two would flicker. Flat chunks get no lift.
        if (corner.triangle != TerrainType::NONE)
            visit({MapPieceMeshes::RandomItemOrNull(data.Get(corner.triangleType, corner.triangle)),
                   isFlat ? p : p + up * (height(corner.triangle) + 0.01f), cell, corner.triangleType,
                   corner.triangle});
    }
}

std::vector<HexMeshChunk::Piece> HexMeshChunk::GetAllMeshesInRange(const WorldMap& map,
                                                                   const MapPieceMeshes& data, MapCoord from,
                                                                   MapCoord to) {
    std::vector<Piece> pieces;
    const WorldMapData* mapData = map.mapData();
    if (!mapData) return pieces;
    // A zero origin leaves the positions in map space, unlike RebuildChunk, which makes them
    // relative to the chunk. Pieces without a mesh stay in the list.
    ForEachPiece(
        data, from, to, TileType::ROUND_TILE, [mapData](MapCoord c) { return mapData->Get(c); },
        [&map](TerrainType t) { return map.GetCellHeight(t); }, false, engine::Vector3(0.0f),
        [&pieces](const Piece& p) { pieces.push_back(p); });
    return pieces;
}

void HexMeshChunk::RebuildChunk(const WorldMap& map, const MapPieceMeshes& data, TileType tileType,
                                const GetTerrainTypeFunc& getTerrain, bool isFlat, MapPieceRepair* repair,
                                float sewDistance) {
    std::vector<engine::CombineInstance> parts;
    // Subtracted from the piece positions, because the chunk's transform adds it again when the
    // mesh is drawn.
    const engine::Vector3 origin = transform().localPosition;
    const HeightFunc height = [&map](TerrainType t) { return map.GetCellHeight(t); };
    std::optional<HexMeshChunkCornerStitcher> stitcher;
    if (repair) stitcher.emplace(from, origin, height, isFlat);
    ForEachPiece(data, from, to, tileType, getTerrain, height, isFlat, origin, [&](const Piece& p) {
        const engine::Mesh* mesh = repair ? repair->FixMesh(p, getTerrain) : p.mesh;
        if (!mesh) return;
        if (stitcher && p.tileType == TileType::ROUND_TRI_FILL)
            stitcher->AddFillPiece(p.cell, mesh->data(), p.terrain, getTerrain);
        // Keeps a pointer to the mesh data and not a copy, so the meshes must stay alive until
        // Combine has run.
        parts.push_back({&mesh->data(), glm::translate(engine::Matrix4x4(1.0f), p.position)});
    });
    engine::MeshData combined = engine::Combine(parts);
    if (stitcher) {
        // Sewing comes first, so the coplanar fix works on the vertices as sewn. A distance of
        // zero or less skips the sewing but not the fix.
        if (sewDistance > 0.0f) HexMeshChunkCornerStitcher::SewMeshSeams(combined, sewDistance);
        stitcher->FixCoPlanarVertices(combined);
    }
    // A fresh mesh each time: the one it replaces goes as soon as nothing draws it.
    mesh_ = std::make_shared<engine::Mesh>(std::move(combined), gameObject().name);
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh_);
    rebuildFrame = static_cast<std::int32_t>(engine::Time::frameCount());
}

void HexMeshChunk::HandleOnFogDidUpdate(const WorldMapFogOfWar& fog) {
    bool visible = false;
    // One visible cell is enough to show the whole chunk, and both loops stop at it. An empty
    // range hides the chunk.
    for (int r = from.r; r < to.r && !visible; ++r)
        for (int c = from.c; c < to.c && !visible; ++c)
            visible = fog.IsVisible({c, r});
    gameObject().SetActive(visible);
}

void HexMeshChunk::OnDestroy() {
    // Gives up this chunk's share alone; the mesh lives on while another holder keeps it.
    mesh_.reset();
}

}  // namespace sy
