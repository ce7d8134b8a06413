// The map's edit mode as a player sees it, drawn by the OpenGL device on the SDL "offscreen" driver: the
// shipped World scene, "Edit tracks" pressed, the camera close to Mons and a tile just laid beside it, with
// the drawer along the bottom and Cancel and OK in the top right corner. The picture is kept as
// artefacts/mapscreens/edit_mode.png. Skipped, with the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "edit_mode_fixture.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "support/offscreen_gl.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

using EditModePictureTest = testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                                                EditModeSceneTest::HEIGHT>;

TEST_F(EditModePictureTest, ATileLaidBesideMonsWithTheDrawerAndTheButtons) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    engine::Camera* camera = engine::Camera::main();
    const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(mons->transform().position() + q * engine::Vector3(0.0f, 0.0f, -45.0f));
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(6);
    engine::ui::Canvas::ForceUpdateCanvases();
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_FALSE(drawer->filledSlots().empty());
    const sy::MapCoord target{mons->coordinate().c, mons->coordinate().r - 1};
    ASSERT_TRUE(sy::WorldMap::instance()->GetCell(target)->IsEmpty());
    Drag(Screen(drawer->filledSlots().front()->transform().position()), Screen(target));
    Step(10);

    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "edit_mode"));
    ASSERT_GT(out.width, 0);
    // Cancel's red face in the top right corner (picture rows count from the bottom).
    const engine::Color32 cancel = out.GetPixel(WIDTH - 40, HEIGHT - 30);
    EXPECT_GT(cancel.r, cancel.b + 40) << int(cancel.r) << "," << int(cancel.g) << "," << int(cancel.b);
    // The laid tile beside Mons: it stays on its cell.
    EXPECT_NE(sy::WorldMap::instance()->GetCell(target)->GetCellObject<sy::TrackTilePiece>(), nullptr);
}

}  // namespace
}  // namespace mapscreens_test
