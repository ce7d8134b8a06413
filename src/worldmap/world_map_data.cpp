/*
 * Reads a map's size, terrain letters and build costs from its asset and converts the terrain back
 * to text rows. Text rows run from north to south while grid rows count up from the south, so Read
 * and TerrainRows both flip the order. WorldMap copies the terrain into its cells when it builds,
 * and asks this data for costs and for heights by coordinate.
 */
#include "worldmap/world_map_data.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(WorldMapData);

namespace {

// The position of a letter is the numeric value of its terrain, so '^' stands for value 2.
// Reordering either the letters or the enum changes what existing maps mean.
constexpr std::string_view LETTERS = " .^fF~=mM";  // by terrain value, NONE first

}  // namespace

// A space and an unlisted letter both come back as NONE, which Read reports as an unknown letter.
MapCell::TerrainType WorldMapData::TerrainFromLetter(char letter) {
    const std::size_t i = LETTERS.find(letter);
    if (i == std::string_view::npos || i == 0) return TerrainType::NONE;
    return static_cast<TerrainType>(i);
}

// NONE and values past the letters become '?', which is not a terrain letter and so does not read
// back.
char WorldMapData::LetterOf(TerrainType terrain) {
    const int i = static_cast<int>(terrain);
    return i > 0 && i < static_cast<int>(LETTERS.size()) ? LETTERS[static_cast<std::size_t>(i)] : '?';
}

void WorldMapData::Read(const engine::FieldReader& r) {
    numCols = r.Get<int>("numCols");
    numRows = r.Get<int>("numRows");
    // The sizes are checked before they are used to create the grid and index the rows.
    if (numCols < 1 || numCols > MAX_SIZE)
        r.Fail("numCols", "must be 1 to 64, got " + std::to_string(numCols));
    if (numRows < 1 || numRows > MAX_SIZE)
        r.Fail("numRows", "must be 1 to 64, got " + std::to_string(numRows));
    const auto rows = r.Get<std::vector<std::string>>("terrainRows");
    if (static_cast<int>(rows.size()) != numRows)
        r.Fail("terrainRows",
               "needs " + std::to_string(numRows) + " rows, got " + std::to_string(rows.size()));
    terrainGrid = GridStorage<TerrainType>(numCols, numRows);
    for (int i = 0; i < numRows; ++i) {
        const std::string& text = rows[static_cast<std::size_t>(i)];
        const std::string field = "terrainRows[" + std::to_string(i) + "]";
        if (static_cast<int>(text.size()) != numCols)
            r.Fail(field,
                   "needs " + std::to_string(numCols) + " letters, got " + std::to_string(text.size()));
        const int row = numRows - 1 - i;  // the first row written is the northmost
        for (int col = 0; col < numCols; ++col) {
            const TerrainType t = TerrainFromLetter(text[static_cast<std::size_t>(col)]);
            if (t == TerrainType::NONE)
                r.Fail(field, "unknown terrain letter '" +
                                  std::string(1, text[static_cast<std::size_t>(col)]) + "' in column " +
                                  std::to_string(col));
            terrainGrid.Set(col, row, t);
        }
    }
    // Reset first, so costs from an earlier read do not survive when the object is absent. A
    // terrain missing from the object costs 0.
    terrainBuildCost.fill(0);
    if (r.Has("terrainBuildCost")) {
        const engine::FieldReader costs = r.Child("terrainBuildCost");
        for (TerrainType t : MapCell::AllTerrain) {
            const int cost = costs.Get<int>(MapCell::TerrainName(t), 0);
            if (cost < 0)
                r.Fail(std::string("terrainBuildCost.") + MapCell::TerrainName(t),
                       "must be 0 or more, got " + std::to_string(cost));
            terrainBuildCost[static_cast<std::size_t>(t)] = cost;
        }
    }
    r.Read("meshData", meshData);
}

MapCell::TerrainType WorldMapData::Get(MapCoord coord) const {
    return terrainGrid.SafeGet(coord.c, coord.r);
}

// Coordinates outside the grid are logged and ignored. Cells a WorldMap has already built keep
// their old terrain, though its height by coordinate follows the change.
void WorldMapData::Set(MapCoord coord, TerrainType terrain) {
    if (!terrainGrid.Contains(coord.c, coord.r)) {
        engine::Log::Warning("Coord {0} does not fit in map data size: [{1}x{2}]",
                             MapCoordUtils::ToString(coord), numCols, numRows);
        return;
    }
    terrainGrid.Set(coord.c, coord.r, terrain);
}

int WorldMapData::BuildCost(TerrainType terrain) const {
    const int i = static_cast<int>(terrain);
    return i >= 0 && i < static_cast<int>(terrainBuildCost.size())
               ? terrainBuildCost[static_cast<std::size_t>(i)]
               : 0;
}

std::vector<std::string> WorldMapData::TerrainRows() const {
    std::vector<std::string> rows;
    // Starts at the highest row to give the north-first order that Read expects.
    for (int row = numRows - 1; row >= 0; --row) {
        std::string text;
        for (int col = 0; col < numCols; ++col)
            text += LetterOf(Get({col, row}));
        rows.push_back(std::move(text));
    }
    return rows;
}

}  // namespace sy
