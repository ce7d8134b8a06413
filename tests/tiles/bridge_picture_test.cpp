// Bridges over a channel near Mons as a player sees them in edit mode, drawn by the real GL device
// offscreen: a built two-cell bridge (solid planks, railings, piers and abutments, its tiles on the deck)
// and, two rows north, a ghost bridge waiting to be built (see-through) with its "Build bridge" bubble. Kept
// as artefacts/tiles/bridges_over_water.png; the bubble pressed, the commit window over the same view is
// artefacts/tiles/bridge_commit_window.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/bridges/tile_bridge_controls.h"
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"
#include "tiles/bridges/visual_tile_bridge.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_definition.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/fog/map_cloud_reveal_point.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/network/world_map_locations.h"

namespace drawing_test {
namespace {

using sy::MapCoord;
using sy::TileValue;

class BridgePictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
    }
    sy::TrackTilePiece& Lay(MapCoord at, TileValue value) {
        auto def = std::make_shared<sy::TrackTileDefinition>();
        def->connections = {{sy::CompassDirection::EAST, sy::CompassDirection::WEST}};
        sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(def, value);
        tile.PlaceOnMapAtCellCoord(at);
        return tile;
    }
    /// A row of tiles from `from` to `to` (inclusive) on row `r`, Alloy on the water.
    void Track(int r, int from, int to) {
        for (int c = from; c <= to; ++c) {
            const bool water = map->GetCellTerrain({c, r}) == sy::MapCell::TerrainType::WATER;
            Lay({c, r}, water ? TileValue::Alloy : TileValue::Wood);
        }
    }
};

TEST_F(BridgePictureTest, ABuiltBridgeAndAGhostBridgeOverTheChannelInEditMode) {
    map->terrainBuildability.fill(true);  // as the World scene has it
    engine::GameObject& viewObject = engine::GameObject::Create("View");
    viewObject.AddComponent<sy::WorldMapView>();
    eng().RunFrames(2);
    auto& controller =
        engine::GameObject::Create("TileBridgeController").AddComponent<sy::TileBridgeController>();
    auto style = engine::Resources::Load<sy::TrackTileBridgeStyleMeshData>("worldmap/bridges/TimberBridge");
    ASSERT_NE(style, nullptr);
    controller.styles = {style};
    engine::GameObject::Create("BridgeBubbles").AddComponent<sy::BridgeBuildBubbleController>();
    auto& window = engine::GameObject::Create("CommitWindow").AddComponent<sy::MapCommitBridgeWindow>();
    auto& controls = window.gameObject().AddComponent<sy::TileBridgeControls>();
    sy::MapContext::On(map->gameObject()).editSession.EnterEditLayoutMode();
    // A reveal point clears the fog over the lake east of Mons, as one does once its cities are reached.
    engine::GameObject& reveal = engine::GameObject::Create("RevealLake");
    auto& point = reveal.AddComponent<sy::MapCloudRevealPoint>();
    point.cellRadius = 16;
    reveal.transform().SetPosition(sy::WorldMap::GetCellPosition({37, 34}));
    sy::WorldMapLocations::instance()->revealPoints.emplace_back(point);
    engine::FindObjectOfType<sy::WorldMapFogOfWar>()->UpdateFog();
    eng().RunFrames(1);
    // Two rows where a visible channel of water lies between plain land: the built bridge crosses the
    // first, the ghost the next one found at least two rows away.
    struct Span {
        MapCoord west;  // the west bank's cell
        int width;      // water cells
    };
    std::vector<Span> spans;
    const auto is = [&](MapCoord c, sy::MapCell::TerrainType t) {
        return map->IsVisible(c) && map->GetCellTerrain(c) == t;
    };
    for (int width : {2, 1}) {
        if (spans.size() == 2) break;
        spans.clear();
        for (int r = 2; r < map->numRows() - 2 && spans.size() < 2; ++r)
            for (int c = 2; c + width + 1 < map->numCols() - 2; ++c) {
                bool fits = is({c, r}, sy::MapCell::TerrainType::PLAIN) &&
                            is({c + width + 1, r}, sy::MapCell::TerrainType::PLAIN);
                for (int w = 1; w <= width; ++w)
                    fits = fits && is({c + w, r}, sy::MapCell::TerrainType::WATER);
                if (!fits || (!spans.empty() && (spans[0].width != width || r - spans[0].west.r < 2 ||
                                                 std::abs(c - spans[0].west.c) > 2)))
                    continue;
                spans.push_back({{c, r}, width});
                break;
            }
    }
    if (spans.size() != 2u) {
        for (int r = 0; r < map->numRows(); ++r)
            for (int c = 0; c < map->numCols(); ++c)
                if (map->IsVisible({c, r}) && map->GetCellTerrain({c, r}) == sy::MapCell::TerrainType::WATER)
                    std::printf("[%d,%d] ", c, r);
    }
    ASSERT_EQ(spans.size(), 2u) << "no visible channel near the start";
    for (const Span& s : spans)
        for (int dc = 0; dc <= s.width + 1; ++dc)
            Lay({s.west.c + dc, s.west.r}, dc == 0 || dc == s.width + 1 ? TileValue::Wood : TileValue::Alloy);
    const auto alloyAt = [&](MapCoord c) { return map->GetCell(c)->GetCellObject<sy::TrackTilePiece>(); };
    sy::TileBridge* built =
        controller.BuildBridgeStartingWithTile(*alloyAt({spans[0].west.c + 1, spans[0].west.r}), style);
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(controller.CommitBridge(*built));
    sy::TileBridge* ghost = controller.BuildBridgeStartingWithTile(
        *alloyAt({spans[1].west.c + spans[1].width, spans[1].west.r}), style);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(built->GetUniqueCoordinates().size(), static_cast<std::size_t>(spans[0].width));
    EXPECT_EQ(ghost->GetUniqueCoordinates().size(), static_cast<std::size_t>(spans[1].width));
    std::printf("bridges at [%d,%d] and [%d,%d], %d wide\n", spans[0].west.c, spans[0].west.r,
                spans[1].west.c, spans[1].west.r, spans[0].width);

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Quaternion q = engine::Euler(52.0f, -18.0f, 0.0f);
    const engine::Vector3 target =
        (sy::WorldMap::GetCellPosition({spans[0].west.c + 1, spans[0].west.r}) +
         sy::WorldMap::GetCellPosition({spans[1].west.c + spans[1].width, spans[1].west.r})) *
        0.5f;
    cam->transform().SetRotation(q);
    cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -17.0f));
    std::filesystem::create_directories(std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "tiles");
    const engine::Image picture = Draw("../tiles/bridges_over_water");
    ASSERT_GT(picture.width, 0);
    // In edit mode the built bridge may be tapped; the ghost may not.
    EXPECT_TRUE(built->visualBridge()->AreCollidersEnabled());
    EXPECT_FALSE(ghost->visualBridge()->AreCollidersEnabled());
    // The built deck is plank brown, the ghost's see-through deck pale blue, the water between them blue.
    const engine::Color32 deck =
        PixelAt(picture, sy::WorldMap::GetCellPosition({spans[0].west.c + 1, spans[0].west.r}) +
                             engine::Vector3(0.0f, 0.4f, 0.55f));
    EXPECT_TRUE(deck.r > deck.g && deck.g > deck.b && deck.r > deck.b + 40)
        << int(deck.r) << "," << int(deck.g) << "," << int(deck.b);
    const engine::Color32 water =
        PixelAt(picture, sy::WorldMap::GetCellPosition({spans[0].west.c + 1, spans[0].west.r + 1}) +
                             engine::Vector3(0.0f, -0.4f, 0.0f));
    EXPECT_GT(water.b, water.r + 30) << int(water.r) << "," << int(water.g) << "," << int(water.b);
    const engine::Color32 pale =
        PixelAt(picture, sy::WorldMap::GetCellPosition({spans[1].west.c + 1, spans[1].west.r}) +
                             engine::Vector3(0.0f, 0.4f, 0.55f));
    EXPECT_GT(pale.b, deck.b + 60) << int(pale.r) << "," << int(pale.g) << "," << int(pale.b);

    // The ghost's bubble floats over it; pressing it opens the commit window with its Build button.
    sy::TileBridgeHoverButton* bubble =
        sy::BridgeBuildBubbleController::instance()->GetButtonForBridge(*ghost);
    ASSERT_NE(bubble, nullptr);
    engine::ui::Button* over = controls.ButtonOf(*bubble);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->gameObject().activeInHierarchy());
    over->onClick.Invoke();
    eng().RunFrames(2);
    ASSERT_TRUE(window.isShowing());
    EXPECT_TRUE(controls.panelShown());
    const engine::Image commit = Draw("../tiles/bridge_commit_window");
    ASSERT_GT(commit.width, 0);
    // The window's dark panel in the middle of the view.
    const engine::Color32 panel = commit.GetPixel(commit.width / 2, commit.height / 2 + 60);
    EXPECT_LT(panel.r, 60) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
}

}  // namespace
}  // namespace drawing_test
