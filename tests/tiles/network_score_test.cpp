// Route legs over the location graph and the network score on small hand-made maps.
#include <memory>

#include "engine/assets/resources.h"

#include "network_fixture.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/network/world_map_path_network_cache.h"

namespace network_test {
namespace {

// Builds one-row or three-row maps by hand, lets the registry connect them, and compares route
// costs, routes and network scores with numbers worked out on paper. A test lays the map, cities
// and tiles first; the scoring tests then call MakeScoring before MakeConnections, because the
// scoring system has to be listening when the rebuild happens. Scores reach the tests through the
// system itself and through a recording poster, which shows when a score was posted and when it
// was held back.
TEST_F(NetworkTest, RouteLegCostsAreSecondsRoundedHalfToEvenPlusEighteenPerWeakestTier) {
    struct Case {
        std::vector<TileValue> tiles;
        int cost;
    };
    const Case cases[] = {
        {{TileValue::Alloy, TileValue::Alloy, TileValue::Platinum}, 60},  // 24.5 s: 24 + 2 × 18
        {{TileValue::Wood}, 14},
        {{TileValue::Iron}, 29},  // 10.77 s: 11 + 18
        {{}, 54},                 // neighbours: no tiles counts as Platinum
    };
    for (const Case& c : cases) {
        MakeMap(6, 1);
        City("S", {0, 0}, true);
        // D stands right after the last tile: three tiles put it in column 4, and no tiles put it
        // next to S in column 1.
        const int n = static_cast<int>(c.tiles.size());
        for (int i = 0; i < n; ++i)
            Tile({1 + i, 0}, "WE", c.tiles[static_cast<std::size_t>(i)]);
        City("D", {1 + n, 0});
        registry->MakeConnections();
        EXPECT_EQ(WorldMapPathNetworkCache::GetCostCalculation(registry->pathfinder(), 0, 1), c.cost) << n;
        for (auto* l : registry->GetConnectedLocations())
            engine::DestroyImmediate(&l->gameObject());
        // The map's object goes after the loop above, because the registry that the loop asks is a
        // component on it.
        engine::DestroyImmediate(&map->gameObject());
    }
}

TEST_F(NetworkTest, ARouteOverAHubCountsItsLegsAndTheHub) {
    MakeMap(7, 1);
    MapTileLocation& a = City("A", {0, 0}, true);
    City("B", {3, 0});
    MapTileLocation& c = City("C", {5, 0});
    Row({1, 0}, 2, TileValue::Iron);
    Row({4, 0}, 1, TileValue::Platinum);
    registry->MakeConnections();
    const auto& route = registry->GetOrCalculatePath(a, c);
    EXPECT_EQ(route.hubPath, (std::vector<int>{0, 1, 2}));
    // Counts run Wood, Iron, Alloy, Platinum, then hubs: two Iron tiles before B, one Platinum
    // after it, and B itself as the one hub in between.
    EXPECT_EQ(route.tiles, TileCounter(0, 2, 0, 1, 1));
    EXPECT_EQ(route.GetAllCoords(registry->pathfinder()),
              (std::vector<MapCoord>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    // A route from a city to itself is still a route, with one stop and nothing counted.
    const auto& self = registry->GetOrCalculatePath(a, a);
    EXPECT_EQ(self.hubPath, (std::vector<int>{0}));
    EXPECT_EQ(self.tiles, TileCounter::Zero());
    // A hub that lets nothing through is the only link: no route.
    registry->LocationAt(1)->disabledByData = true;
    registry->MakeConnections();
    // The same pair had a route before the rebuild, so an answer kept from then would fail here.
    EXPECT_FALSE(registry->GetOrCalculatePath(a, c).HasRoute());
}

class NetworkScoreTest : public NetworkTest {
  protected:
    // Call it before MakeConnections, or that rebuild happens with no scoring system listening.
    void MakeScoring() {
        auto d = std::make_shared<NetworkScoringData>();
        d->hubWeighting = 2;
        // One multiplier per tier from Wood to Platinum, all different, so a pair's score tells
        // which tier was applied.
        d->directConnectionMultipliers = {1, 2, 3, 4};
        d->minimumScorePerConnection = 1;
        d->inefficiencyMultiplier = -1;
        d->danglingBranchMultiplier = -5;
        d->wastedInAllConnectionsMultiplier = -1;
        d->wastedInDirectConnectionsMupliter = -1;
        d->tilesUsedMultiplier = 1;
        d->citiesMultiplier = 10;
        d->totalMultiplier = 2;
        scoring = &engine::GameObject::Create("Scoring").AddComponent<NetworkScoringSystem>();
        scoring->scoringData = d;
        scoring->printDebugInfo = true;
        poster = std::make_shared<RecordingLeaderboardPoster>();
        scoring->poster = poster;
        eng().Frame(1.0 / 60.0);  // the first frame subscribes it to the rebuilds
    }
    NetworkScoringSystem* scoring = nullptr;
    std::shared_ptr<RecordingLeaderboardPoster> poster;
};

TEST_F(NetworkScoreTest, OneDirectPairAndALooseTile) {
    MakeMap(6, 3);
    City("Mons", {0, 0}, true);
    City("Bruges", {3, 0});
    Row({1, 0}, 2);
    Tile({5, 2}, "NS");  // joins nothing, still used
    MakeScoring();
    registry->MakeConnections();
    ASSERT_EQ(scoring->cityScores().size(), 1u);
    const auto& pair = scoring->cityScores()[0];
    EXPECT_TRUE(pair.directConnection);
    EXPECT_EQ(pair.manhattanDistance, 3);
    // A direct pair counts one hub, not zero; the pair through a city in a later test counts two.
    EXPECT_EQ(pair.hubsAlongPath, 1);
    EXPECT_EQ(pair.networkDistance, 2);
    // Inefficiency max(0, 2 + 1 × 2 − 3) = 1; raw max(3 − 1 − 2, 1) = 1; Wood multiplier 1.
    EXPECT_EQ(pair.GetConnectionScore(*scoring->scoringData), 1);
    const auto& s = scoring->lastScore();
    EXPECT_EQ(s.tilesUsed, 3);
    EXPECT_EQ(s.connectedCities, 2);
    // 2 × (1 + 20 + 3 + (−1 × −1) + (1 × −1)) = 48.
    EXPECT_EQ(s.finalScore(), 48);
    // The sum holds no danglingBranchMultiplier term for the loose tile: one such −5 would give 2
    // × 19 = 38.
    EXPECT_EQ(scoring->GetNetworkScore(), 48);
    // Comparing the whole list also proves that the rebuild posted once and that reading the score
    // above added no second post.
    EXPECT_EQ(poster->posts, (std::vector<std::pair<int, int>>{{256, 48}}));
    EXPECT_NE(scoring->debugInfo().find("Mons <-> Bruges\n\tDirect?: true\n"), std::string::npos);
}

// The layout is that of the direct pair above, three columns apart with two tiles between, so the
// raw score stays 1 and the result is the multiplier. Mixed Iron and Alloy gives 1, not Iron's 2:
// the weakest tier does not decide here, as it does for leg costs.
TEST_F(NetworkScoreTest, TheDirectMultiplierFollowsThePathsSingleTier) {
    struct Case {
        TileValue first, second;
        int score;  // raw 1 times the multiplier
    };
    for (const Case& c :
         {Case{TileValue::Iron, TileValue::Alloy, 1}, Case{TileValue::Alloy, TileValue::Alloy, 3},
          Case{TileValue::Platinum, TileValue::Platinum, 4}}) {
        MakeMap(4, 1);
        City("A", {0, 0}, true);
        City("B", {3, 0});
        Tile({1, 0}, "WE", c.first);
        Tile({2, 0}, "WE", c.second);
        MakeScoring();
        registry->MakeConnections();
        ASSERT_EQ(scoring->cityScores().size(), 1u);
        EXPECT_EQ(scoring->cityScores()[0].GetConnectionScore(*scoring->scoringData), c.score);
        for (auto* l : registry->GetConnectedLocations())
            engine::DestroyImmediate(&l->gameObject());
        engine::DestroyImmediate(&map->gameObject());
        // MakeScoring creates a new system on each pass, so this pass's one is removed along with
        // its map.
        engine::DestroyImmediate(&scoring->gameObject());
    }
}

TEST_F(NetworkScoreTest, APairThroughAHubTakesMultiplierOneAndALoneCityScoresCitiesAndTiles) {
    MakeMap(7, 1);
    City("A", {0, 0}, true);
    City("B", {2, 0});
    City("C", {4, 0});
    Row({1, 0}, 1, TileValue::Platinum);
    Row({3, 0}, 1, TileValue::Platinum);
    MakeScoring();
    registry->MakeConnections();
    ASSERT_EQ(scoring->cityScores().size(), 3u);
    // Pairs come in the order A–B, A–C, B–C, so index 1 is the pair that runs through B.
    const auto& ac = scoring->cityScores()[1];
    EXPECT_FALSE(ac.directConnection);
    EXPECT_EQ(ac.hubsAlongPath, 2);
    EXPECT_EQ(ac.networkDistance, 2);
    // Both tiles are Platinum, which would give a direct pair 4; passing through a hub overrides
    // the tier.
    EXPECT_EQ(ac.GetConnectionScoreMultiplier(*scoring->scoringData), 1);

    // Alone: 2 × (cities 10 + tiles 2), every pair term zero.
    registry->LocationAt(1)->isLocationEnabled = false;
    // Without B, the tiles at columns 1 and 3 no longer link A to C, which leaves A with no
    // partner. Both tiles still count as used.
    registry->LocationAt(1)->RemoveFromBoard();
    registry->MakeConnections();
    EXPECT_TRUE(scoring->cityScores().empty());
    EXPECT_EQ(scoring->GetNetworkScore(), 24);
}

TEST_F(NetworkScoreTest, WhileEditingNothingIsPostedUntilTheCommit) {
    MakeMap(4, 1);
    City("A", {0, 0}, true);
    City("B", {2, 0});
    bool editing = true;
    MakeScoring();
    // The lambda reads the local variable by reference, so clearing it later ends editing for the
    // system without setting the callback again.
    scoring->isEditing = [&] { return editing; };
    // The tile fills the gap between A and B, a change to the network that must stay unposted
    // while editing is true.
    registry->HandleTrackPieceMovedOnMap(Tile({1, 0}, "WE"));
    EXPECT_TRUE(poster->posts.empty());
    editing = false;
    // The commit alone has to post, since no tile moves after editing ends.
    scoring->HandleOnCommitMapChanges();
    ASSERT_EQ(poster->posts.size(), 1u);
    EXPECT_EQ(poster->posts[0].second, scoring->GetNetworkScore());
}

TEST_F(NetworkScoreTest, BeforeAnyRebuildTheScoreIsComputedOnceAndNotPosted) {
    MakeMap(3, 1);
    City("A", {0, 0}, true);
    MakeScoring();
    // Even the starting city is not counted yet; with it the score would be 2 × 10 = 20.
    EXPECT_EQ(scoring->GetNetworkScore(), 0);  // nothing in the network yet
    EXPECT_TRUE(poster->posts.empty());
}

// Asked before the first path search (a screen reading the score as the map opens), the score counts the
// tiles standing on the map, not the empty list of a search not run yet; the rebuild agrees.
TEST_F(NetworkScoreTest, BeforeAnyRebuildTheTilesOnTheMapAreCounted) {
    MakeMap(6, 3);
    City("Mons", {0, 0}, true);
    City("Bruges", {3, 0});
    Row({1, 0}, 2);
    Tile({5, 2}, "NS");
    MakeScoring();
    const int before = scoring->GetNetworkScore();
    EXPECT_EQ(scoring->lastScore().tilesUsed, 3);
    // Three tiles at weight 1, doubled by totalMultiplier, give at least 6; what cities and pairs
    // add before a rebuild is left open.
    EXPECT_GE(before, 2 * 3) << "the tiles' part of the score";
    EXPECT_TRUE(poster->posts.empty());
    registry->MakeConnections();
    EXPECT_EQ(scoring->lastScore().tilesUsed, 3);
}

TEST(NetworkScoringDataTest, TheShippedWeightsLoad) {
    // This test has no fixture, so it makes its own engine before loading the resource.
    engine::Engine eng;
    const auto shipped = engine::Resources::Load<NetworkScoringData>("worldmap/NetworkScoringData");
    ASSERT_NE(shipped, nullptr);
    EXPECT_GT(shipped->totalMultiplier, 0);
    // Index 3 is Platinum and index 0 is Wood. Only the order is checked, so the weights can be
    // tuned as long as Platinum stays above Wood.
    EXPECT_GT(shipped->directConnectionMultipliers[3], shipped->directConnectionMultipliers[0]);
}

}  // namespace
}  // namespace network_test
