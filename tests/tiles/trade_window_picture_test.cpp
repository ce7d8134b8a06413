// The trade window as a player sees it, drawn by the OpenGL device on the SDL "offscreen" driver: five Wood
// tiles handed in along the bottom, and above them the trading machine with its wheel of the day's Iron
// tiles turning. The picture is kept as artefacts/tiles/trade_window_wheel.png. Skipped, with the reason,
// where no OpenGL 3.3 context exists.
#include <filesystem>

#include "engine/app/screen.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "support/offscreen_gl.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/drawer_tile_look.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trader_builder.h"
#include "tiles/trader/tile_trading_machine.h"
#include "trader_fixture.h"

namespace trader_test {
namespace {

constexpr int W = 800;
constexpr int H = 600;

class TradeWindowPictureTest : public testing_support::OffscreenGlTest<TraderTest, W, H> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetSize(W, H);
        looks_ = TrackTileBank::OnTileCreated.Subscribe([](TrackTilePiece& t) { DrawerTileLook::Apply(t); });
    }
    engine::Image Render(engine::Camera& cam) {
        cam.targetTexture = std::make_shared<engine::RenderTexture>(W, H);
        engine::SceneRenderer renderer(*device_);
        renderer.RenderFrame();
        engine::Image out;
        EXPECT_TRUE(device_->ReadTexture(*cam.targetTexture, out));
        const auto dir = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "tiles";
        std::filesystem::create_directories(dir);
        engine::WritePng(out, (dir / "trade_window_wheel.png").string());
        cam.targetTexture.reset();
        return out;
    }

    engine::Subscription looks_;
};

TEST_F(TradeWindowPictureTest, TheWheelTurnsAboveTheTilesHandedIn) {
    engine::GameObject& camObject = engine::GameObject::Create("TraderCamera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 10.5f;
    cam.backgroundColor = {0.16f, 0.12f, 0.26f, 1.0f};
    camObject.transform().localPosition = {0.0f, 0.0f, 30.0f};
    camObject.transform().localRotation = engine::Euler(0.0f, 180.0f, 0.0f);

    auto daily = engine::Resources::Load<TileTraderData>("tiles/TileTraderData");
    MapTileTrader& trader = TileTraderBuilder::Build(nullptr, daily, nullptr);
    eng().RunFrames(1);
    trader.InitialiseTileTrader();
    for (int i = 0; i < 5; ++i) {
        TrackTilePiece& tile =
            TrackTileBank::CreateTile(Shape(i % 2 ? "curve_ne" : "straight_ns"), TileValue::Wood);
        ASSERT_TRUE(trader.TakeTile(*tile.GetComponent<DragAndDropTile>()));
    }
    TileTradingMachine& machine = *trader.tileMachine;
    for (int i = 0; i < 240 && !machine.spinning(); ++i)
        eng().RunFrames(1);
    ASSERT_TRUE(machine.spinning());
    eng().RunFrames(20);  // turning, short of its automatic stop
    TileMachineTileCog& wheel = *machine.CurrentActiveCog();
    EXPECT_GT(wheel.currentRotationSpeed(), 0.0f);

    const engine::Image picture = Render(cam);
    const auto at = [&](engine::Vector3 world) {
        const glm::vec3 p = cam.WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The slots hold Wood plates (warm brown), not the dark of an empty hole.
    const engine::Color32 slot =
        at(trader.tradeInSlots[2]->transform().position() + engine::Vector3(0.9f, 0.6f, 0.5f));
    EXPECT_GT(slot.r, slot.b + 30);
    // The wheel in front shows an Iron plate (grey-blue), not the background.
    const engine::Color32 front = at(wheel.transform().position() + engine::Vector3(0.9f, 0.5f, 6.0f));
    EXPECT_GT(front.r + front.g + front.b, 3 * 110);
    // The background is the window's dark purple.
    const engine::Color32 corner = picture.GetPixel(10, 10);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 80);
}

}  // namespace
}  // namespace trader_test
