// The tile trade as a player does it in the shipped World scene, by mouse only: the map's "Trade" button
// opens the trader over the map, five Wood tiles are dragged one by one from the drawer's strip into its
// slots, the wheel turns and stops by itself, and a click collects the won tile, which closes the window.
// The save then holds the won tile and not the five traded in. With an OpenGL context the trader is drawn
// once mid-drag and kept as artefacts/tiles/world_trade_window.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../mapscreens/world_scene_fixture.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "playerdata/player_progression.h"
#include "support/offscreen_gl.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/received/received_tiles_screen.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/received/track_tile_notification.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/trader/tile_trading_machine.h"
#include "tiles/tradescreen/tile_trade_screen.h"

namespace world_trade_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class WorldTradeTest : public testing_support::OffscreenSceneTest<
                           mapscreens_test::WorldSceneTest, mapscreens_test::WorldSceneTest::WIDTH,
                           mapscreens_test::WorldSceneTest::HEIGHT, testing_support::WithoutGl::Run> {
  protected:
    static sy::TileTradeScreen* Screen() { return engine::FindObjectOfType<sy::TileTradeScreen>(); }
    static sy::MapTileTradeWindow* Window() { return Screen() ? Screen()->window() : nullptr; }
    static sy::MapTileTrader* Trader() { return Window() ? Window()->tileTrader() : nullptr; }
    static sy::TrackTileDrawer* Drawer() { return engine::FindObjectOfType<sy::TrackTileDrawer>(true); }

    /// The middle of a UI object on the overlay canvas, in screen pixels.
    static Vector2 UiCentre(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                    (corners[0] + corners[2]) * 0.5f);
    }
    static Vector2 OnScreen(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// Frames as the running game has them: the canvases drawn by a camera are placed in front of it when
    /// drawn, which a run without a renderer does not do by itself.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::ui::Canvas::ForceUpdateCanvases();
        }
    }
    void Click(Vector2 at) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true, at);
        Frame();
        engine::Input::QueueMouseButton(0, false, at);
        Frame();
    }
    bool FrameUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// Presses at `from`, moves to `to` in steps of a frame each and lets go there.
    void Drag(Vector2 from, Vector2 to, int steps = 8) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueMouseMove(glm::mix(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        engine::Input::QueueMouseButton(0, false, to);
        Frame();
    }
    /// The shown tile of the first stack holding a Wood tile.
    static sy::TrackTilePiece* WoodInDrawer() {
        for (sy::TrackTileDrawerSlot* slot : Drawer()->filledSlots())
            if (sy::TrackTilePiece* tile = slot->FirstTile();
                tile && tile->tileValue() == sy::TileValue::Wood)
                return tile;
        return nullptr;
    }
    static int Count(const std::vector<sy::TileDefinition>& list, sy::TileValue value) {
        int n = 0;
        for (const sy::TileDefinition& e : list)
            if (!e.IsKeptAside() && e.tileValue == value) n += e.count;
        return n;
    }
    void Draw(const std::string& name) {
        if (renderer_) DrawScene(testing_support::ArtefactPath("tiles", name));
    }
};

TEST_F(WorldTradeTest, FiveWoodTilesDraggedIntoTheTraderBecomeOneIronTile) {
    OpenWorld();
    Frame();
    LetTheStartingTilesBeTraded();
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Drawer(), nullptr);
    const auto& saved = sy::PlayerProgression::instance()->activePlayerData()->tiles;
    const int woodBefore = Count(saved, sy::TileValue::Wood);
    ASSERT_GE(Drawer()->GetTileCount(sy::TileValue::Wood), 5);

    // The map's trade button opens the trader; the map's own buttons go while it shows.
    sy::OpenTileTradeButton* open = Screen()->tradeButton();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->interactable());
    Click(UiCentre(*open));
    ASSERT_TRUE(FrameUntil([] { return Trader() && Trader()->gameObject().activeInHierarchy(); }, 3.0f));
    EXPECT_TRUE(Window()->IsShowing());
    EXPECT_FALSE(open->gameObject().activeInHierarchy());
    ASSERT_TRUE(Drawer()->gameObject().activeInHierarchy()) << "the drawer stays open to trade from";

    for (int i = 0; i < 5; ++i) {
        sy::TrackTilePiece* tile = WoodInDrawer();
        ASSERT_NE(tile, nullptr) << "tile " << i;
        sy::MapTileTradeSlot* slot = Trader()->GetOpenSlotForTile(*tile);
        ASSERT_NE(slot, nullptr) << "tile " << i;
        const Vector2 from = OnScreen(tile->transform().position());
        const Vector2 to = OnScreen(slot->transform().position());
        if (i == 4) {
            // Mid-drag, over the slot, for the picture.
            engine::Input::QueueMouseMove(from);
            engine::Input::QueueMouseButton(0, true, from);
            Frame();
            for (int k = 1; k <= 8; ++k) {
                engine::Input::QueueMouseMove(glm::mix(from, to, k / 8.0f));
                Frame();
            }
            Draw("world_trade_window");
            engine::Input::QueueMouseButton(0, false, to);
            Frame();
        } else {
            Drag(from, to);
        }
        Frame(4);
        EXPECT_TRUE(slot->HasTile()) << "tile " << i << " in its slot";
    }
    EXPECT_TRUE(Trader()->AreAllSlotsFull());

    // The wheel turns, stops by itself and shows the winner; a click collects it and closes the window.
    sy::TileTradingMachine* machine = Trader()->tileMachine.Get();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return machine->spinning(); }, 3.0f));
    // Up to 2 s of spin before the stop, about 6 s of slowing down and 1.5 s of rising: 12 s covers it.
    ASSERT_TRUE(FrameUntil([&] { return machine->IsWinnerOnShow(); }, 12.0f));
    const int ironInSave =
        Count(sy::PlayerProgression::instance()->activePlayerData()->tiles, sy::TileValue::Iron);
    EXPECT_EQ(ironInSave, 1) << "granted at rest";
    Click({WIDTH * 0.5f, HEIGHT * 0.5f});
    ASSERT_TRUE(FrameUntil([] { return !Window()->IsShowing(); }, 3.0f));
    EXPECT_EQ(Drawer()->GetTileCount(sy::TileValue::Iron), 1);

    // Over the map, the received-tiles window announces the tile won, floating in its cloud; its button
    // sends the look of it down to the drawer, which already holds the tile, and the window closes.
    auto* received = engine::FindObjectOfType<sy::ReceivedTilesScreen>();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return received->window()->IsShowing(); }, 2.0f));
    const sy::TileCloud* cloud = received->animator()->tileCloud.Get();
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->tiles().size(), 1u);
    EXPECT_EQ(cloud->tiles()[0]->tileValue(), sy::TileValue::Iron);
    Click(UiCentre(*received->window()->btnOK));
    ASSERT_TRUE(FrameUntil([&] { return !received->window()->IsShowing(); }, 3.0f));
    Frame(4);
    EXPECT_TRUE(Screen()->tradeButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(Drawer()->GetTileCount(sy::TileValue::Iron), 1);

    const auto& after = sy::PlayerProgression::instance()->activePlayerData()->tiles;
    EXPECT_EQ(Count(after, sy::TileValue::Wood), woodBefore - 5);
    EXPECT_EQ(Count(after, sy::TileValue::Iron), 1);
}

TEST_F(WorldTradeTest, ATileLetGoOverTheTradersBackingGoesBackToTheDrawer) {
    OpenWorld();
    Frame();
    LetTheStartingTilesBeTraded();
    ASSERT_NE(Screen(), nullptr);
    Click(UiCentre(*Screen()->tradeButton()));
    ASSERT_TRUE(FrameUntil([] { return Trader() && Trader()->gameObject().activeInHierarchy(); }, 3.0f));
    const int inDrawer = Drawer()->GetTileCount();
    sy::TrackTilePiece* tile = WoodInDrawer();
    ASSERT_NE(tile, nullptr);
    // High on the screen, beside the machine: the backing, not a slot and not the map below it.
    Drag(OnScreen(tile->transform().position()), {WIDTH * 0.08f, HEIGHT * 0.3f});
    Frame(40);
    EXPECT_EQ(Drawer()->GetTileCount(), inDrawer);
    EXPECT_FALSE(Trader()->IsAnySlotsFull());
}

TEST_F(WorldTradeTest, CancelByMouseSendsTheHandedInTilesBackAndClosesTheTrader) {
    OpenWorld();
    Frame();
    LetTheStartingTilesBeTraded();
    ASSERT_NE(Screen(), nullptr);
    Click(UiCentre(*Screen()->tradeButton()));
    ASSERT_TRUE(FrameUntil([] { return Trader() && Trader()->gameObject().activeInHierarchy(); }, 3.0f));
    const int inDrawer = Drawer()->GetTileCount();
    for (int i = 0; i < 2; ++i) {
        sy::TrackTilePiece* tile = WoodInDrawer();
        ASSERT_NE(tile, nullptr);
        Drag(OnScreen(tile->transform().position()),
             OnScreen(Trader()->GetOpenSlotForTile(*tile)->transform().position()));
        Frame(4);
    }
    ASSERT_EQ(Drawer()->GetTileCount(), inDrawer - 2);
    Click(UiCentre(*Window()->btnCancel));
    ASSERT_TRUE(FrameUntil([] { return !Window()->IsShowing(); }, 3.0f));
    Frame(8);
    EXPECT_EQ(Drawer()->GetTileCount(), inDrawer);
    EXPECT_FALSE(Trader()->IsAnySlotsFull());
}

}  // namespace
}  // namespace world_trade_test
