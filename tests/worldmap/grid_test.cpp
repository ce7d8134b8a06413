// The grid's value operations: sides towards other cells, straight paths, rings, the coordinate's text and
// packed forms, connections compared order-free with their text forms, and path costs in their order.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "worldmap/compass_direction_utils.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/map_utilities.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/terrain_mesh_data.h"
#include "worldmap/tile_counter.h"
#include "worldmap/used_connection_container.h"

namespace {

using namespace sy;
using D = CompassDirection;
using U = MapCoordUtils;
using C = SquareGridConnectionUtils;

// The longer axis decides the side and its sign picks the end: (3,-2) has 3 against 2, so EAST.
// When both are equally long the vertical wins, so (2,-2) is SOUTH, and a cell asked about itself
// answers NORTH.
TEST(MapCoordTest, DirectionTowardsAnotherCellPrefersTheVerticalOnTies) {
    struct Case {
        MapCoord to;
        D expected;
    };
    for (const Case& c : {Case{{2, 2}, D::NORTH}, Case{{-2, 2}, D::NORTH}, Case{{2, -2}, D::SOUTH},
                          Case{{3, -2}, D::EAST}, Case{{-3, 2}, D::WEST}, Case{{0, 0}, D::NORTH}})
        EXPECT_EQ(U::GetDirectionTo({0, 0}, c.to), c.expected) << U::ToString(c.to);
}

TEST(MapCoordTest, StraightPathsAndRings) {
    EXPECT_EQ(CompassDirectionUtils::GetStraightPathBetweenCells({4, 4}, {4, 4}),
              (std::vector<MapCoord>{{4, 4}}));
    // Both ends belong to the path and each step crosses one side, so diagonals become stairs. The
    // tie rule shapes them: from (0,0) the remaining (2,2) is a tie and goes north to (0,1), then
    // (2,1) goes east to (1,1), and so on.
    EXPECT_EQ(CompassDirectionUtils::GetStraightPathBetweenCells({0, 0}, {2, 2}),
              (std::vector<MapCoord>{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(CompassDirectionUtils::CellsInRingAroundCoordinate({3, 3}, 0), (std::vector<MapCoord>{{3, 3}}));
    // A negative radius counts as 0 and yields the centre alone, not an empty list.
    EXPECT_EQ(CompassDirectionUtils::CellsInRingAroundCoordinate({3, 3}, -2),
              (std::vector<MapCoord>{{3, 3}}));
    EXPECT_EQ(CompassDirectionUtils::CellsInRingAroundCoordinate({5, 5}, 1),
              (std::vector<MapCoord>{{4, 5}, {5, 6}, {6, 5}, {5, 4}}));
    // A ring holds the cells whose column and row distances add up to the radius, so radius 2 has
    // 8 cells in a diamond. The vectors are compared in order: the walk starts at the western tip
    // and goes by north, east and south.
    EXPECT_EQ(CompassDirectionUtils::CellsInRingAroundCoordinate({0, 0}, 2),
              (std::vector<MapCoord>{{-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}}));
    // The last two arguments are sizes, not end cells: a width of 0 gives nothing, whereas an
    // inclusive end would give six cells here. In the next check the row runs fastest.
    EXPECT_TRUE(U::IterateRange(0, 0, 0, 5).empty());
    EXPECT_EQ(U::IterateRange(1, 1, 2, 2), (std::vector<MapCoord>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

TEST(MapCoordTest, TextFormsParseOrLogAndFallBack) {
    engine::Engine eng;
    struct Case {
        const char* text;
        MapCoord expected;
        bool logs;
    };
    // Spaces inside the brackets are accepted. Without brackets the whole value falls back to
    // (0,0), but in "[7,x]" only the unreadable half becomes 0 and the 7 is kept. Either way
    // exactly one error is logged.
    for (const Case& c : {Case{"[12,-3]", {12, -3}, false}, Case{"[ 4 , 7 ]", {4, 7}, false},
                          Case{"12,3", {0, 0}, true}, Case{"[7,x]", {7, 0}, true}, Case{"", {0, 0}, true}}) {
        // Created anew for each case, so an error logged by one text is not counted for the next.
        engine::LogCapture log;
        EXPECT_EQ(U::FromString(c.text), c.expected) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logs ? 1 : 0) << c.text;
    }
    EXPECT_EQ(U::ToString({12, 7}), "[12,7]");
    EXPECT_EQ(U::ToString(MapCoord::Invalid()), "[-999,-999]");
    // One negative half is enough to make a coordinate invalid.
    EXPECT_FALSE((MapCoord{-1, 5}).IsValid());
    // The invalid coordinate must survive packing too, which needs halves that keep the sign of
    // -999.
    for (MapCoord c : {MapCoord{0, 0}, MapCoord::Invalid(), MapCoord{63, 63}})
        EXPECT_EQ(U::From16BitPair(U::To16BitPair(c)), c);
    EXPECT_EQ(U::GetHashCode({1, 2}), (1 << 16) ^ 2);
    EXPECT_EQ(SquareGridData::GetCoordAtPos({4.5f, 0.0f, 3.75f}), (MapCoord{2, 2}));
    // Column 0 reaches below x = 0, so a slightly negative position is still on the grid.
    EXPECT_EQ(SquareGridData::GetCoordAtPos({-1.5f, 0.0f, 1.25f}), (MapCoord{0, 0}));
}

TEST(CompassDirectionTest, LettersAndGaps) {
    EXPECT_EQ(CompassDirectionUtils::FromShortChar('n'), D::NORTH);
    // An unknown letter gives NORTH, so the result alone cannot tell bad input from a real 'n'.
    EXPECT_EQ(CompassDirectionUtils::FromShortChar('X'), D::NORTH);
    EXPECT_EQ(CompassDirectionUtils::FromShortString("north"), D::NORTH);
    EXPECT_EQ(CompassDirectionUtils::FromShortString("W"), D::WEST);
    // The gap is counted the shorter way round: WEST to NORTH is 1 step, not 3.
    EXPECT_EQ(CompassDirectionUtils::GetGapDistance(D::WEST, D::NORTH), 1);
    EXPECT_EQ(CompassDirectionUtils::GetGapDistance(D::EAST, D::WEST), 2);
    // Each side has its own bit and its own place in the text, with a dash where it is absent: 5
    // is 1 + 4, north and south.
    EXPECT_EQ(CompassDirectionUtils::ToString(static_cast<CompassDirectionMask>(5)), "N-S-");
    EXPECT_EQ(CompassDirectionUtils::ShortString(static_cast<D>(7)), "W");
}

TEST(ConnectionTest, ComparesOrderFreeAndReadsItsTextForms) {
    EXPECT_TRUE(C::Equals({D::NORTH, D::SOUTH}, {D::SOUTH, D::NORTH}));
    // The hash has to ignore the order as equality does, or equal connections would land in
    // different buckets.
    EXPECT_EQ(C::GetHashCode({D::SOUTH, D::NORTH}), 5);
    // Two connections that each lead back to their own side compare equal although the sides
    // differ, so code that cares about the side must look at the fields.
    EXPECT_TRUE(C::Equals({D::EAST, D::EAST}, {D::WEST, D::WEST}));
    const SquareGridConnection en{D::EAST, D::NORTH};
    EXPECT_EQ(C::ToString(en), "E-N");
    EXPECT_EQ(C::SaveToString(en), "E,N");
    EXPECT_EQ(en.ToCompressedString(), "EN");
    // Anything but two comma-separated parts is rejected whole and becomes NORTH twice, while an
    // unknown letter in a well-formed pair, as in "S,x" below, replaces only its own side.
    EXPECT_EQ(C::LoadFromString("N,E,S"), (SquareGridConnection{D::NORTH, D::NORTH}));
    EXPECT_EQ(C::LoadFromString("NE"), (SquareGridConnection{D::NORTH, D::NORTH}));
    EXPECT_EQ(C::LoadFromString("S,x"), (SquareGridConnection{D::SOUTH, D::NORTH}));
    EXPECT_EQ(C::LoadFromCompressedString("ES"), (SquareGridConnection{D::EAST, D::SOUTH}));
    EXPECT_EQ(C::LoadFromCompressedString("ESW"), (SquareGridConnection{D::NORTH, D::NORTH}));
    // Letters are taken in pairs from the left, and the odd N at the end is dropped.
    EXPECT_EQ(C::GetListFromCompressedString("NSEWN"),
              (std::vector<SquareGridConnection>{{D::NORTH, D::SOUTH}, {D::EAST, D::WEST}}));
    EXPECT_TRUE(C::GetListFromCompressedString("").empty());
    const std::vector<SquareGridConnection> list{{D::WEST, D::NORTH}, {D::SOUTH, D::EAST}};
    EXPECT_EQ(C::GetListFromCompressedString(C::GetCompressedStringFromList(&list)), list);
    EXPECT_EQ(C::GetCompressedStringFromList(nullptr), "<null>");
    EXPECT_EQ(C::GetConnectionGapName({D::NORTH, D::EAST}), "1");
    // The strict reader returns no value for an unknown letter, where the lenient ones fall back
    // to NORTH.
    EXPECT_FALSE(C::ParseCompressedListStrict("NX").has_value());
}

TEST(ConnectionTest, ListsMatchAsSets) {
    const SquareGridConnection ns{D::NORTH, D::SOUTH}, ew{D::EAST, D::WEST};
    struct Case {
        std::vector<SquareGridConnection> a, b;
        bool match;
    };
    // Each entry of the second list must be found in the first, and repeats are not counted. The
    // order of the arguments therefore matters: {ns, ew} matches {ns, ns}, but not the other way
    // round, as ew is not found in {ns, ns}.
    for (const Case& c :
         {Case{{ns, ew}, {{D::WEST, D::EAST}, {D::SOUTH, D::NORTH}}, true}, Case{{ns}, {ns, ew}, false},
          Case{{ns, ew}, {ns, ns}, true}, Case{{ns, ns}, {ns, ew}, false}})
        EXPECT_EQ(C::MatchesOtherList(c.a, c.b), c.match);
}

TEST(ConnectionTest, UsedConnectionsPerCell) {
    UsedConnectionContainer used;
    used.AddConnection({1, 1}, D::NORTH, D::SOUTH);
    // The same connection reversed is not stored again, so the cell still holds one.
    used.AddConnection({1, 1}, D::SOUTH, D::NORTH);
    EXPECT_EQ(used.Get({1, 1})->size(), 1u);
    EXPECT_FALSE(used.HasPathInDirection({1, 1}, D::EAST));
    EXPECT_TRUE(used.HasPathInDirection({1, 1}, D::SOUTH));
    EXPECT_TRUE(used.RemoveAt({1, 1}));
    EXPECT_FALSE(used.Contains({1, 1}));
    EXPECT_FALSE(used.Any());
}

TEST(TileCounterTest, PathsCompareByWeakestTileThenTime) {
    // With no tiles there is no weaker one to lower the minimum, so it stays at the top value.
    EXPECT_EQ(TileCounter::Zero().GetMinTileValue(), TileValue::Platinum);
    EXPECT_TRUE(TileCounter::Zero() < TileCounter::Hub());
    const TileCounter platinum(TileValue::Platinum, 10), iron(TileValue::Iron, 1);
    // Smaller means better. The weakest tile is compared first, so ten platinum tiles beat a
    // single iron one despite their number.
    EXPECT_TRUE(platinum < iron);
    // A wood tile on both sides makes the weakest tiles equal, and time decides: two tiles are
    // quicker than eleven.
    EXPECT_TRUE(iron.WithAddedWood(1) < platinum.WithAddedWood(1));
    EXPECT_LT(platinum.CompareTo(iron), 0);
    EXPECT_EQ(TileCounter::INVALID().KeyCount(), 0);
    EXPECT_EQ((TileCounter{0, 0, 1, 3, 0}).KeyCount(), 3);
    EXPECT_EQ((TileCounter{0, 0, 0, 0, 3}).KeyCount(), 0);
    const TileCounter two(TileValue::Platinum, 2);
    // The braces list counts per tile value, with platinum in the fourth place.
    EXPECT_EQ(two, (TileCounter{0, 0, 0, 2, 0}));
    EXPECT_EQ(two[TileValue::Platinum], 2);
    EXPECT_EQ(two[TileValue::Wood], 0);
    EXPECT_FLOAT_EQ(iron.WithAddedWood(1).totalSeconds(), 24.77f);
}

TEST(TerrainMeshDataTest, CornersRoundTowardsTheHigherPairOnOneSide) {
    using T = MapCell::TerrainType;
    using Tile = TerrainMeshData::TileType;
    EXPECT_EQ(TerrainMeshData::GetCornerTerrain(T::PLAIN, T::PLAIN, T::PLAIN, T::PLAIN),
              (TerrainMeshData::CornerData{T::PLAIN, Tile::ROUND_TILE, T::NONE}));
    // Two neighbouring corners of the higher terrain give a split tile with the lower terrain as
    // its base. The same four terrains placed alternately, as below, give a plain tile with no
    // second terrain.
    EXPECT_EQ(TerrainMeshData::GetCornerTerrain(T::FOREST, T::FOREST, T::PLAIN, T::PLAIN),
              (TerrainMeshData::CornerData{T::PLAIN, Tile::ROUND_TRI_UP, T::FOREST}));
    EXPECT_EQ(TerrainMeshData::GetCornerTerrain(T::FOREST, T::PLAIN, T::FOREST, T::PLAIN),
              (TerrainMeshData::CornerData{T::PLAIN, Tile::ROUND_TILE, T::NONE}));
}

TEST(MapUtilitiesTest, TheMiddleCellIsTakenByColumnThenRow) {
    // Sorted by column, then row, the cells are (1,2), (1,5), (3,1), and index 3 / 2 = 1 picks
    // (1,5).
    EXPECT_EQ(MapUtilities::GetMedianMapCoord({{3, 1}, {1, 5}, {1, 2}}), (MapCoord{1, 5}));
    EXPECT_EQ(MapUtilities::GetMedianMapCoord({{4, 4}}), (MapCoord{4, 4}));
    EXPECT_EQ(MapUtilities::GetMedianMapCoord({{2, 0}, {1, 0}}), (MapCoord{2, 0}));  // index 2 / 2
}

TEST(MapUtilitiesTest, TerrainsRankFromDeepWaterUpAndOnlyWaterIsWater) {
    using T = MapCell::TerrainType;
    struct Case {
        T terrain;
        int rank;
        bool water;
    };
    // Ranks below 0 are the water ones. NONE and PLAIN share rank 0, so a rank cannot be turned
    // back into a terrain.
    for (const Case c : {Case{T::DEEP_WATER, -2, true}, Case{T::WATER, -1, true}, Case{T::NONE, 0, false},
                         Case{T::PLAIN, 0, false}, Case{T::HIGH_PLAIN, 1, false}, Case{T::FOREST, 2, false},
                         Case{T::DEEP_FOREST, 3, false}, Case{T::MOUNTAIN, 4, false},
                         Case{T::HIGH_MOUNTAIN, 5, false}, Case{T::CLOUDS, 9, false}}) {
        // Names the terrain in a failure message, since the expectations in the loop would show
        // only the differing values.
        SCOPED_TRACE(static_cast<int>(c.terrain));
        EXPECT_EQ(MapUtilities::GetHeight(c.terrain), c.rank);
        EXPECT_EQ(MapUtilities::IsWater(c.terrain), c.water);
    }
}

}  // namespace
