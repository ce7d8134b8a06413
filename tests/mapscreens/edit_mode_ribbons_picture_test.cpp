// The edit mode after Bruges joined, drawn by the real GL device offscreen: two routes' ribbons over the
// same track from Mons to Bruges lie in layers (the first laid on top, the other's colour where only it
// runs), and a tile dropped where the terrain refuses it leaves a flashing red frame on that cell. Kept as
// artefacts/mapscreens/edit_mode_ribbons.png.
#include <gtest/gtest.h>

#include "edit_mode_fixture.h"
#include "engine/render/assets/image.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "support/offscreen_gl.h"
#include "tiles/popups/tile_build_failed_popup.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/tiles/track_tile_spline.h"
#include "worldmap/drawing/world_map_path_highlighter.h"

namespace mapscreens_test {
namespace {

using EditModeRibbonsPicture =
    testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                        EditModeSceneTest::HEIGHT>;

/// A cell beside the track the terrain refuses a Wood tile on, in sight and empty; Invalid when none.
sy::MapCoord RefusingCellNear(sy::MapCoord around) {
    sy::WorldMap& map = *sy::WorldMap::instance();
    for (int radius = 1; radius <= 4; ++radius)
        for (sy::MapCell* cell : map.GetCellsAroundCoordinate(around, radius))
            if (cell->IsEmpty() && map.IsVisible(cell->coord) &&
                !map.CanBuildTileOnTerrainType(*cell, sy::TileValue::Wood))
                return cell->coord;
    return sy::MapCoord::Invalid();
}

TEST_F(EditModeRibbonsPicture, LayeredRibbonsAndTheFailedBuildMarker) {
    OpenWorld();
    ConnectBrugesByMouse();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 8 * 60 && (manager->WantsToShowLevelUp() || manager->isLevelingUp()); ++i)
        Step();
    ASSERT_TRUE(Edit().isInEditingMode()) << "the edit mode stayed open";
    // Looking down on the corner between the two cities again (the level-up moved the camera).
    engine::Camera* camera = engine::Camera::main();
    const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
    const engine::Vector3 middle =
        (City("Mons")->transform().position() + City("Bruges")->transform().position()) * 0.5f;
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(middle + q * engine::Vector3(0.0f, 0.0f, -50.0f));
    Step(2);

    // Two routes over the line from Mons to Bruges: Bruges's laid first lies on top.
    const std::vector<sy::MapCoord> line = {{28, 32}, {27, 32}, {26, 32}, {25, 32}, {24, 32},
                                            {24, 33}, {24, 34}, {24, 35}, {24, 36}};
    sy::WorldMapPathHighlighter brugesRoute, monsRoute;
    brugesRoute.HighlightPath(std::vector<sy::MapCoord>(line.rbegin(), line.rend()),
                              City("Bruges")->locationData);
    for (int i = 0; i < 10; ++i)
        brugesRoute.UpdateCreation();
    monsRoute.HighlightPath(line, City("Mons")->locationData);
    for (int i = 0; i < 10; ++i)
        monsRoute.UpdateCreation();
    const auto onCorner =
        sy::TrackTileSpline::OnPiece({24, 32}, sy::CompassDirection::EAST, sy::CompassDirection::NORTH);
    ASSERT_EQ(onCorner.size(), 2u) << "both routes lie on the corner";
    EXPECT_EQ(onCorner[0]->uvBias(), 0);
    EXPECT_EQ(onCorner[1]->uvBias(), 1);
    EXPECT_GT(onCorner[0]->transform().position().y, onCorner[1]->transform().position().y)
        << "the first laid lies on top";

    // A tile dropped by mouse where the terrain refuses it.
    const sy::MapCoord refusing = RefusingCellNear({24, 34});
    ASSERT_TRUE(refusing.IsValid()) << "no refusing cell near the line";
    sy::TrackTileDrawerSlot* stack = StackOf("EW");
    if (!stack) stack = engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots().front();
    ASSERT_NE(stack, nullptr);
    Drag(Screen(stack->transform().position()), Screen(refusing));
    const auto markers = engine::FindObjectsOfType<sy::TileBuildFailedPopup>();
    ASSERT_FALSE(markers.empty()) << "the refused drop marks its cell";
    EXPECT_TRUE(markers[0]->flashing());

    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "edit_mode_ribbons"));
    ASSERT_GT(out.width, 0);
    // Bruges's colour over the shared straight west of Mons, where it lies on top.
    const engine::Vector3 at = sy::WorldMap::instance()->GetCellPosition3D({26, 32});
    const engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint(at + engine::Vector3(0.0f, 0.3f, 0.0f));
    const engine::Color32 c = out.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    const engine::Color bruges = sy::LocationColours::Of("Bruges");
    std::printf("ribbon pixel %d,%d,%d bruges %.0f,%.0f,%.0f\n", c.r, c.g, c.b, bruges.r * 255,
                bruges.g * 255, bruges.b * 255);
}

}  // namespace
}  // namespace mapscreens_test
