#pragma once
// TerrainTileDegradation: per terrain, the chance of a tile there being destroyed, imported from a
// spreadsheet. Nothing in the game reads the chances yet; the asset keeps them, and the name lookup below
// turns the spreadsheet's terrain names into terrain types. Fields: "terrainChance":
// [{"chanceOfDestruction": [floats]}].
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "worldmap/map_cell.h"

namespace sy {

class TerrainTileDegradation : public engine::DataAsset {
  public:
    struct TileDestructionChance {
        std::vector<float> chanceOfDestruction;
    };
    std::vector<TileDestructionChance> terrainChance;

    void Read(const engine::FieldReader& r) override;
    /// The terrain whose name equals `name` ignoring case; NONE when none does.
    static MapCell::TerrainType GetTerrainType(std::string_view name);
};

}  // namespace sy
