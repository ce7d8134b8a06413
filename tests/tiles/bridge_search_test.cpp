// The bridge search on small channel maps: which drops of Alloy tiles on water make a ghost bridge and of
// which cells, ghosts absorbed by a new bridge, built bridges never absorbed, and lifting one tile of a
// ghost bridge sending the rest back to the drawer.
#include "bridge_fixture.h"
#include "engine/log/log.h"

namespace network_test {
namespace {

class BridgeSearchTest : public BridgeTest {
  protected:
    void Open() {
        Edit().EnterEditLayoutMode();
        City("Mons", {1, 3}, true);
        City("Bruges", {7, 3});
        registry->InitialiseConnections();
    }
    void TearDown() override {
        Edit().ExitEditLayoutMode();
        BridgeTest::TearDown();
    }
    /// An Alloy tile laid by hand (no drag finished, so no bridge search from it).
    TrackTilePiece& Lay(MapCoord at, const std::string& connections, TileValue value = TileValue::Alloy) {
        TrackTilePiece& tile = NewTile(connections, value);
        tile.PlaceOnMapAtCellCoord(at);
        return tile;
    }
};

TEST_F(BridgeSearchTest, AStraightAcrossAOneCellChannelMakesAOneCellGhostBridge) {
    MakeChannelScene(9, 7, {4});
    Open();
    Drop({4, 3}, "WE");
    ASSERT_EQ(controller->ghostBridges().size(), 1u);
    TileBridge& ghost = *controller->ghostBridges()[0];
    EXPECT_FALSE(ghost.hasBeenCommitted());
    EXPECT_EQ(Cells(ghost), (std::vector<MapCoord>{{4, 3}}));
    EXPECT_FALSE(Edit().IsCurrentLayoutValid());
    // One deck piece, and a cap on each open end.
    ASSERT_EQ(ghost.visualBridge()->cells().size(), 1u);
    ASSERT_EQ(ghost.visualBridge()->endCaps().size(), 2u);
    EXPECT_EQ(ghost.visualBridge()->endCaps()[0].side, CompassDirection::WEST);
    EXPECT_EQ(ghost.visualBridge()->endCaps()[1].side, CompassDirection::EAST);
    EXPECT_EQ(ghost.visualBridge()->cells()[0].go->name, "cell4x3xWE");
}

struct SearchCase {
    const char* name;
    std::vector<int> water;
    // Tiles laid beforehand: cell, connections, value.
    std::vector<std::tuple<MapCoord, const char*, TileValue>> laid;
    const char* dropped;
    std::vector<MapCoord> cells;  // empty: no bridge
};

class BridgeSearchCases : public BridgeSearchTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(BridgeSearchCases, TheSearchFindsTheBridgesCells) {
    const SearchCase& c = GetParam();
    MakeChannelScene(9, 7, c.water);
    Open();
    for (const auto& [at, connections, value] : c.laid)
        Lay(at, connections, value);
    Drop({4, 3}, c.dropped);
    if (c.cells.empty()) {
        EXPECT_TRUE(controller->ghostBridges().empty());
        return;
    }
    ASSERT_EQ(controller->ghostBridges().size(), 1u);
    EXPECT_EQ(Cells(*controller->ghostBridges()[0]), c.cells);
}

const TileValue A = TileValue::Alloy;
INSTANTIATE_TEST_SUITE_P(
    Channels, BridgeSearchCases,
    testing::Values(
        SearchCase{"LandOnOneSideOnly", {4, 5}, {}, "WE", {}},
        SearchCase{"TwoCellsAcross", {4, 5}, {{{5, 3}, "WE", A}}, "WE", {{4, 3}, {5, 3}}},
        SearchCase{
            "PlatinumEndsTheSearchLikeLand", {4, 5}, {{{5, 3}, "WE", TileValue::Platinum}}, "WE", {{4, 3}}},
        SearchCase{"ASideWithoutConnectionIsADeadEnd", {4, 5}, {{{5, 3}, "NS", A}}, "WE", {}},
        SearchCase{"AWoodTileOnWaterIsNoPartOfABridge", {4, 5}, {{{5, 3}, "WE", TileValue::Wood}}, "WE", {}},
        SearchCase{"ACurveTurnsTheBridge",
                   {4, 5},
                   {{{5, 3}, "WN", A}, {{5, 4}, "SE", A}},
                   "WE",
                   {{4, 3}, {5, 3}, {5, 4}}},
        SearchCase{"ABranchIntoOpenWaterIsDropped", {4, 5}, {{{5, 3}, "WE,WN", A}}, "WE", {{4, 3}, {5, 3}}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(BridgeSearchTest, LiftingOneTileOfAThreeTileGhostSendsTheOthersToTheDrawer) {
    MakeChannelScene(9, 7, {3, 4, 5});
    Open();
    Lay({3, 3}, "WE");
    Lay({5, 3}, "WE");
    TrackTilePiece& middle = Drop({4, 3}, "WE");
    ASSERT_EQ(controller->ghostBridges().size(), 1u);
    ASSERT_EQ(Cells(*controller->ghostBridges()[0]).size(), 3u);
    const int before = drawer->GetTileCount();
    middle.HandleTileDragBegin();
    Frames(1.0f);
    EXPECT_TRUE(controller->ghostBridges().empty());
    // The drawer took them into its stack (the tile objects themselves may be merged away).
    EXPECT_TRUE(map->GetCell({3, 3})->IsEmpty());
    EXPECT_TRUE(map->GetCell({5, 3})->IsEmpty());
    EXPECT_EQ(drawer->GetTileCount(), before + 2);
    EXPECT_FALSE(middle.isPlacedInWorld());  // still carried by the player
}

// Water in columns 3 and 4. A ghost bridge crosses row 3 over (3,3) "WE,NE" and (4,3) "WE"; a tile then
// dropped on (3,4) reaches it from the north through the first cell's curve.
class AbsorbingTest : public BridgeSearchTest {
  protected:
    void SetUp() override {
        BridgeSearchTest::SetUp();
        MakeChannelScene(9, 7, {3, 4});
        Open();
        Lay({3, 3}, "WE,NE");
        Drop({4, 3}, "WE");
        ASSERT_EQ(controller->ghostBridges().size(), 1u);
        first = controller->ghostBridges()[0];
    }
    TileBridge* first = nullptr;
};

TEST_F(AbsorbingTest, ANewBridgeThatReachesAGhostAbsorbsIt) {
    engine::LogCapture log;
    Drop({3, 4}, "SW");
    ASSERT_EQ(controller->ghostBridges().size(), 1u);
    TileBridge& merged = *controller->ghostBridges()[0];
    EXPECT_NE(&merged, first);
    const std::vector<MapCoord> cells = Cells(merged);
    EXPECT_EQ(cells.size(), 3u);
    for (MapCoord c : {MapCoord{3, 4}, MapCoord{3, 3}, MapCoord{4, 3}})
        EXPECT_TRUE(merged.CrossesCoord(c)) << MapCoordUtils::ToString(c);
    // The shared cell holds both connections, once each.
    EXPECT_EQ(merged.tiles().Get({3, 3})->size(), 2u);
    EXPECT_TRUE(first->visualBridge()->IsCollapsing());
    Frames(0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AbsorbingTest, ABuiltBridgeIsNeverAbsorbedNorItsTilesClaimed) {
    ASSERT_TRUE(controller->CommitBridge(*first));
    engine::LogCapture log;
    Drop({3, 4}, "SW");
    // The only way south runs through the built bridge's cell: a dead end, so no bridge.
    EXPECT_EQ(controller->ghostBridges().size(), 1u);
    EXPECT_EQ(controller->ghostBridges()[0], first);
    EXPECT_TRUE(first->hasBeenCommitted());
    EXPECT_EQ(first->ownedTilePieces().size(), 2u);
    EXPECT_EQ(controller->GetBridgeOnCoord({3, 4}), nullptr);
    EXPECT_FALSE(log.Contains("FAILED TO REMOVE BRIDGE FROM LIST"));
}

TEST_F(BridgeSearchTest, APathOverAGhostBridgeDoesNotCountUntilItIsBuilt) {
    MakeChannelScene(9, 7, {4});
    Open();
    Row({2, 3}, 2);
    Row({5, 3}, 2);
    Drop({4, 3}, "WE");
    ASSERT_EQ(controller->ghostBridges().size(), 1u);
    EXPECT_EQ(registry->GetConnectedLocations().size(), 1u);
    ASSERT_TRUE(controller->CommitBridge(*controller->ghostBridges()[0]));
    EXPECT_EQ(registry->GetConnectedLocations().size(), 2u);
    EXPECT_TRUE(Edit().IsCurrentLayoutValid());
}

}  // namespace
}  // namespace network_test
