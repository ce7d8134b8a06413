#pragma once
// HexMeshChunk: one rectangle of map cells drawn as one combined mesh. Every cell gets a piece chosen by
// its terrain and tile type; where terrains meet, the cut corners of four cells get a fill piece and,
// when a higher terrain should round into the corner, a half-diamond over it. The rules that pick tile
// types and corner pieces are static here, so the terrain chunks, the cloud chunks and the instanced
// renderer's bake all make the same choice. Terrain is read only through the build's terrain function.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/assets/mesh.h"
#include "worldmap/drawing/map_piece_meshes.h"

namespace sy {

class MapPieceRepair;
class WorldMap;
class WorldMapFogOfWar;

class HexMeshChunk : public engine::Behaviour {
  public:
    using TerrainType = MapCell::TerrainType;
    using TileType = TerrainMeshData::TileType;
    using GetTerrainTypeFunc = std::function<TerrainType(MapCoord)>;
    using HeightFunc = std::function<float(TerrainType)>;

    /// A piece with where it stands (relative to the origin the walk was given).
    struct Piece {
        const engine::Mesh* mesh = nullptr;
        engine::Vector3 position{0.0f};
        /// The cell it belongs to (a corner piece: the cell whose south-west corner it fills).
        MapCoord cell{0, 0};
        TileType tileType = TileType::ROUND_TILE;
        TerrainType terrain = TerrainType::NONE;
    };

    MapCoord from{0, 0};
    MapCoord to{0, 0};
    bool disableIfHidden = false;
    std::int32_t rebuildFrame = -1;

    int cols() const { return to.c - from.c; }
    int rows() const { return to.r - from.r; }

    /// Rebuilds the chunk's mesh from its cells; the mesh it replaces is released at once. The chunk's
    /// local position is taken as the origin of its pieces.
    /// With `repair` (the authoring step) each piece is repaired first, the corners are stitched after
    /// combining and, with a `sewDistance` above 0, the seams sewn.
    void RebuildChunk(const WorldMap& map, const MapPieceMeshes& data, TileType tileType,
                      const GetTerrainTypeFunc& getTerrain, bool isFlat, MapPieceRepair* repair = nullptr,
                      float sewDistance = 0.0f);
    /// Active exactly while one of its cells is visible.
    void HandleOnFogDidUpdate(const WorldMapFogOfWar& fog);
    /// The combined mesh (nullptr before the first rebuild).
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

    static TileType GetTileTypeForCell(TileType primaryTileType, MapCoord coord, TerrainType terrain,
                                       const GetTerrainTypeFunc& getTerrain);
    static bool IsCoordSurroundedByTerrain(MapCoord coord, TerrainType terrain,
                                           const GetTerrainTypeFunc& getTerrain);
    static bool IsCandidateForReplacingWithQuads(TerrainType terrain);
    static bool DoCornerPieces(TileType primaryTileType);
    static bool HasTallDecals(TerrainType terrain);
    static bool DoesCellOnEdgeOfChunkNeedTrianglePiece(TileType primaryTileType, MapCoord from,
                                                       MapCoord coord, TerrainType terrain,
                                                       const GetTerrainTypeFunc& getTerrain);

    /// Walks every piece of the cells from `from` (included) to `to` (excluded) in build order: column by
    /// column, south to north; a cell's own piece, then its corner's fill and triangle. Variants are drawn
    /// from the shared random generator in that order (a piece with an empty list draws nothing). Positions
    /// are world positions less `origin`, raised by each piece's terrain height unless `isFlat` (a triangle
    /// 0.01 above its fill). Pieces without a mesh are passed too, with a null mesh.
    static void ForEachPiece(const MapPieceMeshes& data, MapCoord from, MapCoord to, TileType primaryTileType,
                             const GetTerrainTypeFunc& getTerrain, const HeightFunc& height, bool isFlat,
                             const engine::Vector3& origin, const std::function<void(const Piece&)>& visit);
    /// The pieces of a rectangle of the world map in world positions with heights, as the instanced
    /// renderer bakes them.
    static std::vector<Piece> GetAllMeshesInRange(const WorldMap& map, const MapPieceMeshes& data,
                                                  MapCoord from, MapCoord to);

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace sy
