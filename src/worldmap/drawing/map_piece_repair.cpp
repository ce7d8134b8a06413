#include "worldmap/drawing/map_piece_repair.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "worldmap/drawing/mesh_vertex_remover.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/map_utilities.h"

namespace sy {
namespace {

using TerrainType = MapPieceRepair::TerrainType;
using TileType = MapPieceRepair::TileType;

bool IsCornerTriangle(TileType t) {
    return t == TileType::ROUND_TRI_UP || t == TileType::ROUND_TRI_RIGHT || t == TileType::ROUND_TRI_DOWN ||
           t == TileType::ROUND_TRI_LEFT;
}

/// The cut's name for a wall limit, in thousandths so that it reads back exactly.
std::string WallCut(float height) {
    // -0.2014 becomes "walls:-201", which Cut reads back as -0.201, so limits that round alike
    // share one mesh.
    return "walls:" + std::to_string(static_cast<int>(std::lround(height * 1000.0f)));
}

}  // namespace

// The piece set is held by reference and has to outlive this object.
MapPieceRepair::MapPieceRepair(const MapPieceMeshes& data, HeightFunc height,
                               std::vector<MapCoord> locationCells)
    : data_(data), height_(std::move(height)), locationCells_(std::move(locationCells)) {}

bool MapPieceRepair::IsHigherThanSurroudingCells(MapCoord coord,
                                                 const HexMeshChunk::GetTerrainTypeFunc& getTerrain) {
    const int own = MapUtilities::GetHeight(getTerrain(coord));
    for (MapCoord n : MapCoordUtils::Neighbours(coord))
        if (MapUtilities::GetHeight(getTerrain(n)) < own) return true;
    return false;
}

bool MapPieceRepair::IsHigherThanSWCells(MapCoord coord, TerrainType terrain,
                                         const HexMeshChunk::GetTerrainTypeFunc& getTerrain) {
    const int own = MapUtilities::GetHeight(terrain);
    // The cell itself is tested too, because `terrain` is the piece's and can differ from the
    // cell's own.
    for (MapCoord c : {coord, MapCoord{coord.c, coord.r - 1}, MapCoord{coord.c - 1, coord.r - 1},
                       MapCoord{coord.c - 1, coord.r}})
        if (MapUtilities::GetHeight(getTerrain(c)) < own) return true;
    return false;
}

float MapPieceRepair::GetLowestHeightOfCorner(MapCoord coord,
                                              const HexMeshChunk::GetTerrainTypeFunc& getTerrain) const {
    float lowest = height_(getTerrain(coord));
    for (MapCoord c :
         {MapCoord{coord.c - 1, coord.r}, MapCoord{coord.c, coord.r - 1}, MapCoord{coord.c - 1, coord.r - 1}})
        lowest = std::min(lowest, height_(getTerrain(c)));
    return lowest;
}

float MapPieceRepair::GetLowestHeightOfCell(MapCoord coord,
                                            const HexMeshChunk::GetTerrainTypeFunc& getTerrain) const {
    float lowest = 0.0f;
    // The first neighbour's height is taken as it is; a minimum started from 0 would hide
    // neighbours that all lie above 0.
    bool first = true;
    for (MapCoord n : MapCoordUtils::Neighbours(coord)) {
        const float h = height_(getTerrain(n));
        lowest = first ? h : std::min(lowest, h);
        first = false;
    }
    return lowest;
}

const engine::Mesh* MapPieceRepair::Cut(const engine::Mesh& source, const std::string& cut) {
    const std::string name = source.name + "|" + cut;
    auto it = made_.find(name);
    // made_ owns the mesh, so the returned pointer is good for as long as this object lives.
    if (it != made_.end()) return it->second.get();
    engine::MeshData data;
    if (cut == "bare") {
        data = MeshVertexRemover::RemoveVertsFromMesh(source.data(), StripDecals);
    } else if (cut == "nowalls") {
        data = MeshVertexRemover::RemoveVertsFromMesh(source.data(), StripWalls);
    } else if (cut.rfind("walls:", 0) == 0) {
        char* end = nullptr;
        const long thousandths = std::strtol(cut.c_str() + 6, &end, 10);
        // Text left after the number, as in "walls:-201x", makes the name invalid.
        if (!end || *end != '\0') return nullptr;
        data =
            MeshVertexRemover::LimitMeshWallHeight(source.data(), static_cast<float>(thousandths) / 1000.0f);
    } else {
        return nullptr;
    }
    auto mesh = std::make_shared<const engine::Mesh>(std::move(data), name);
    return made_.emplace(name, std::move(mesh)).first->second.get();
}

const engine::Mesh* MapPieceRepair::FindOrMake(const std::string& name) {
    const std::size_t bar = name.find('|');
    // Without a bar, substr takes the whole name and the uncut piece is returned.
    const engine::Mesh* source = data_.Find(name.substr(0, bar));
    if (!source || bar == std::string::npos) return source;
    return Cut(*source, name.substr(bar + 1));
}

const engine::Mesh* MapPieceRepair::FixMesh(const HexMeshChunk::Piece& piece,
                                            const HexMeshChunk::GetTerrainTypeFunc& getTerrain) {
    if (!piece.mesh) return nullptr;
    const TerrainType terrain = piece.terrain;
    const MapCoord coord = piece.cell;
    const float own = height_(terrain);
    // Water is settled first, so its corner pieces lose their walls as well.
    if (MapUtilities::IsWater(terrain)) return Cut(*piece.mesh, "nowalls");
    if (IsCornerTriangle(piece.tileType))
        return Cut(*piece.mesh, WallCut(GetLowestHeightOfCorner(coord, getTerrain) - own));
    if (piece.tileType != TileType::ROUND_TRI_FILL) {
        // A bare piece keeps its full walls: a piece gets a single cut, and this return comes
        // before the neighbours are compared.
        if (HexMeshChunk::HasTallDecals(terrain) &&
            std::find(locationCells_.begin(), locationCells_.end(), coord) != locationCells_.end())
            return Cut(*piece.mesh, "bare");
        // The limit is measured from the piece's own height: with own at 1.0 and the lowest
        // neighbour at 0.6 it is 0.6 - 1.0 + 0.199 = -0.201, so the wall stops 0.199 above that
        // neighbour.
        if (IsHigherThanSurroudingCells(coord, getTerrain))
            return Cut(*piece.mesh, WallCut(GetLowestHeightOfCell(coord, getTerrain) - own + 0.199f));
        return Cut(*piece.mesh, "nowalls");
    }
    if (IsHigherThanSWCells(coord, terrain, getTerrain))
        return Cut(*piece.mesh, WallCut(GetLowestHeightOfCorner(coord, getTerrain) - own + 0.199f));
    return Cut(*piece.mesh, "nowalls");
}

}  // namespace sy
