// The world map as a player first sees it, drawn by the real GL device offscreen: the whole map, a city
// close up with its label and stars, and a shipment's path highlighted over laid tiles. The pictures are
// kept under artefacts/worldmap/ for people to look at; the pixel checks read back where the map data
// puts water, forest and a city.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/object/world.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/hex_mesh_chunk_ref.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/tiles/map_tile_view.h"
#include "worldmap/drawing/world_map_path_highlighter.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace drawing_test {
namespace {

using sy::CompassDirection;
using sy::MapCoord;

class MapPictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << NoGlReason();
    }
    sy::WorldMapView& View() {
        engine::GameObject& go = engine::GameObject::Create("View");
        auto& view = go.AddComponent<sy::WorldMapView>();
        eng().RunFrames(2);
        return view;
    }
    /// The line of starting tiles from Mons west and north to Bruges.
    void LayStartingLine() {
        for (int c = 25; c <= 27; ++c)
            Tile({c, 32}, CompassDirection::EAST, CompassDirection::WEST);
        Tile({24, 32}, CompassDirection::EAST, CompassDirection::NORTH);
        for (int r = 33; r <= 35; ++r)
            Tile({24, r}, CompassDirection::NORTH, CompassDirection::SOUTH, sy::TileValue::Iron);
    }
    static void LookAt(const engine::Vector3& target, float distance, float pitch = 55.0f) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Quaternion q = engine::Euler(pitch, 0.0f, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    static bool Bluish(engine::Color32 c) { return c.b > c.r + 40 && c.b > c.g + 10; }
    static bool Greenish(engine::Color32 c) { return c.g > c.r + 15 && c.g > c.b + 15; }
};

TEST_F(MapPictureTest, TheWholeMapOnANewSave) {
    LayStartingLine();
    sy::WorldMapView& view = View();
    const engine::Image picture = Draw("whole_map");
    ASSERT_GT(picture.width, 0);
    // Most of the board lies under the clouds on a new save; Mons's surroundings are open.
    int cloud = 0, green = 0, blue = 0;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) {
            const engine::Color32 c = picture.GetPixel(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++cloud;
            if (Greenish(c)) ++green;
            if (Bluish(c)) ++blue;
        }
    EXPECT_GT(cloud, green) << "clouds cover the unexplored board";
    EXPECT_GT(green, 2000) << "the land around Mons";
    ASSERT_NE(view.terrain(), nullptr);
    EXPECT_LE(static_cast<int>(view.terrain()->cells.size()), 130) << "a few batches for 64 x 64 cells";
    ASSERT_NE(view.tiles(), nullptr);
    EXPECT_EQ(view.tiles()->tilesDrawn(), 7);
}

TEST_F(MapPictureTest, TheMergedDrawsShowTheSamePixelsAsOneDrawPerPiece) {
    LayStartingLine();
    sy::WorldMapView& view = View();
    ASSERT_NE(view.terrain(), nullptr);
    ASSERT_NE(view.clouds(), nullptr);
    sy::WorldMeshInstancingRenderer& terrain = *view.terrain();
    sy::HexMeshChunkRef& clouds = *view.clouds();
    const auto drawAs = [&](bool merged, const std::string& name) {
        terrain.mergeGroupCells = merged ? sy::WorldMeshInstancingRenderer::MERGE_GROUP_CELLS : 0;
        clouds.mergeGroupChunks = merged ? 4 : 0;
        clouds.MergeGroups();
        device_->SetInstanceRepeats(merged);
        return Draw(name);
    };
    const engine::Image before = drawAs(false, "whole_map_one_draw_per_piece");
    const int drawsBefore = Stats().drawCalls;
    const engine::Image after = drawAs(true, "whole_map_merged");
    ASSERT_GT(before.width, 0);
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);
    // The bench's map (without these tiles) takes at most 40; here the merged draws are a small share.
    EXPECT_GT(drawsBefore, 3 * Stats().drawCalls) << drawsBefore << " draws before, " << Stats().drawCalls;
    // Moved on the CPU instead of in the vertex program, a vertex may land a rounding step away: a pixel on
    // an edge or a seam between two pieces may then show what lies next to it. Such pixels are few and
    // stand alone; a piece drawn wrong or missing would differ over a patch of pixels.
    const auto differs = [&](int x, int y) {
        const engine::Color32 a = before.GetPixel(x, y), b = after.GetPixel(x, y);
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
    };
    int differing = 0, inPatches = 0;
    for (int y = 1; y + 1 < before.height; ++y)
        for (int x = 1; x + 1 < before.width; ++x) {
            if (!differs(x, y)) continue;
            ++differing;
            int around = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && differs(x + dx, y + dy)) ++around;
            if (around >= 2) ++inPatches;
        }
    const int pixels = before.width * before.height;
    EXPECT_LE(differing * 2000, pixels) << differing << " of " << pixels << " pixels differ";
    EXPECT_EQ(inPatches, 0) << "pixels that differ together with two or more of their neighbours";
}

TEST_F(MapPictureTest, WaterForestAndTheCityLabelAreWhereTheMapSaysTheyAre) {
    LayStartingLine();
    View();
    // Close enough to read cells: Mons, the lake to its east, the forest to its south-east.
    LookAt(map->GetCellPosition3D({30, 30}), 60.0f);
    const engine::Image picture = Draw("mons_area");
    ASSERT_GT(picture.width, 0);
    // Every visible, empty cell on screen shows its terrain's colour at its centre: water blue, plain and
    // forest green, the forest darker.
    const auto* fog = engine::FindObjectOfType<sy::WorldMapFogOfWar>();
    ASSERT_NE(fog, nullptr);
    struct Tally {
        int cells = 0, matching = 0;
        long green = 0;
    };
    Tally water, forest, plain;
    for (int c = 0; c < map->numCols(); ++c)
        for (int r = 0; r < map->numRows(); ++r) {
            const MapCoord at{c, r};
            const sy::MapCell* cell = map->GetCell(at);
            if (!fog->IsVisible(at) || !cell->IsEmpty()) continue;
            // Clear of the cloud banks in front of it (south, nearer the camera), which stand tall enough to
            // hide the cells just behind them.
            bool clear = true;
            for (MapCoord n : {MapCoord{c, r - 1}})
                if (!fog->IsVisible(n)) clear = false;
            if (!clear) continue;
            const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(map->GetCellPosition3D(at));
            if (s.x < 0 || s.y < 0 || s.x >= picture.width || s.y >= picture.height) continue;
            const engine::Color32 px = PixelAt(picture, map->GetCellPosition3D(at));
            const sy::MapCell::TerrainType t = map->GetCellTerrain(at);
            Tally* tally =
                t == sy::MapCell::TerrainType::WATER ? &water
                : t == sy::MapCell::TerrainType::DEEP_FOREST || t == sy::MapCell::TerrainType::FOREST
                    ? &forest
                : t == sy::MapCell::TerrainType::PLAIN ? &plain
                                                       : nullptr;
            if (!tally) continue;
            ++tally->cells;
            tally->green += px.g;
            if (tally == &water ? Bluish(px) : Greenish(px)) ++tally->matching;
        }
    ASSERT_GE(water.cells, 3);
    ASSERT_GE(forest.cells, 3);
    ASSERT_GT(plain.cells, 20);
    EXPECT_GE(water.matching * 10, water.cells * 9)
        << water.matching << " of " << water.cells << " water cells";
    EXPECT_GE(forest.matching * 10, forest.cells * 7)
        << forest.matching << " of " << forest.cells << " forest cells";
    EXPECT_GE(plain.matching * 10, plain.cells * 9)
        << plain.matching << " of " << plain.cells << " plain cells";
    EXPECT_LT(forest.green / forest.cells, plain.green / plain.cells)
        << "the forest is darker than the plain";
    // Mons's label plate stands above the town, in the city's colour darkened, with white letters.
    const auto* mons = engine::World::Current()->Find("Mons");
    ASSERT_NE(mons, nullptr);
    const auto* base = mons->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->labelText(), "Mons");
    const engine::Vector3 label =
        map->GetCellPosition3D({28, 32}) + engine::Vector3(0.0f, sy::MapLocationBase::LABEL_HEIGHT, 0.0f);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(label);
    int white = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -30; dx <= 30; ++dx) {
            const engine::Color32 c =
                picture.GetPixel(std::clamp(static_cast<int>(s.x) + dx, 0, picture.width - 1),
                                 std::clamp(static_cast<int>(s.y) + dy, 0, picture.height - 1));
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
        }
    EXPECT_GT(white, 20) << "the letters of Mons's label";
}

TEST_F(MapPictureTest, ACityCloseUpWithItsLabelAndStars) {
    View();
    LookAt(map->GetCellPosition3D({28, 32}) + engine::Vector3(0.0f, 2.0f, 0.0f), 22.0f, 50.0f);
    const engine::Image picture = Draw("city_close_up");
    ASSERT_GT(picture.width, 0);
    const auto* base = engine::World::Current()->Find("Mons")->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->starCount(), 0);
}

TEST_F(MapPictureTest, AShipmentsPathIsHighlightedOverItsTiles) {
    LayStartingLine();
    View();
    const auto* mons = engine::World::Current()->Find("Mons");
    ASSERT_NE(mons, nullptr);
    const auto home = mons->GetComponent<sy::MapTileLocation>()->locationData;
    sy::WorldMapPathHighlighter highlighter(engine::Vector3(0.0f, 0.02f, 0.0f));
    const std::vector<MapCoord> path = {{28, 32}, {27, 32}, {26, 32}, {25, 32}, {24, 32},
                                        {24, 33}, {24, 34}, {24, 35}, {24, 36}};
    highlighter.HighlightPath(path, home);
    for (int i = 0; i < 10; ++i)
        highlighter.UpdateCreation();
    EXPECT_EQ(highlighter.CountPieces(), 7);
    LookAt(map->GetCellPosition3D({26, 34}), 30.0f);
    const engine::Image picture = Draw("path_highlight");
    ASSERT_GT(picture.width, 0);
    // The ribbon shows Mons's colour over the straight tiles.
    const engine::Color colour = sy::LocationColours::Of("Mons");
    const engine::Color32 c =
        PixelAt(picture, map->GetCellPosition3D({26, 32}) + engine::Vector3(0.0f, 0.2f, 0.0f));
    EXPECT_NEAR(c.r, colour.r * 255.0f, 40.0f);
    EXPECT_NEAR(c.g, colour.g * 255.0f, 40.0f);
    EXPECT_NEAR(c.b, colour.b * 255.0f, 40.0f);
}

}  // namespace
}  // namespace drawing_test
