#pragma once
// MapPieceMeshes: the terrain pieces the map is drawn with, made in code. For every tile type and terrain
// there is a list of variants: a cell's rounded slab (a rectangle with cut corners, walls hanging below so
// that height steps show), the whole-cell quad of open water and cloud, the diamond that fills the corner
// where four cut corners meet, and the half diamonds that round a higher terrain into that corner. Forests
// carry trees, mountains peaks, clouds puffs; the variants differ in where these stand.
//
// The variants are made once with their own fixed seeds, so building them never touches the shared
// random generator; choosing a variant for a cell (RandomItemOrNull) draws one number from it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/assets/mesh.h"
#include "worldmap/terrain_mesh_data.h"

namespace sy {

class MapPieceMeshes {
  public:
    using TerrainType = MapCell::TerrainType;
    using TileType = TerrainMeshData::TileType;
    using MeshList = std::vector<std::shared_ptr<const engine::Mesh>>;

    /// How far a cell's corner is cut back along each side.
    static constexpr float CORNER_CUT = 0.55f;
    /// How far a piece's walls hang below its top.
    static constexpr float WALL_DEPTH = 1.6f;
    /// Tops of tall decorations (trees, peaks, puffs) start above this height in a piece's own space.
    static constexpr float DECORATION_FROM = 0.21f;

    /// The shipped set (made on first use; read-only afterwards).
    static const MapPieceMeshes& Shared();

    MapPieceMeshes();

    /// The variants for a tile type and terrain; an empty list when there are none.
    const MeshList& Get(TileType type, TerrainType terrain) const;
    /// The piece of that name ("FOREST_tile2"); nullptr when there is none.
    const engine::Mesh* Find(const std::string& name) const;
    /// One variant drawn from the shared random generator (one draw), or nullptr without drawing for an
    /// empty list.
    static const engine::Mesh* RandomItemOrNull(const MeshList& list);

    /// The colour of a terrain's top.
    static engine::Color TopColour(TerrainType terrain);

  private:
    std::array<std::array<MeshList, 10>, 8> lists_;
};

}  // namespace sy
