#pragma once
// InstancedMapBake: the instanced terrain as the authoring step bakes it (data/worldmap/MapBake.json,
// "type": "InstancedMapBake"): the rectangle and seed it was baked with and, per batch, the name of its
// repaired piece and the piece's positions in thousandths of a world unit (x, y, z, x, y, z, ...).
// `switchyard bake-map` writes it; the World scene reads it instead of baking at start.
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "playerdata/map_coord.h"

namespace sy {

class MapPieceRepair;
class WorldMap;
class WorldMeshInstancingRenderer;

class InstancedMapBake : public engine::DataAsset {
  public:
    struct Batch {
        std::string mesh;
        std::vector<int> positions;
        friend bool operator==(const Batch&, const Batch&) = default;
    };

    void Read(const engine::FieldReader& r) override;
    /// The file's text: one batch per line, so a change to the map shows as a small difference.
    std::string ToText() const;

    /// Bakes the renderer's rectangle of `map` with repaired pieces.
    static InstancedMapBake Bake(const WorldMap& map, WorldMeshInstancingRenderer& renderer,
                                 MapPieceRepair& repair);
    /// Fills the renderer's batches from the bake; false (with the reason logged) when the bake does not
    /// fit the renderer or names a piece `repair` cannot make.
    bool ApplyTo(WorldMeshInstancingRenderer& renderer, MapPieceRepair& repair) const;

    int seed = 0;
    MapCoord from{0, 0};
    MapCoord to{0, 0};
    std::vector<Batch> batches;
};

}  // namespace sy
