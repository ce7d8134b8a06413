// The map's panels as a player sees them, drawn by the OpenGL device on the SDL "offscreen" driver from the
// shipped World scene: the browse-mode panel counting the tiles while the map is browsed, the edit mode
// with its drawer and the popup of a Wood tile refused by a forest, and the received-tiles window over the
// map. The pictures are kept as artefacts/mapscreens/browse_mode_panel.png, edit_mode_popup.png and
// tiles_received.png. Skipped, with the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "edit_mode_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/text/text.h"
#include "support/offscreen_gl.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_browse_mode_screen.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/player_tile_bank.h"
#include "tiles/popups/tile_build_popups_screen.h"
#include "tiles/received/received_tiles_screen.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

using MapPanelsPictureTest = testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                                                 EditModeSceneTest::HEIGHT>;

/// The map camera looking down on Mons from the north side.
void LookAtMons(const sy::MapTileLocation& mons) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(mons.transform().position() + q * engine::Vector3(0.0f, 0.0f, -45.0f));
}

TEST_F(MapPanelsPictureTest, TheBrowseModePanelCountsTheTiles) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    LookAtMons(*mons);
    Step(8);
    auto* screen = engine::FindObjectOfType<sy::MapBrowseModeScreen>();
    ASSERT_NE(screen, nullptr);
    sy::MapBrowseModePanel* panel = screen->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tileCountLabel.label->text(), "8 tiles");
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "browse_mode_panel"));
    ASSERT_GT(out.width, 0);
    // The panel's dark plate in the top left corner (picture rows count from the bottom).
    const engine::Color32 plate = out.GetPixel(40, HEIGHT - 30);
    EXPECT_LT(plate.r, 90) << int(plate.r) << "," << int(plate.g) << "," << int(plate.b);

    // Editing takes the focus: the panel fades and lets input through.
    Tap(CentreOf(*engine::FindObjectOfType<sy::MapEditModeButtons>()->openButton()));
    Step(8);
    const auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_LT(group->alpha, 0.05f);
}

TEST_F(MapPanelsPictureTest, AWoodTileRefusedByAForestShowsItsPopupOverTheCell) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    LookAtMons(*mons);
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(6);
    engine::ui::Canvas::ForceUpdateCanvases();
    // The nearest forest cell to Mons that is in view.
    sy::MapCoord forest = sy::MapCoord::Invalid();
    for (int d = 1; d <= 6 && !forest.IsValid(); ++d)
        for (int dc = -d; dc <= d && !forest.IsValid(); ++dc)
            for (int dr = -d; dr <= d && !forest.IsValid(); ++dr) {
                const sy::MapCoord at{mons->coordinate().c + dc, mons->coordinate().r + dr};
                const sy::MapCell* cell = sy::WorldMap::instance()->GetCell(at);
                if (cell && cell->IsEmpty() && cell->terrainType == sy::MapCell::TerrainType::FOREST)
                    forest = at;
            }
    ASSERT_TRUE(forest.IsValid());
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_FALSE(drawer->filledSlots().empty());
    Drag(Screen(drawer->filledSlots().front()->transform().position()), Screen(forest));
    Step(2);

    auto* popups = engine::FindObjectOfType<sy::TileBuildPopupsScreen>();
    ASSERT_NE(popups, nullptr);
    ASSERT_TRUE(popups->popups()->showing());
    EXPECT_EQ(popups->popups()->warning(), sy::ShowTileBuildPopups::Warning::TileValue);
    EXPECT_EQ(popups->popups()->terrainText->text(), "Forest");
    EXPECT_TRUE(popups->popups()->tileDisplays[1]->activeSelf()) << "the Iron tile it needs";
    EXPECT_EQ(sy::WorldMap::instance()->GetCell(forest)->GetCellObject<sy::TrackTilePiece>(), nullptr);
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "edit_mode_popup"));
    ASSERT_GT(out.width, 0);
    // The popup's light plate stands above the forest cell.
    const engine::Vector2 at =
        engine::ui::RectTransform::Of(popups->plate()->gameObject()).anchoredPosition();
    const engine::Color32 plate = out.GetPixel(static_cast<int>(at.x) - 120, static_cast<int>(at.y));
    EXPECT_GT(plate.r, 200) << int(plate.r) << "," << int(plate.g) << "," << int(plate.b);
}

TEST_F(MapPanelsPictureTest, TheReceivedTilesWindowShowsTheTilesOverTheMap) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    LookAtMons(*mons);
    Step(4);
    const auto catalogue = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
    ASSERT_NE(catalogue, nullptr);
    sy::PlayerTileBank::GiveNewTilesToPlayer({{catalogue->FindByName("straight_ns"), sy::TileValue::Iron},
                                              {catalogue->FindByName("curve_ne"), sy::TileValue::Alloy},
                                              {catalogue->FindByName("straight_ew"), sy::TileValue::Wood}});
    auto* received = engine::FindObjectOfType<sy::ReceivedTilesScreen>();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(StepUntil([&] { return received->window()->IsShowing(); }, 2.0f));
    Step(8);  // the cloud has grown in
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "tiles_received"));
    ASSERT_GT(out.width, 0);
    // The banner across the top.
    const engine::Color32 banner = out.GetPixel(WIDTH / 2, HEIGHT - 30);
    EXPECT_LT(banner.r, 90) << int(banner.r) << "," << int(banner.g) << "," << int(banner.b);
}

}  // namespace
}  // namespace mapscreens_test
