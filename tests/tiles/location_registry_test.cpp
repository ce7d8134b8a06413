// The network rebuild around tile drops: the events of a drop that joins a new city and of its undo, the
// membership written at commit, separate track groups, and the best path by tier then time.
#include <string>
#include <vector>

#include "network_fixture.h"
#include "worldmap/drawing/tiles/track_piece_connection.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"

namespace network_test {
namespace {

using Dir = CompassDirection;

/// Every network event in the order raised, as text.
class EventLog {
  public:
    EventLog() {
        subs_.push_back(WorldMapLocations::OnPathExtended().Subscribe([this](const std::vector<MapCoord>& p) {
            std::string s = "extended";
            for (MapCoord c : p)
                s += " " + MapCoordUtils::ToString(c);
            events.push_back(s);
        }));
        subs_.push_back(
            WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { events.push_back("rebuilt"); }));
        subs_.push_back(WorldMapLocations::OnLocationsTempConnectedToNetwork().Subscribe(
            [this](const std::vector<MapTileLocation*>& ls) {
                std::string s = "temp";
                for (auto* l : ls)
                    s += " " + l->GetLocationName();
                events.push_back(s);
            }));
        subs_.push_back(WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
            [this](MapTileLocation& l) { events.push_back("added " + l.GetLocationName()); }));
        subs_.push_back(WorldMapLocations::OnLocationRemovedFromNetwork().Subscribe(
            [this](MapTileLocation& l) { events.push_back("removed " + l.GetLocationName()); }));
        subs_.push_back(
            WorldMapLocations::OnInitialised().Subscribe([this] { events.push_back("initialised"); }));
        subs_.push_back(
            WorldMapLocations::OnTilePlacedOnMapNoNetworkChange().Subscribe([this](MapCell::TerrainType t) {
                events.push_back(std::string("no-change sound ") + MapCell::TerrainName(t));
            }));
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;

  private:
    std::vector<engine::Subscription> subs_;
};

using Events = std::vector<std::string>;

TEST_F(NetworkTest, ADropThatJoinsANewCityAndItsCommit) {
    MakeMap(8, 3);
    MapTileLocation& mons = City("Mons", {0, 1}, true);
    MapTileLocation& bruges = City("Bruges", {4, 1});
    Row({1, 1}, 2);
    EventLog log;
    registry->InitialiseConnections();
    EXPECT_EQ(log.Take(), (Events{"rebuilt", "initialised"}));
    EXPECT_EQ(registry->GetConnectedLocations(), (std::vector<MapTileLocation*>{&mons}));

    TrackTilePiece& last = Tile({3, 1}, "WE");
    registry->HandleTrackPieceMovedOnMap(last);
    // The path to the dropped tile, then the rebuild, then the city the layout would add; no drop sound.
    EXPECT_EQ(log.Take(), (Events{"extended [0,1] [1,1] [2,1] [3,1]", "rebuilt", "temp Bruges"}));
    EXPECT_EQ(registry->GetConnectedLocations(), (std::vector<MapTileLocation*>{&mons, &bruges}));
    EXPECT_FALSE(bruges.IsLocationConnected());  // nothing written before the commit
    EXPECT_EQ(bruges.baseState(), MapTileLocation::BaseState::CONNECTED);

    registry->HandleOnCommitMapChanges();
    EXPECT_EQ(log.Take(), (Events{"added Bruges"}));
    EXPECT_TRUE(bruges.IsLocationConnected());
    registry->HandleOnCommitMapChanges();
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(NetworkTest, UndoingALayoutThatReachedANewCityWritesNothing) {
    MakeMap(8, 3);
    City("Mons", {0, 1}, true);
    MapTileLocation& bruges = City("Bruges", {4, 1});
    Row({1, 1}, 2);
    registry->InitialiseConnections();
    TrackTilePiece& last = Tile({3, 1}, "WE");
    registry->HandleTrackPieceMovedOnMap(last);
    EventLog log;
    // Undo: the tile goes back and the paths are recalculated; membership is not written.
    last.RemoveFromBoard();
    WorldMapLocations::RecalculateCityPaths();
    EXPECT_EQ(log.Take(), (Events{"rebuilt"}));
    EXPECT_FALSE(registry->IsLocationInNetwork(&bruges));
    EXPECT_FALSE(bruges.IsLocationConnected());
    EXPECT_EQ(bruges.baseState(), MapTileLocation::BaseState::NEVER_CONNECTED);
}

TEST_F(NetworkTest, ADropOutsideTheNetworkPlaysTheNoChangeSoundAndADeadEndThatGrowsDoesNot) {
    MakeMap(8, 3);
    City("Mons", {0, 1}, true);
    City("Bruges", {4, 1});
    Row({1, 1}, 1);
    registry->InitialiseConnections();
    EventLog log;
    // Not reached at all.
    registry->HandleTrackPieceMovedOnMap(Tile({6, 1}, "WE"));
    EXPECT_EQ(log.Take(), (Events{"rebuilt", "no-change sound PLAIN"}));
    // Reached from a side it does not connect.
    TrackTilePiece& crossways = Tile({2, 1}, "NS");
    registry->HandleTrackPieceMovedOnMap(crossways);
    EXPECT_EQ(log.Take(), (Events{"rebuilt", "no-change sound PLAIN"}));
    // A dead-end branch that grows is an extension, though it reaches no city.
    crossways.RemoveFromBoard();
    registry->HandleTrackPieceMovedOnMap(Tile({2, 1}, "WE"));
    EXPECT_EQ(log.Take(), (Events{"extended [0,1] [1,1] [2,1]", "rebuilt"}));
}

TEST_F(NetworkTest, ATileOnWaterRebuildsWithoutTheTemporaryConnectionCheck) {
    MakeMap(6, 1, MapCell::TerrainType::WATER);
    City("Mons", {0, 0}, true);
    City("Bruges", {2, 0});
    registry->InitialiseConnections();
    EventLog log;
    registry->HandleTrackPieceMovedOnMap(Tile({1, 0}, "WE", TileValue::Platinum));
    EXPECT_EQ(log.Take(), (Events{"extended [0,0] [1,0]", "rebuilt"}));
}

TEST_F(NetworkTest, TwoSeparateGroupsKeepOnlyTheLarger) {
    MakeMap(6, 3);
    MapTileLocation& a = City("A", {0, 0}, false, true);
    City("B", {2, 0});
    MapTileLocation& c = City("C", {0, 2}, false, true);
    MapTileLocation& d = City("D", {2, 2});
    MapTileLocation& e = City("E", {4, 2});
    Row({1, 0}, 1);
    Row({1, 2}, 1);
    Row({3, 2}, 1);
    EventLog log;
    registry->MakeConnections();
    EXPECT_EQ(registry->GetConnectedLocations(), (std::vector<MapTileLocation*>{&c, &d, &e}));
    EXPECT_FALSE(registry->IsLocationInNetwork(&a));
    EXPECT_TRUE(registry->AreLocationsConnected(c, e));
    EXPECT_FALSE(registry->IsDirectlyConnected(c, e));
    EXPECT_EQ(registry->GetDirectDistanceBetweenLocations(&c, &e), -1);
    EXPECT_EQ(registry->GetDirectDistanceBetweenLocations(&c, &c), 0);
    EXPECT_EQ(registry->GetDirectDistanceBetweenLocations(&c, &d), 2);
    log.Take();
    registry->HandleOnCommitMapChanges();
    EXPECT_EQ(log.Take(), (Events{"removed A", "added D", "added E"}));
}

TEST_F(NetworkTest, GroupsOfEqualSizeKeepTheOneThatReachedItFirst) {
    MakeMap(6, 3);
    MapTileLocation& a = City("A", {0, 0}, false, true);
    MapTileLocation& b = City("B", {2, 0});
    City("C", {0, 2}, false, true);
    City("D", {2, 2});
    Row({1, 0}, 1);
    Row({1, 2}, 1);
    registry->MakeConnections();
    EXPECT_EQ(registry->GetConnectedLocations(), (std::vector<MapTileLocation*>{&a, &b}));
}

TEST_F(NetworkTest, ALocationThatLetsNothingThroughEndsTheNetwork) {
    MakeMap(6, 1);
    MapTileLocation& a = City("A", {0, 0}, true);
    MapTileLocation& b = City("B", {2, 0});
    MapTileLocation& c = City("C", {4, 0});
    b.disabledByData = true;
    Row({1, 0}, 1);
    Row({3, 0}, 1);
    registry->MakeConnections();
    // B is searched from, but what it reaches is not: C counts in the group, yet is not in the network.
    EXPECT_EQ(registry->GetConnectedLocations(), (std::vector<MapTileLocation*>{&a, &b}));
    EXPECT_TRUE(registry->IsDirectlyConnected(a, b));
    EXPECT_TRUE(registry->IsDirectlyConnected(b, c));
    EXPECT_FALSE(registry->IsLocationInNetwork(&c));
}

TEST_F(NetworkTest, AStrongerRouteWinsOverAFasterWeakerOne) {
    // Over the top one Wood tile; below three Iron tiles: the Iron route is better.
    MakeMap(3, 3);
    MapTileLocation& s = City("S", {0, 1}, true);
    MapTileLocation& d = City("D", {2, 1});
    Tile({1, 1}, "WE", TileValue::Wood);
    Tile({0, 0}, "NE", TileValue::Iron);
    Tile({1, 0}, "WE", TileValue::Iron);
    Tile({2, 0}, "WN", TileValue::Iron);
    registry->MakeConnections();
    const auto cost = registry->GetPathCostBetweenLocations(&s, &d);
    EXPECT_EQ(cost.tiles, TileCounter(0, 3, 0, 0, 0));
    EXPECT_EQ(cost.path, (std::vector<MapCoord>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    // The Wood tile was entered but is on no kept path: half connected.
    const UsedConnections* wood = registry->GetConnectedCells().Find({1, 1});
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->StateOf(Dir::WEST, Dir::EAST), UsedConnections::State::HALF_CONNECTED);
    EXPECT_EQ(registry->GetConnectedCells().Find({1, 0})->StateOf(Dir::WEST, Dir::EAST),
              UsedConnections::State::CONNECTED);
}

TEST_F(NetworkTest, TheBestPathIsFoundEvenWhenAWeakTileFollowsTheSplit) {
    // Two ways into the Platinum junction J at (2,2): one Iron tile from the west, or three Platinum tiles
    // round by the south. Up to J the Platinum way is better, but after the Wood tile that both then
    // cross, the Iron way is faster: 10.77 + 7 + 14 s against 21 + 7 + 14 s.
    MakeMap(5, 3);
    MapTileLocation& s = City("S", {0, 2}, true);
    MapTileLocation& d = City("D", {4, 2});
    Tile({1, 2}, "WE", TileValue::Iron);
    Tile({2, 2}, "WE,SE", TileValue::Platinum);
    Tile({0, 1}, "NE", TileValue::Platinum);
    Tile({1, 1}, "WE", TileValue::Platinum);
    Tile({2, 1}, "WN", TileValue::Platinum);
    Tile({3, 2}, "WE", TileValue::Wood);
    registry->MakeConnections();
    const auto cost = registry->GetPathCostBetweenLocations(&s, &d);
    EXPECT_EQ(cost.tiles, TileCounter(1, 1, 0, 1, 0));
    EXPECT_EQ(cost.path, (std::vector<MapCoord>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(NetworkTest, NeighbouringLocationsAndALoopBackHome) {
    MakeMap(4, 3);
    MapTileLocation& s = City("S", {1, 1}, true);
    MapTileLocation& d = City("D", {2, 1});
    // A loop from S's north side back into its west side is dropped.
    Tile({1, 2}, "SW");
    Tile({0, 2}, "ES");
    Tile({0, 1}, "NE");
    registry->MakeConnections();
    const auto cost = registry->GetPathCostBetweenLocations(&s, &d);
    EXPECT_EQ(cost.tiles, TileCounter::Zero());
    EXPECT_EQ(cost.path, (std::vector<MapCoord>{{2, 1}}));
    EXPECT_EQ(registry->CountDirectlyConnectedLocations(s), 1);
    EXPECT_TRUE(registry->IsDirectlyConnected(s, s));
}

TEST_F(NetworkTest, IsInitialisedOnlyOnceTheNetworkHoldsALocation) {
    MakeMap(4, 1);
    City("A", {0, 0});
    EXPECT_FALSE(WorldMapLocations::IsInitialised());
    registry->MakeConnections();
    EXPECT_FALSE(WorldMapLocations::IsInitialised());  // nothing is connected
    City("B", {2, 0}, true);
    registry->MakeConnections();
    EXPECT_TRUE(WorldMapLocations::IsInitialised());
}

TEST_F(NetworkTest, TheConnectionMapTheUnconnectedCitiesAndTheInputBlockOfEveryLocation) {
    MakeMap(7, 1);
    MapTileLocation& a = City("A", {0, 0}, true);
    MapTileLocation& b = City("B", {2, 0});
    MapTileLocation& c = City("C", {6, 0});
    Row({1, 0}, 1);
    // Asked before any rebuild, the unconnected cities rebuild first.
    EXPECT_EQ(registry->GetUnconnectedCities(), (std::vector<MapTileLocation*>{&c}));
    const auto map = registry->GetConnectionMap(a);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].first, &b);
    ASSERT_NE(map[0].second, nullptr);
    EXPECT_EQ(map[0].second->path, (std::vector<MapCoord>{{1, 0}, {2, 0}}));
    EXPECT_TRUE(registry->GetConnectionMap(c).empty()) << "outside the network";

    registry->BlockCityInput(InteractionBlockReason::RUNNING_BRIDGE_TUTORIAL);
    registry->BlockCityInput(InteractionBlockReason::LOCATION_DETAIL);
    registry->UnblockCityInput(InteractionBlockReason::RUNNING_BRIDGE_TUTORIAL);
    for (MapTileLocation* l : {&a, &b, &c}) {
        EXPECT_FALSE(l->IsInteractionBlocked(InteractionBlockReason::RUNNING_BRIDGE_TUTORIAL));
        EXPECT_TRUE(l->IsInteractionBlocked(InteractionBlockReason::LOCATION_DETAIL))
            << "the other reason stays";
    }
}

/// A straight tile with its track piece, as the catalogue makes it.
TrackTilePiece& WithTrack(TrackTilePiece& tile) {
    tile.gameObject().AddComponent<TrackTileMesh>().UpdateTileDefinition(tile.GetConnections());
    return tile;
}

/// How the one piece of a straight tile looks now.
TrackTileMeshData::State LookOf(TrackTilePiece& tile) {
    const TrackTileMesh* mesh = tile.gameObject().GetComponent<TrackTileMesh>();
    if (!mesh || mesh->pieces().empty()) return TrackTileMeshData::State::HALF_CONNECTED;  // no look at all
    return mesh->pieces().front()->GetState();
}

TEST_F(NetworkTest, OneCitysHighlightsShowOnlyItsDirectPathsUntilTheNetworksAreShownAgain) {
    MakeMap(9, 1);
    MapTileLocation& a = City("A", {0, 0}, true);
    City("B", {2, 0});
    City("C", {6, 0});
    TrackTilePiece& toB = WithTrack(Tile({1, 0}, "WE"));
    TrackTilePiece& pastB = WithTrack(Tile({3, 0}, "WE"));
    WithTrack(Tile({4, 0}, "WE"));
    TrackTilePiece& intoC = WithTrack(Tile({5, 0}, "WE"));
    registry->InitialiseConnections();
    ASSERT_EQ(registry->GetConnectedLocations().size(), 3u);
    EXPECT_EQ(LookOf(pastB), TrackTileMeshData::State::FULLY_CONNECTED);

    registry->ShowHighlightsForOneCity(a);
    EXPECT_EQ(LookOf(toB), TrackTileMeshData::State::FULLY_CONNECTED) << "on A's direct path to B";
    EXPECT_EQ(LookOf(pastB), TrackTileMeshData::State::UNCONNECTED) << "B to C is not A's direct path";
    EXPECT_EQ(LookOf(intoC), TrackTileMeshData::State::UNCONNECTED);

    registry->ShowNetworkHighlights();
    EXPECT_EQ(LookOf(pastB), TrackTileMeshData::State::FULLY_CONNECTED);
    EXPECT_EQ(LookOf(intoC), TrackTileMeshData::State::FULLY_CONNECTED);
}

}  // namespace
}  // namespace network_test
