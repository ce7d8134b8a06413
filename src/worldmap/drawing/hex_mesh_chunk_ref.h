#pragma once
// HexMeshChunkRef: a set of terrain chunks covering the map, one child object per chunk with its combined
// mesh. The world map's drawing keeps two: the ground and the cloud blanket over the cells nobody can see
// yet. With `mergeGroupChunks` set, the chunks are drawn merged: every square of that many chunks a side is
// one mesh on a group object of its own (the chunks' meshes at their places), made again after each rebuild,
// while the chunks keep their meshes and stop drawing them. Rebuilds seed the shared random generator with a
// fixed seed for their duration and give it back afterwards, so the same terrain always gets the same
// variants and no other draw is disturbed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/material.h"
#include "worldmap/drawing/hex_mesh_chunk.h"

namespace sy {

class HexMeshChunkRef : public engine::Behaviour {
  public:
    using TerrainType = MapCell::TerrainType;
    using TileType = TerrainMeshData::TileType;
    static constexpr int RNG_SEED = 1103515245;

    MapCoord chunkSize{8, 8};
    bool castShadows = false;
    bool receiveShadows = true;
    bool isFlat = true;
    TileType primaryTileType = TileType::ROUND_TILE;
    /// Chunks whose cells are all hidden switch themselves off.
    bool disableIfHidden = false;
    /// Chunks per side of a merged group, drawn in one draw call; 0 draws every chunk on its own.
    int mergeGroupChunks = 0;
    std::shared_ptr<engine::Material> material;
    /// The pieces; the shipped set when unset.
    const MapPieceMeshes* meshData = nullptr;

    /// The chunks in storage order: chunk row 0 west to east, then row 1, ...
    std::vector<HexMeshChunk*> GetChunks() const;
    int gridColumns() const { return gridCols_; }
    int gridRows() const { return gridRows_; }
    /// The chunk that holds `coord`; nullptr outside the grid.
    HexMeshChunk* GetChunk(MapCoord coord) const;
    /// The group objects drawing merged chunks (empty without merging).
    std::vector<engine::GameObject*> GetGroups() const;

    /// Makes the chunk objects for the map (a last, partly filled chunk where the map's size is not a whole
    /// number of chunks). Chunks of the right size are kept and only get their renderer settings again.
    void RebuildChunks(const WorldMap& map);
    /// Vertex distance for seam sewing in the authoring step.
    float sewDistance = 0.0001f;

    void UpdateChunkMeshes(const WorldMap& map, const HexMeshChunk::GetTerrainTypeFunc& terrainFunc);
    /// The authoring step's rebuild: pieces repaired, seams sewn (when `sewMeshSeams`), corners stitched.
    void UpdateChunkMeshes(const WorldMap& map, const HexMeshChunk::GetTerrainTypeFunc& terrainFunc,
                           bool sewMeshSeams, MapPieceRepair& repair);
    /// As UpdateChunkMeshes, reporting the fraction done after each chunk; stops when `progress` says so.
    void UpdateChunkMeshesWithProgress(const WorldMap& map,
                                       const HexMeshChunk::GetTerrainTypeFunc& terrainFunc,
                                       const std::function<bool(float)>& progress);
    /// Rebuilds the chunk holding `globalCoord`, once per frame at most.
    void UpdateCell(const WorldMap& map, MapCoord globalCoord,
                    const HexMeshChunk::GetTerrainTypeFunc& terrainFunc);

    /// Makes the groups' meshes from the chunks (or, without merging, lets the chunks draw again); the
    /// rebuilds call it, as does a change of `mergeGroupChunks`' caller.
    void MergeGroups();

  protected:
    void OnDestroy() override;

  private:
    void ApplyRenderer(HexMeshChunk& chunk) const;
    const MapPieceMeshes& Data() const { return meshData ? *meshData : MapPieceMeshes::Shared(); }

    std::vector<engine::Ref<HexMeshChunk>> chunks_;
    std::vector<engine::Ref<engine::GameObject>> groups_;
    int gridCols_ = 0;
    int gridRows_ = 0;
    engine::Subscription fog_;
};

}  // namespace sy
