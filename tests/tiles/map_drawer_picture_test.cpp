// The map screen as a player sees it, drawn by the OpenGL device on the SDL "offscreen" driver: the tile
// drawer along the bottom with its stacks, and one tile carried from it over the map with its cell
// highlighted. The picture is kept as artefacts/tiles/map_drawer_drag.png. Skipped, with the reason,
// where no OpenGL 3.3 context exists.
#include <cstdlib>
#include <filesystem>

#include "engine/app/screen.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"

#include "network_fixture.h"
#include "support/offscreen_gl.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_bank.h"
#include "worldmap/highlights/hex_cell_highlights.h"

namespace network_test {
namespace {

constexpr int PICTURE_W = 800;
constexpr int H = 600;

class MapDrawerPictureTest : public testing_support::OffscreenGlTest<NetworkTest, PICTURE_W, H> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetSize(PICTURE_W, H);
        TileDropArea::ClearDraggingTable();
    }
    void TearDown() override {
        TileDropArea::ClearDraggingTable();
        OffscreenGlTest::TearDown();
    }
    TrackTilePiece& NewTile(const std::string& connections, TileValue value, int order) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = Connections(connections);
        def->orderInBank = order;
        return TrackTileBank::CreateTile(def, value);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng().Frame(1.0 / 60.0);
            engine::ui::Canvas::ForceUpdateCanvases();
        }
    }
    engine::Image Render(engine::Camera& cam) {
        cam.targetTexture = std::make_shared<engine::RenderTexture>(PICTURE_W, H);
        engine::SceneRenderer renderer(*device_);
        renderer.RenderFrame();
        engine::Image out;
        EXPECT_TRUE(device_->ReadTexture(*cam.targetTexture, out));
        const auto dir = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "tiles";
        std::filesystem::create_directories(dir);
        engine::WritePng(out, (dir / "map_drawer_drag.png").string());
        cam.targetTexture.reset();
        return out;
    }
};

TEST_F(MapDrawerPictureTest, TheDrawerWithOneTileCarriedOverTheMap) {
    MakeMap(14, 12);
    map->terrainBuildability.fill(true);
    City("Mons", {4, 6}, true);
    City("Bruges", {9, 6});
    engine::GameObject& screenObject = engine::GameObject::Create("MapScreen");
    auto& screen = screenObject.AddComponent<TileDrawerScreen>();
    screen.FocusOn({7, 6});
    // The map's laid tiles: Mons and three straights towards Bruges.
    for (int c = 5; c <= 7; ++c)
        NewTile("WE", TileValue::Wood, 1).PlaceOnMapAtCellCoord({c, 6});
    TrackTileDrawer& drawer = *screen.drawer();
    drawer.AddTiles(NewTile("WE", TileValue::Wood, 1), 4);
    drawer.AddTiles(NewTile("NS", TileValue::Wood, 2), 2);
    drawer.AddTiles(NewTile("NE", TileValue::Wood, 3), 1);
    drawer.AddTiles(NewTile("WE,NS", TileValue::Iron, 4), 3);
    drawer.AddTiles(NewTile("SE,SW", TileValue::Alloy, 5), 1);
    drawer.AddTiles(NewTile("WE", TileValue::Platinum, 6), 2);
    Frames(3);
    ASSERT_TRUE(Edit().isInEditingMode());
    engine::Camera& cam = *screen.camera();

    // Lift the first stack's tile and carry it over the map to the cell beside the laid row.
    TrackTilePiece& carried = *drawer.filledSlots()[0]->FirstTile();
    DragAndDropTile& drag = *carried.GetComponent<DragAndDropTile>();
    const glm::vec3 s = cam.WorldToScreenPoint(carried.transform().position());
    const glm::vec2 press{s.x, s.y};
    const auto pointer = [&](glm::vec2 at) {
        engine::ui::PointerEventData e;
        e.position = at;
        e.pressPosition = press;
        return e;
    };
    auto down = pointer(press);
    drag.OnPointerDown(down);
    auto up = pointer(press + glm::vec2(0.0f, 60.0f));
    drag.OnBeginDrag(up);
    drag.OnDrag(up);
    ASSERT_TRUE(drag.dragging());
    drawer.OnPointerExit(up);
    const glm::vec3 target = cam.WorldToScreenPoint(WorldMap::GetCellPosition({8, 6}));
    auto over = pointer({target.x, target.y});
    drag.OnDrag(over);
    Frames(30);  // the glide onto the map is over
    EXPECT_EQ(drag.fallState(), DragAndDropTile::FallState::OnMap);
    ASSERT_TRUE(HexCellHighlights::instance()->DoesHighlightExist(carried.gameObject()));

    const engine::Image picture = Render(cam);
    // The strip is dark along the bottom; the map's background above it is green.
    const engine::Color32 strip = picture.GetPixel(20, 20);
    EXPECT_LT(strip.r + strip.g + strip.b, 3 * 80);
    const engine::Color32 ground = picture.GetPixel(20, H - 20);
    EXPECT_GT(ground.r + ground.g + ground.b, 3 * 70);
    const auto at = [&](MapCoord c) {
        const glm::vec3 p = cam.WorldToScreenPoint(WorldMap::GetCellPosition(c));
        return picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // North of the carried tile the patch is green (buildable); on Bruges to the east it is red.
    const engine::Color32 north = at({8, 7});
    EXPECT_GT(north.g, north.r + 40);
    const engine::Color32 bruges = at({9, 6});
    EXPECT_GT(bruges.r, bruges.g + 40);
    // The light outline frames the cell under the carried tile, just inside its east edge (off the rail).
    int brightest = 0;
    for (float dx = 1.2f; dx <= 1.6f; dx += 0.01f) {
        const glm::vec3 p =
            cam.WorldToScreenPoint(WorldMap::GetCellPosition({8, 6}) + glm::vec3(dx, 0.0f, 0.8f));
        const engine::Color32 c = picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        brightest = std::max(brightest, c.r + c.g + c.b);
    }
    EXPECT_GT(brightest, 3 * 200);
    drag.OnEndDrag(over);
}

}  // namespace
}  // namespace network_test
