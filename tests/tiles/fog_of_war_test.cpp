// The fog of war: what a location sees over its terrain, reveal points, samples and the nearest visible
// cell, and that nothing outside the board is ever visible.
#include <algorithm>
#include <set>

#include "network_fixture.h"
#include "worldmap/fog/map_cloud_reveal_point.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/square_grid_data.h"

namespace network_test {
namespace {

using T = MapCell::TerrainType;

class FogTest : public NetworkTest {
  protected:
    WorldMapFogOfWar& Fog() { return map->gameObject().AddComponent<WorldMapFogOfWar>(); }
    MapTileLocation& Seer(MapCoord at, int strength) {
        MapTileLocation& l = City("Seer" + MapCoordUtils::ToString(at), at, true);
        l.locationData->visionRadius = strength;
        return l;
    }
    static std::set<std::pair<int, int>> Set(const std::vector<MapCoord>& cells) {
        std::set<std::pair<int, int>> out;
        for (MapCoord c : cells)
            out.insert({c.c, c.r});
        return out;
    }
};

TEST_F(FogTest, OnPlainAStrengthOfThreeSeesTheDiamondOfRadiusTwo) {
    MakeMap(9, 9);
    Seer({4, 4}, 3);
    WorldMapFogOfWar& fog = Fog();
    EXPECT_TRUE(fog.IsVisible({0, 0}));  // before the first rebuild everything is visible
    fog.UpdateFog();
    const auto cells = fog.VisibleCells();
    EXPECT_EQ(cells.size(), 13u);
    for (MapCoord c : cells)
        EXPECT_LE(MapCoordUtils::Distance(c, {4, 4}), 2) << MapCoordUtils::ToString(c);
    EXPECT_FALSE(map->IsVisible({4, 7}));
    EXPECT_TRUE(map->IsVisible({4, 6}));
    EXPECT_EQ(fog.GetCloudForCell({4, 7}), T::CLOUDS);
    EXPECT_EQ(fog.GetCloudForCell({4, 6}), T::NONE);
    EXPECT_EQ(fog.GetCloudForEditMapTile({4, 6}), T::PLAIN);
    EXPECT_EQ(Set(fog.EditorGetVisibleCellsInsideRadius({4, 4}, 3)), Set(cells));
}

TEST_F(FogTest, StrengthZeroSeesNothingAndADeepForestTakesTheRest) {
    MakeMap(9, 1);
    Seer({0, 0}, 0);
    WorldMapFogOfWar& fog = Fog();
    fog.UpdateFog();
    EXPECT_TRUE(fog.VisibleCells().empty());
    // Strength 5 on plain beside a deep forest (4): the forest is seen (5 − 1 = 4 left), the cell behind it
    // is not (4 − 4 = 0); westwards over plain four cells are seen.
    mapData->Set({5, 0}, T::DEEP_FOREST);
    EXPECT_EQ(Set(fog.EditorGetVisibleCellsInsideRadius({4, 0}, 5)),
              (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(FogTest, NothingOutsideTheBoardBecomesVisible) {
    // A seer in the corner of a 3 × 3 board with a long sight: the set holds the nine cells and no more
    // (no wrapped columns, no rows beyond the board).
    MakeMap(3, 3);
    Seer({0, 0}, 20);
    WorldMapFogOfWar& fog = Fog();
    fog.UpdateFog();
    EXPECT_EQ(fog.VisibleCells().size(), 9u);
    EXPECT_FALSE(fog.IsVisible({63, 0}));
    EXPECT_FALSE(fog.IsVisible({0, 3}));
    EXPECT_FALSE(map->IsVisible({-1, 0}));
}

TEST_F(FogTest, SamplesGiveTheCentreAndTheNearestVisibleCell) {
    MakeMap(20, 20);
    Seer({4, 6}, 4);
    WorldMapFogOfWar& fog = Fog();
    fog.UpdateFog();
    // Samples are the seen cells whose column and row are multiples of four: (4,4), (4,8).
    EXPECT_EQ(fog.samples(), (std::vector<MapCoord>{{4, 8}, {4, 4}}));
    EXPECT_EQ(fog.GetCenterOfMap(), (MapCoord{4, 6}));
    EXPECT_EQ(fog.GetNearestVisibleCell(SquareGridData::GetPosition({4, 6})), (MapCoord{4, 6}));
    // From the hidden (12, 8) towards its nearest sample (4, 8): the first visible cell on the way.
    const MapCoord nearest = fog.GetNearestVisibleCell(SquareGridData::GetPosition({12, 8}));
    EXPECT_TRUE(fog.IsVisible(nearest));
    EXPECT_EQ(nearest.r, 8);
}

TEST_F(FogTest, ARevealPointOpensOnceItsLocationsAreConnectedAndColumnsPast16AreListed) {
    MakeMap(40, 3);
    Seer({0, 0}, 1);
    MapTileLocation& far = City("Far", {30, 2});
    auto& point = engine::GameObject::Create("Reveal").AddComponent<MapCloudRevealPoint>();
    point.transform().localPosition = SquareGridData::GetPosition({20, 1});
    point.cellRadius = 2;
    point.connectLocationsToActivate = {far.locationData};
    registry->revealPoints.emplace_back(point);
    WorldMapFogOfWar& fog = Fog();
    fog.UpdateFog();
    EXPECT_FALSE(fog.IsVisible({20, 1}));
    far.locationData->SetConnectedToNetwork(true);
    fog.UpdateFog();
    EXPECT_TRUE(fog.IsVisible({20, 1}));
    const auto cells = fog.VisibleCells();
    EXPECT_NE(std::find(cells.begin(), cells.end(), MapCoord{21, 1}), cells.end());
    // Far is connected now and sees with its own radius (10 by default) too.
    EXPECT_TRUE(fog.IsVisible({30, 2}));
}

}  // namespace
}  // namespace network_test
