// The shipped world map headless: the map data, the city catalogue, the tile catalogue and the starting
// tiles load and build the whole grid; every city stands on a buildable cell that tiles can reach from
// Mons; the building rules per terrain; and a save with tiles on the map and in the drawer (one entry of
// them damaged) loads and saves back byte for byte.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/save/save_codec.h"
#include "round/level/level_data.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_city_data.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

using namespace sy;
using T = MapCell::TerrainType;

// The fixture builds a WorldMap from the shipped data on a bare engine, with the terrain rules set
// before Build() runs. The tests then read that map in different ways: they compare it with the
// catalogues, flood it from the starting city, ask it for building permission, and place tiles
// from a saved list on it. Catalogues are loaded by the tests that need them, while the map and
// its data are shared through the fixture.
class WorldMapContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject& go = engine::GameObject::Create("WorldMap");
        map = &go.AddComponent<WorldMap>();
        for (T t : MapCell::AllTerrain)
            map->terrainBuildability[static_cast<std::size_t>(t)] = true;
        // The array is indexed by the number of the terrain type. These two minimum values are
        // what the forest cases of the building rules test rely on: Wood is refused in FOREST, and
        // Iron in DEEP_FOREST.
        map->requiredValueToBuild[static_cast<std::size_t>(T::FOREST)] = TileValue::Iron;
        map->requiredValueToBuild[static_cast<std::size_t>(T::DEEP_FOREST)] = TileValue::Alloy;
        data = engine::Resources::Load<WorldMapData>("worldmap/WorldMapData");
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(map->Build(data));
    }
    // Declared first, so it is constructed before the other members and destroyed after them; the
    // loaded data is released while the engine still exists.
    engine::Engine eng;
    WorldMap* map = nullptr;
    std::shared_ptr<WorldMapData> data;
};

TEST_F(WorldMapContentTest, TheWholeMapBuildsWithEveryTerrainAndTheCatalogues) {
    EXPECT_LE(map->numCols(), 64);
    EXPECT_LE(map->numRows(), 64);
    std::set<T> terrains;
    for (MapCell* cell : map->GetCells())
        terrains.insert(cell->terrainType);
    // The set drops repeats, so this asks for eight different terrain types somewhere on the map,
    // however few cells each has.
    EXPECT_EQ(terrains.size(), 8u);
    EXPECT_EQ(data->TerrainRows(),
              engine::Resources::Load<WorldMapData>("worldmap/WorldMapData")->TerrainRows());
    auto tiles = engine::Resources::Load<TrackTileBank>(TrackTileBank::RESOURCE);
    ASSERT_NE(tiles, nullptr);
    // Each pair of letters is one connection, so NSEW is a crossing of NS and EW, while NESW is
    // the two curves NE and SW.
    for (const char* shape : {"NS", "EW", "NE", "ES", "SW", "WN", "NSEW", "NESW"}) {
        const auto def =
            tiles->GetMatchingTilePrefab(*SquareGridConnectionUtils::ParseCompressedListStrict(shape), "");
        ASSERT_NE(def, nullptr);
        // A result that is not null is not enough here: an empty name also counts as a shape
        // missing from the catalogue.
        EXPECT_FALSE(def->name.empty()) << shape << " is not in the catalogue";
    }
    auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
    ASSERT_NE(cities, nullptr);
    EXPECT_GE(cities->AllCities().size(), 12u);
    EXPECT_EQ(cities->startingCity()->name(), "Mons");
    int hidden = 0;
    for (const auto& city : cities->AllCities()) {
        hidden += city->isHiddenAtStart;
        EXPECT_NE(city->GetLeaderboardId(), -1) << city->name();
        // MaxLevel() is itself a level, so the loop includes it. Each level must carry the
        // leaderboard of its city, and -1 is not accepted as one.
        for (int level = 0; level <= city->MaxLevel(); ++level)
            EXPECT_EQ(city->GetLevelLevelData(level)->leaderboard, city->GetLeaderboardId()) << city->name();
    }
    EXPECT_GE(hidden, 2);
}

TEST_F(WorldMapContentTest, EveryCityStandsOnABuildableCellReachableFromMons) {
    auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
    ASSERT_NE(cities, nullptr);
    // Tiles of one connection reach over water; mountains take none.
    std::set<std::pair<int, int>> seen;
    std::queue<MapCoord> open;
    const MapCoord mons = cities->startingCity()->coordinate;
    // A breadth-first search from Mons. Mons goes into the queue unchecked, so the loop over the
    // cities below has to test its cell as well.
    open.push(mons);
    seen.insert({mons.c, mons.r});
    while (!open.empty()) {
        const MapCoord at = open.front();
        open.pop();
        for (MapCoord next : MapCoordUtils::Neighbours(at)) {
            // The margin of 2 closes the outer cells of the board to the search, just as
            // unbuildable terrain does.
            if (map->IsOutsideSafeArea(next, 2) || !map->IsAllowedToBuildOnTerrainType(next)) continue;
            // insert() reports whether the cell is new, so a cell enters the queue at most once
            // and the search ends.
            if (seen.insert({next.c, next.r}).second) open.push(next);
        }
    }
    for (const auto& city : cities->AllCities()) {
        EXPECT_FALSE(map->IsOutsideSafeArea(city->coordinate, 2)) << city->name();
        EXPECT_TRUE(map->IsAllowedToBuildOnTerrainType(city->coordinate)) << city->name();
        EXPECT_TRUE(seen.contains({city->coordinate.c, city->coordinate.r})) << city->name() << " is cut off";
    }
}

TEST_F(WorldMapContentTest, BuildingRulesPerTerrain) {
    struct Case {
        T terrain;
        bool singlePiece;
        TileValue value;
        bool buildable;
    };
    // Water shows how the two inputs combine: with singlePiece set Wood is enough, without it
    // Alloy is refused and Platinum is accepted. The mountains refuse even a single piece of
    // Platinum.
    const Case cases[] = {
        {T::PLAIN, false, TileValue::Wood, true},
        {T::FOREST, true, TileValue::Wood, false},
        {T::FOREST, true, TileValue::Iron, true},
        {T::DEEP_FOREST, true, TileValue::Iron, false},
        {T::WATER, false, TileValue::Alloy, false},
        {T::WATER, true, TileValue::Wood, true},
        {T::WATER, false, TileValue::Platinum, true},
        {T::MOUNTAIN, true, TileValue::Platinum, false},
        {T::HIGH_MOUNTAIN, true, TileValue::Platinum, false},
        {T::HIGH_PLAIN, false, TileValue::Wood, true},
    };
    for (const Case& c : cases) {
        // The cell is a local one that merely refers to the map, so changing its terrain leaves
        // the map's own cell at {10, 10} as it was.
        MapCell cell(*map, {10, 10});
        cell.terrainType = c.terrain;
        EXPECT_EQ(map->IsCellBuildable(cell, c.singlePiece, c.value), c.buildable)
            << MapCell::TerrainName(c.terrain) << " value " << static_cast<int>(c.value);
    }
    // The map has at most 64 columns, numbered from 0, so column 64 is outside whatever its exact
    // size. Lookups outside the board answer with null or NONE instead of failing.
    EXPECT_TRUE(map->IsOutsideBoard({64, 0}));
    EXPECT_TRUE(map->IsOutsideBoard({0, -1}));
    EXPECT_EQ(map->GetCell({0, -1}), nullptr);
    EXPECT_EQ(map->GetCellTerrain({70, 3}), T::NONE);
    // With a margin of 2, columns 0 and 1 are outside the safe area and column 2 is the first one
    // inside.
    EXPECT_TRUE(map->IsOutsideSafeArea({1, 5}, 2));
    EXPECT_FALSE(map->IsOutsideSafeArea({2, 5}, 2));
}

TEST_F(WorldMapContentTest, ASavedBankLoadsOntoTheMapAndSavesBackByteForByte) {
    auto tiles = engine::Resources::Load<TrackTileBank>(TrackTileBank::RESOURCE);
    // An entry reads count x value, then an optional cell, the connections and an optional
    // attachment. For example, 1x1@[3,12]<NSEW> is one Iron crossing on cell {3, 12}, and 3x0<NE>
    // is a stack of three curves in the drawer.
    const std::string stored =
        R"([{"T":"1x1@[3,12]<NSEW>"},{"T":"1x0@[27,32]<EW>"},{"T":"3x0<NE>"},{"T":"1x2<EW>:Flag"},)"
        R"({"T":"0x1<NS>"},{"T":"2x0<NN>"},{"T":"bad"}])";
    std::vector<TileDefinition> list;
    engine::LogCapture log;
    FromSaveJson(SaveJson::parse(stored), list);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);  // a count of 0, a side joined to itself, no tile text
    // The three damaged entries stay in the list, although each was logged as an error. Dropping
    // them would lose them at the next save and break the comparison below.
    ASSERT_EQ(list.size(), 7u);
    // The stored text is parsed and dumped too, so both sides have the same JSON formatting and
    // only the content can differ.
    EXPECT_EQ(ToSaveJson(list).dump(), SaveJson::parse(stored).dump());

    // The catalogue makes what it can; the shape with an unknown attachment stays a saved entry only.
    std::vector<PlayerTileBank::DrawerStack> drawer;
    std::vector<TrackTilePiece*> onMap;
    for (const TileDefinition& entry : list) {
        if (entry.IsKeptAside()) continue;
        const auto def = tiles->GetMatchingTilePrefab(entry.connections, entry.attachmentName);
        if (!def) continue;
        TrackTilePiece& tile = TrackTileBank::CreateTile(def, entry.tileValue);
        if (entry.isOnMap) {
            tile.PlaceOnMapAtCellCoord(entry.placedCoordinate);
            onMap.push_back(&tile);
        } else {
            drawer.emplace_back(&tile, entry.count);
        }
    }
    // Of seven entries three are kept aside and one has no catalogue shape, which leaves two on
    // the map and one for the drawer. The drawer counts stacks, so the three NE tiles are a single
    // element.
    EXPECT_EQ(onMap.size(), 2u);
    EXPECT_TRUE(map->GetCell({27, 32})->ConnectsNeighbours(CompassDirection::WEST, CompassDirection::EAST));
    EXPECT_EQ(map->GetCell({3, 12})->GetCellTileValue(), TileCounter(TileValue::Iron, 1));
    EXPECT_EQ(drawer.size(), 1u);  // the Flag attachment is not in the catalogue
    EXPECT_EQ(tiles->GetMatchingTilePrefab({{CompassDirection::EAST, CompassDirection::WEST}}, "Flag"),
              nullptr);
}

}  // namespace
