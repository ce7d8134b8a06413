#pragma once
// MapPieceRepair: the authoring step's repair of the pieces a map is built from. A piece's walls hang well
// below its top so that any height step is covered; the repair cuts them where nothing lower is beside the
// piece (they would only cost triangles), stops them a little above the lowest neighbour where one is,
// takes water's walls away, and clears the trees and peaks from a cell a location stands on.
//
// Each repaired piece is kept once per cut and named after its source and the cut ("FOREST_tile1|bare",
// "PLAIN_tile0|nowalls", "PLAIN_tile2|walls:-201"), so that the instanced bake can store the name and the
// game can make the same piece again from it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/assets/mesh.h"
#include "worldmap/drawing/hex_mesh_chunk.h"

namespace sy {

class MapPieceRepair {
  public:
    using TerrainType = MapCell::TerrainType;
    using TileType = TerrainMeshData::TileType;
    using HeightFunc = std::function<float(TerrainType)>;

    static constexpr float STRIP_ABOVE_Y = 0.21f;

    MapPieceRepair(const MapPieceMeshes& data, HeightFunc height, std::vector<MapCoord> locationCells);

    /// The repaired form of a piece (the piece itself when no cut applies, nullptr without one).
    const engine::Mesh* FixMesh(const HexMeshChunk::Piece& piece,
                                const HexMeshChunk::GetTerrainTypeFunc& getTerrain);
    /// The piece of a name made by FixMesh (or a plain piece's name); nullptr for a name it cannot make.
    const engine::Mesh* FindOrMake(const std::string& name);

    static bool StripDecals(const engine::Vector3& p) { return p.y > STRIP_ABOVE_Y; }
    static bool StripWalls(const engine::Vector3& p) { return p.y < 0.0f; }
    /// One of the four side neighbours has a lower height rank than the cell.
    static bool IsHigherThanSurroudingCells(MapCoord coord,
                                            const HexMeshChunk::GetTerrainTypeFunc& getTerrain);
    /// One of the cells around the south-west corner (the cell, south, south-west, west) ranks below
    /// `terrain`.
    static bool IsHigherThanSWCells(MapCoord coord, TerrainType terrain,
                                    const HexMeshChunk::GetTerrainTypeFunc& getTerrain);
    float GetLowestHeightOfCorner(MapCoord coord, const HexMeshChunk::GetTerrainTypeFunc& getTerrain) const;
    float GetLowestHeightOfCell(MapCoord coord, const HexMeshChunk::GetTerrainTypeFunc& getTerrain) const;

    /// Distinct repaired pieces made so far.
    std::size_t madeCount() const { return made_.size(); }

  private:
    const engine::Mesh* Cut(const engine::Mesh& source, const std::string& cut);

    const MapPieceMeshes& data_;
    HeightFunc height_;
    std::vector<MapCoord> locationCells_;
    std::map<std::string, std::shared_ptr<const engine::Mesh>> made_;
};

}  // namespace sy
