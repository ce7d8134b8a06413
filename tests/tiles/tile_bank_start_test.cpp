// The tile bank at map start against saves that used to change it: a grouped drawer entry claims as many
// starting tiles as it holds (no tile is handed out twice), an on-map entry on a cell that is taken or off
// the board sends all its tiles to the drawer, and counts are read within a sane range and summed
// without wrapping.
#include <limits>

#include "bridge_fixture.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace network_test {
namespace {

// The shipped start in small: one straight on the map beside Mons, two more and a curve in the drawer,
// four north-south straights.
constexpr const char* STARTING_TILES = R"([
    {"tile": "straight_ew", "tileValue": 0, "startsOnMap": true, "startingPosition": {"c": 3, "r": 3}},
    {"tile": "straight_ew", "tileValue": 0}, {"tile": "straight_ew", "tileValue": 0},
    {"tile": "curve_ne", "tileValue": 0},
    {"tile": "straight_ns", "tileValue": 0}, {"tile": "straight_ns", "tileValue": 0},
    {"tile": "straight_ns", "tileValue": 0}, {"tile": "straight_ns", "tileValue": 0}])";

class TileBankStartTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        MakeChannelScene(9, 7, {});
        City("Mons", {2, 3}, true);
        Frames(0.1f);
    }
    /// A catalogue of two locations, both recorded as connected in the save.
    std::shared_ptr<const MapCityData> TwoConnected() const {
        data().Write("round/level_data/any.json", R"({"type": "LevelData"})");
        for (const auto& [name, c] : {std::pair<const char*, int>{"Mons", 2}, {"Bruges", 6}})
            data().Write(std::string("cities/") + name + ".json",
                         R"({"type": "CityLocation", "levelDataPerScoreMilestone": ["round/level_data/any"],
                             "defaultDayLength": 60, "coordinate": {"c": )" +
                             std::to_string(c) + R"(, "r": 3}, "isStartingCity": )" +
                             (c == 2 ? "true" : "false") + "}");
        data().Write("worldmap/MapCityData.json",
                     R"({"type": "MapCityData", "startingCity": "Mons", "cities": ["Mons", "Bruges"]})");
        auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
        EXPECT_NE(cities, nullptr);
        if (!cities) return nullptr;
        for (std::size_t i = 0; i < 2 && i < cities->AllCities().size(); ++i)
            cities->AllCities()[i]->SetConnectedToNetwork(true);
        EXPECT_GE(cities->CountAllConnectedLocations(), 2);
        return cities;
    }
    static std::vector<TileDefinition> Entries(std::initializer_list<const char*> texts) {
        std::vector<TileDefinition> list;
        for (const char* t : texts) {
            TileDefinition entry;
            FromSaveJson(SaveJson::object({{"T", t}}), entry);
            list.push_back(entry);
        }
        return list;
    }
    static void SetSavedTiles(std::vector<TileDefinition> list) {
        PlayerProgression::instance()->activePlayerData()->SetPlayerTiles(std::move(list));
    }
    static int Total() { return PlayerTileBank::GetTotalTileCount(); }
    /// The saved tiles of one shape, on and off the map together.
    static int SavedOf(const std::string& connections) {
        int n = 0;
        for (const TileDefinition& e : PlayerTileBank::LoadTiles())
            if (!e.IsKeptAside() &&
                SquareGridConnection::GetCompressedStringFromList(e.connections) == connections)
                n += e.count;
        return n;
    }
    int DrawerOf(const std::string& connections) const {
        int n = 0;
        for (const auto& [tile, count] : bank->DrawerStacks())
            if (SquareGridConnection::GetCompressedStringFromList(tile->GetConnections()) == connections)
                n += count;
        return n;
    }
};

TEST_F(TileBankStartTest, ANewPlayerGetsTheStartingTilesOnce) {
    LoadStartingTiles(STARTING_TILES);
    EXPECT_EQ(Total(), 8);
    EXPECT_EQ(SavedOf("NS"), 4);
    EXPECT_EQ(SavedOf("EW"), 3);
    EXPECT_NE(map->GetCell({3, 3})->GetCellObject<TrackTilePiece>(), nullptr);
}

// The save a first start writes, read again while fewer than two locations are connected: the grouped
// entries claimed one starting tile each and the others were handed out again (4 NS / 2 EW grew to 7 / 3).
TEST_F(TileBankStartTest, AGroupedEntryClaimsAllItsStartingTilesAndNoneIsMinted) {
    SetSavedTiles(Entries({"1x0@[3,3]<EW>", "2x0<EW>", "1x0<NE>", "4x0<NS>"}));
    LoadStartingTiles(STARTING_TILES);
    EXPECT_EQ(Total(), 8);
    EXPECT_EQ(SavedOf("NS"), 4);
    EXPECT_EQ(SavedOf("EW"), 3);
    EXPECT_EQ(SavedOf("NE"), 1);
    EXPECT_EQ(DrawerOf("NS"), 4);
    EXPECT_EQ(DrawerOf("EW"), 2);
    EXPECT_NE(map->GetCell({3, 3})->GetCellObject<TrackTilePiece>(), nullptr);
}

// Saves that differ from the starting set keep their own total: tiles moved, traded away or won.
struct SavedCase {
    const char* what;
    std::vector<const char*> saved;
    int ns;
    int ew;
};

void PrintTo(const SavedCase& c, std::ostream* os) {
    *os << c.what;
}

class TileBankSavedListTest : public TileBankStartTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(TileBankSavedListTest, TheStartNeverChangesTheTotalOfASavedList) {
    const SavedCase& c = GetParam();
    std::vector<TileDefinition> saved;
    for (const char* t : c.saved)
        saved.push_back(Entries({t}).front());
    const int before = TileDefinition::TotalCount(saved);
    SetSavedTiles(saved);
    LoadStartingTiles(STARTING_TILES);
    EXPECT_EQ(Total(), before);
    EXPECT_EQ(SavedOf("NS"), c.ns);
    EXPECT_EQ(SavedOf("EW"), c.ew);
    // Whenever an east-west straight is saved, one stands on its starting cell.
    EXPECT_NE(map->GetCell({3, 3})->GetCellObject<TrackTilePiece>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, TileBankSavedListTest,
    ::testing::Values(
        SavedCase{"mapped_straight_moved", {"1x0@[5,5]<EW>", "2x0<EW>", "1x0<NE>", "4x0<NS>"}, 4, 3},
        SavedCase{"all_straights_in_one_stack", {"7x0<EW>", "1x0<NE>", "4x0<NS>"}, 4, 7},
        SavedCase{"three_straights_traded_away", {"1x0@[3,3]<EW>", "2x0<EW>", "1x0<NE>", "1x0<NS>"}, 1, 3},
        SavedCase{"stacks_split_in_two", {"2x0<NS>", "2x0<NS>", "3x0<EW>"}, 4, 3}),
    [](const ::testing::TestParamInfo<SavedCase>& info) { return std::string(info.param.what); });

// Two or more connected locations: the saved layout itself is laid. An on-map entry whose cell is taken
// (here by Mons, and by an earlier entry) or off the board gives all its tiles to the drawer.
TEST_F(TileBankStartTest, AnOnMapEntryOnATakenOrOffBoardCellSendsItsWholeCountToTheDrawer) {
    SetSavedTiles(Entries({"1x0@[4,3]<EW>", "3x0@[4,3]<EW>", "2x0@[2,3]<NS>", "5x0@[40,40]<NE>", "1x0<NS>"}));
    engine::LogCapture log;
    LoadStartingTiles("[]", TwoConnected());
    EXPECT_EQ(Total(), 12);
    EXPECT_EQ(DrawerOf("EW"), 3);
    EXPECT_EQ(DrawerOf("NS"), 3);
    EXPECT_EQ(DrawerOf("NE"), 5);
    EXPECT_NE(map->GetCell({4, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    EXPECT_TRUE(log.Contains("cell [4,3] is taken; its 3 saved tile(s) go to the drawer"));
    EXPECT_TRUE(log.Contains("cell [40,40] is off the board; its 5 saved tile(s) go to the drawer"));
    // The list written back holds every tile.
    bank->SaveTiles();
    EXPECT_EQ(Total(), 12);
}

TEST_F(TileBankStartTest, AGroupedOnMapEntryLaysOneTileAndStoresTheRest) {
    SetSavedTiles(Entries({"3x0@[4,3]<EW>"}));
    engine::LogCapture log;
    LoadStartingTiles("[]", TwoConnected());
    EXPECT_NE(map->GetCell({4, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    EXPECT_EQ(DrawerOf("EW"), 2);
    EXPECT_TRUE(log.Contains("3 tiles were saved on cell [4,3]"));
    bank->SaveTiles();
    EXPECT_EQ(Total(), 3);
}

// A saved tile never lands on a location: neither on a city's cell before the city's object stands there
// (Bruges is at [6,3] in the catalogue), nor on the cell of a location placed after the load (a factory,
// or a city a data update added). Those tiles go to the drawer, logged, and the total is kept.
TEST_F(TileBankStartTest, ASavedTileOnALocationsCellGoesToTheDrawer) {
    SetSavedTiles(Entries({"1x0@[6,3]<EW>", "1x0@[4,3]<NS>", "1x0@[5,3]<NE>"}));
    engine::LogCapture log;
    LoadStartingTiles("[]", TwoConnected());
    EXPECT_EQ(map->GetCell({6, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    EXPECT_EQ(DrawerOf("EW"), 1);
    EXPECT_TRUE(log.Contains("cell [6,3] is a location's cell; its 1 saved tile(s) go to the drawer"));
    ASSERT_NE(map->GetCell({4, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    // A location placed on [4,3] in the frames after the load takes its cell; the tile goes to the drawer.
    City("NewTown", {4, 3});
    Frames(0.1f);
    EXPECT_EQ(map->GetCell({4, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    EXPECT_EQ(DrawerOf("NS"), 1);
    EXPECT_TRUE(log.Contains("a saved tile stood on the location at [4,3]"));
    EXPECT_NE(map->GetCell({5, 3})->GetCellObject<TrackTilePiece>(), nullptr);
    EXPECT_EQ(Total(), 3);
    for (const TileDefinition& e : PlayerTileBank::LoadTiles()) {
        if (e.isOnMap) {
            EXPECT_EQ(e.placedCoordinate, (MapCoord{5, 3}));
        }
    }
}

// Entries a load must refuse on the map: a repeated connection, a cell in the map's two-cell border. Each
// is named and its tiles go to the drawer (the repeated connection counted once in the shape).
struct RefusedCase {
    const char* what;
    const char* entry;
    const char* shape;
    const char* logged;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.what;
}

class TileBankRefusedEntryTest : public TileBankStartTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TileBankRefusedEntryTest, TheEntryIsNamedAndItsTilesGoToTheDrawer) {
    const RefusedCase& c = GetParam();
    SetSavedTiles(Entries({c.entry}));
    engine::LogCapture log;
    LoadStartingTiles("[]", TwoConnected());
    EXPECT_TRUE(PlayerTileBank::TilesOnMap(*map).empty());
    EXPECT_EQ(DrawerOf(c.shape), 1);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    bank->SaveTiles();
    ASSERT_EQ(PlayerTileBank::LoadTiles().size(), 1u);
    EXPECT_FALSE(PlayerTileBank::LoadTiles()[0].isOnMap);
    EXPECT_EQ(SavedOf(c.shape), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TileBankRefusedEntryTest,
    ::testing::Values(RefusedCase{"repeated_connection", "1x0@[4,3]<NSNS>", "NS",
                                  "the saved entry \"1x0@[4,3]<NSNS>\" repeats a connection"},
                      RefusedCase{"reversed_repeat", "1x0@[4,3]<NSSN>", "NS", "repeats a connection"},
                      RefusedCase{"left_border", "1x0@[1,3]<EW>", "EW", "cell [1,3] is in the map's border"},
                      RefusedCase{"bottom_border", "1x0@[4,5]<EW>", "EW",
                                  "cell [4,5] is in the map's border"},
                      RefusedCase{"corner", "1x0@[0,0]<EW>", "EW", "cell [0,0] is in the map's border"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST(TileCounts, CountsOutsideTheSaneRangeAreRefusedNamingTheEntry) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"T": "100000x0<NS>"})", true},
        {R"({"T": "100001x0<NS>"})", false},
        {R"({"T": "2147483647x0<NS>"})", false},
        {R"({"T": "99999999999x0<NS>"})", false},
        {R"({"T": "0x0<NS>"})", false},
        {R"({"T": "-4x0<NS>"})", false},
        {R"({"cx": [{"from": "NORTH", "to": "SOUTH"}], "N": 2147483647})", false},
    };
    for (const auto& [text, accepted] : cases) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        TileDefinition entry;
        FromSaveJson(SaveJson::parse(text), entry);
        EXPECT_EQ(!entry.IsKeptAside(), accepted);
        if (!accepted) {
            EXPECT_TRUE(log.Contains("kept aside an entry"));
            // The log says why, not what the save holds.
            EXPECT_TRUE(log.Contains("count"));
            EXPECT_FALSE(log.Contains(SaveJson::parse(text).dump()));
            EXPECT_EQ(entry.count, 0);
        }
    }
    engine::LogCapture log;
    TileDefinition big;
    FromSaveJson(SaveJson::parse(R"({"T": "2147483647x0<NS>"})"), big);
    EXPECT_TRUE(log.Contains("its count is outside 1 to 100000"));
}

TEST(TileCounts, TheTotalNeverWraps) {
    TileDefinition a;
    a.connections = {{CompassDirection::NORTH, CompassDirection::SOUTH}};
    a.count = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(TileDefinition::TotalCount({a, a}), std::numeric_limits<std::int32_t>::max());
    TileDefinition b = a;
    b.count = 3;
    EXPECT_EQ(TileDefinition::TotalCount({b, b}), 6);
    TileDefinition aside;
    aside.keptAside = SaveJson::object();
    EXPECT_EQ(TileDefinition::TotalCount({b, aside}), 3);
}

}  // namespace
}  // namespace network_test
