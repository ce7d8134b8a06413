#pragma once
// HexMeshChunkCornerStitcher: the authoring step's clean-up of a chunk's corners. Each corner fill piece
// leaves a spot at its corner point; once the chunk is combined, vertices of the fill pieces lying near a
// spot, on a side where the neighbouring cells share the fill's terrain, are pulled onto it, and triangles
// whose first edge collapses are dropped. Seam sewing pulls vertices closer than a small distance onto one
// another, comparing only vertices in the same or a neighbouring bucket.
#include <cstdint>
#include <vector>

#include "engine/render/assets/mesh_data.h"
#include "worldmap/drawing/hex_mesh_chunk.h"

namespace sy {

class HexMeshChunkCornerStitcher {
  public:
    struct FillSpot {
        engine::Vector3 pos{0.0f};
        float radiusSq = 0.0f;
        bool N = false, E = false, S = false, W = false;
    };

    /// `chunkFrom`: the chunk's first cell; `origin`: the chunk's local position.
    HexMeshChunkCornerStitcher(MapCoord chunkFrom, engine::Vector3 origin, HexMeshChunk::HeightFunc height,
                               bool isFlat);

    /// Records the spot of a fill piece of terrain `tt` at the south-west corner of `coord`.
    void AddFillPiece(MapCoord coord, const engine::MeshData& mesh, MapCell::TerrainType tt,
                      const HexMeshChunk::GetTerrainTypeFunc& getTerrain);
    /// Whether a vertex snaps, and where to; decided by the first spot in reach.
    bool GetBestFixSpot(const engine::Vector3& pos, engine::Vector3& newPos) const;
    /// Snaps the mesh's vertices and drops the triangles whose first edge collapsed; answers how many
    /// triangles went.
    int FixCoPlanarVertices(engine::MeshData& mesh) const;

    const std::vector<FillSpot>& spotsToFix() const { return spots_; }

    /// 32-bit bucket key of a position: (round(x f) << 16) | (round(z f) & 65535), halves to even.
    static std::int32_t HashVector3(const engine::Vector3& pos, float factor);
    /// Pulls vertices closer than `minDistance` onto one another; answers how many moved.
    static int SewMeshSeams(engine::MeshData& mesh, float minDistance);

  private:
    MapCoord from_;
    engine::Vector3 origin_;
    HexMeshChunk::HeightFunc height_;
    bool isFlat_;
    std::vector<FillSpot> spots_;
};

}  // namespace sy
