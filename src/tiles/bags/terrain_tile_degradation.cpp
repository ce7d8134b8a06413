/*
 * Reads the destruction chances in the order of the asset's array, and separately finds a terrain
 * type by its name.
 */
#include "tiles/bags/terrain_tile_degradation.h"

#include <cctype>

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TerrainTileDegradation);

void TerrainTileDegradation::Read(const engine::FieldReader& r) {
    terrainChance.clear();
    for (const engine::FieldReader& t : r.Array("terrainChance"))
        terrainChance.push_back({t.Get<std::vector<float>>("chanceOfDestruction", {})});
}

MapCell::TerrainType TerrainTileDegradation::GetTerrainType(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        // The casts matter: toupper is undefined for a negative value, which a plain char can
        // hold.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(a[i])) !=
                std::toupper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    // Runs from 0 to CLOUDS inclusive, so a terrain placed after CLOUDS in the enum would not be
    // found.
    for (int v = 0; v <= static_cast<int>(MapCell::TerrainType::CLOUDS); ++v) {
        const auto t = static_cast<MapCell::TerrainType>(v);
        if (const char* n = MapCell::TerrainName(t); n && same(n, name)) return t;
    }
    return MapCell::TerrainType::NONE;
}

}  // namespace sy
