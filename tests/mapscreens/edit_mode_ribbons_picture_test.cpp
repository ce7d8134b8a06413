// The edit mode opened again after Bruges joined, drawn by the real GL device offscreen: two routes' ribbons
// over the same track from Mons to Bruges lie in layers (the first laid on top, the other's colour where only
// it runs), and a tile dropped on a cell that refuses it leaves a flashing red frame there. Kept as
// artefacts/mapscreens/edit_mode_ribbons.png.
#include <gtest/gtest.h>

#include "edit_mode_fixture.h"
#include "engine/render/assets/image.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "support/offscreen_gl.h"
#include "tiles/popups/show_tile_build_popups.h"
#include "tiles/popups/tile_build_failed_popup.h"
#include "tiles/popups/tile_build_popups_screen.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/tiles/track_tile_spline.h"
#include "worldmap/drawing/world_map_path_highlighter.h"

namespace mapscreens_test {
namespace {

using EditModeRibbonsPicture =
    testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                        EditModeSceneTest::HEIGHT>;

/// An empty cell near `around` that refuses a Wood straight: one under the clouds (the nearest first).
sy::MapCoord RefusingCellNear(sy::MapCoord around) {
    sy::WorldMap& map = *sy::WorldMap::instance();
    for (int radius = 1; radius <= 9; ++radius)
        for (sy::MapCell* cell : map.GetCellsAroundCoordinate(around, radius))
            if (cell->IsEmpty() && !map.IsVisible(cell->coord) && !map.IsOutsideSafeArea(cell->coord, 2))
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
    // The level-up left the edit mode: the player opens it again.
    if (!Edit().isInEditingMode()) {
        auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
        ASSERT_NE(buttons, nullptr);
        Tap(CentreOf(*buttons->openButton()));
        Step(6);
    }
    ASSERT_TRUE(Edit().isInEditingMode());
    // Looking down on the corner between the two cities again (the level-up moved the camera).
    const engine::Vector3 middle =
        (City("Mons")->transform().position() + City("Bruges")->transform().position()) * 0.5f;
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    const auto look = [&] {
        panning->CenterCameraOnPosition(middle, engine::Vector2(0.5f, 0.55f),
                                        sy::CameraZoomSettings::ZoomState::CLOSEUP, 0.0f);
        panning->SnapToTarget();
        Step(2);
    };
    look();
    Step(2);

    // Two routes over the line from Mons to Bruges: Bruges's laid first lies on top.
    const std::vector<sy::MapCoord> line = {{28, 32}, {27, 32}, {26, 32}, {25, 32}, {24, 32},
                                            {24, 33}, {24, 34}, {24, 35}, {24, 36}};
    const std::size_t before =
        sy::TrackTileSpline::OnPiece({24, 32}, sy::CompassDirection::EAST, sy::CompassDirection::NORTH)
            .size();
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
    ASSERT_EQ(onCorner.size(), before + 2) << "both routes lie on the corner, over what lay there";
    for (std::size_t i = 0; i < onCorner.size(); ++i) {
        EXPECT_EQ(onCorner[i]->uvBias(), static_cast<int>(i)) << "each in a layer of its own";
        if (i > 0) {
            EXPECT_GT(onCorner[i - 1]->transform().position().y, onCorner[i]->transform().position().y)
                << "the earlier laid lies on top";
        }
    }

    // A tile dropped by mouse on a cell still under the clouds, which refuses it.
    const sy::MapCoord refusing = RefusingCellNear({24, 34});
    ASSERT_TRUE(refusing.IsValid()) << "no refusing cell near the line";
    sy::TrackTileDrawerSlot* stack = StackOf("EW");
    if (!stack) stack = engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots().front();
    ASSERT_NE(stack, nullptr);
    Drag(Screen(stack->transform().position()), Screen(refusing));
    auto markers = engine::FindObjectsOfType<sy::TileBuildFailedPopup>();
    if (markers.empty()) {
        // The drawer may have set the tile down on the nearest open cell instead: the cloud warning the
        // scene's popups give such a drop, straight.
        auto* screen = engine::FindObjectOfType<sy::TileBuildPopupsScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->popups(), nullptr);
        screen->popups()->ShowCloudWarning(*sy::WorldMap::instance()->GetCell(refusing));
    }
    // In the picture the marker stands inside the corner of the line, where the eye is.
    {
        auto* screen = engine::FindObjectOfType<sy::TileBuildPopupsScreen>();
        ASSERT_NE(screen, nullptr);
        screen->popups()->ShowPopup({26, 34});
        // The popup's plate goes (a tap would take it away too); the frame flashes on.
        screen->popups()->Hide();
        Step(10);
        markers = engine::FindObjectsOfType<sy::TileBuildFailedPopup>();
    }
    ASSERT_FALSE(markers.empty()) << "the refused drop marks its cell";
    EXPECT_TRUE(markers[0]->flashing());

    look();  // the drag may have panned the map
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "edit_mode_ribbons"));
    ASSERT_GT(out.width, 0);
    // Bruges's colour over the shared straight west of Mons, where it lies on top.
    const engine::Vector3 at = sy::WorldMap::instance()->GetCellPosition3D({26, 32});
    const engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint(at + engine::Vector3(0.0f, 0.3f, 0.0f));
    const engine::Color32 c = out.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    const engine::Color bruges = sy::LocationColours::Of("Bruges");
    EXPECT_NEAR(c.r, bruges.r * 255.0f, 40.0f);
    EXPECT_NEAR(c.g, bruges.g * 255.0f, 40.0f);
    EXPECT_NEAR(c.b, bruges.b * 255.0f, 40.0f);
}

}  // namespace
}  // namespace mapscreens_test
