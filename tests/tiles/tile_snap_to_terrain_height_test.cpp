// A tile's look on raised terrain: lifted in proportion to the height above the reference terrain, flat
// while the layout is edited, gliding back up when editing ends, and at its origin while off the map.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "network_fixture.h"
#include "tiles/drawer/drawer_tile_look.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/tile_snap_to_terrain_height.h"
#include "worldmap/terrain_mesh_data.h"

namespace network_test {
namespace {

using T = MapCell::TerrainType;

class TileSnapToTerrainHeightTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        auto heights = std::make_shared<TerrainMeshData>();
        heights->height = {{T::PLAIN, 0.0f},
                           {T::DEEP_FOREST, 0.6f},
                           {T::WATER, -0.4f},
                           {T::MOUNTAIN, 1.5f},
                           {T::HIGH_MOUNTAIN, 2.5f}};
        engine::Resources::Add("test/terrain_heights", heights);
        // One row: plain, deep forest, water, mountain, high mountain.
        auto data = std::make_shared<WorldMapData>();
        data->numCols = 5;
        data->numRows = 1;
        data->meshData = "test/terrain_heights";
        data->terrainGrid = GridStorage<MapCell::TerrainType>(5, 1);
        const T row[] = {T::PLAIN, T::DEEP_FOREST, T::WATER, T::MOUNTAIN, T::HIGH_MOUNTAIN};
        for (int c = 0; c < 5; ++c)
            data->terrainGrid.Set(c, 0, row[c]);
        map = &engine::GameObject::Create("WorldMap").AddComponent<WorldMap>();
        ASSERT_TRUE(map->Build(data));
        mapData = data;
        tile = &MakeTile("NS");
        DrawerTileLook::Apply(*tile);
        look = tile->gameObject().GetComponentInChildren<TileSnapToTerrainHeight>(true);
        ASSERT_NE(look, nullptr);
    }
    float LookHeight() const { return look->transform().localPosition.y; }
    void SetEditing(bool editing) {
        Edit().SetEditingFlag(editing);
        if (editing)
            Edit().OnEnterEditLayoutMode.Invoke();
        else
            Edit().OnExitEditLayoutMode.Invoke();
    }

    TrackTilePiece* tile = nullptr;
    TileSnapToTerrainHeight* look = nullptr;
};

TEST_F(TileSnapToTerrainHeightTest, OnlyTerrainAboveTheReferenceLiftsTheLook) {
    struct Case {
        int column;
        float lift;  // 0.2 per unit of height above deep forest (0.6)
    };
    eng().RunFrames(1);
    for (const Case c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{2, 0.0f}, Case{3, 0.18f}, Case{4, 0.38f}}) {
        SCOPED_TRACE(c.column);
        tile->SetNewCoordinate({c.column, 0});
        look->Reset();
        EXPECT_NEAR(LookHeight(), c.lift, 1e-5f);
    }
}

TEST_F(TileSnapToTerrainHeightTest, TheLookLiesFlatWhileEditingAndGlidesUpAfter) {
    eng().RunFrames(1);
    EXPECT_FLOAT_EQ(LookHeight(), 0.0f);  // off the map
    SetEditing(true);
    tile->SetNewCoordinate({4, 0});  // dropped on the high mountain
    eng().RunFrames(2);
    EXPECT_FLOAT_EQ(LookHeight(), 0.0f) << "a move only notes the height";

    SetEditing(false);
    eng().RunFrames(6);  // a tenth of a second into the glide
    EXPECT_GT(LookHeight(), 0.0f);
    EXPECT_LT(LookHeight(), 0.38f);
    EXPECT_TRUE(look->IsMoving());
    eng().RunFrames(20);
    EXPECT_FALSE(look->IsMoving());
    EXPECT_NEAR(LookHeight(), 0.38f, 1e-5f);

    SetEditing(true);
    eng().RunFrames(20);
    EXPECT_FLOAT_EQ(LookHeight(), 0.0f);
}

TEST_F(TileSnapToTerrainHeightTest, ATileAlreadyOnRaisedGroundStartsLifted) {
    tile->SetNewCoordinate({3, 0});
    eng().RunFrames(1);
    EXPECT_NEAR(LookHeight(), 0.18f, 1e-5f);
    // A hidden look takes the edit mode's place at once.
    look->gameObject().SetActive(false);
    SetEditing(true);
    EXPECT_FLOAT_EQ(LookHeight(), 0.0f);
}

}  // namespace
}  // namespace network_test
