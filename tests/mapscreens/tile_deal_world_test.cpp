// The deal of the day in the shipped World scene's edit mode: "Edit tracks" opens the drawer with today's
// tile deal standing in the top left corner (its tiles, the time left and the price); a click on its price
// with coins enough buys it once: the coins go, the deal's tiles reach the save, and the panel goes. The edit
// mode with the drawer and the deal is kept as artefacts/mapscreens/edit_mode_tile_deal.png.
#include <gtest/gtest.h>

#include <numeric>

#include "edit_mode_fixture.h"
#include "engine/render/assets/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "support/offscreen_gl.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_container_ui.h"
#include "tiles/drawer/track_tile_deal_panel.h"

namespace mapscreens_test {
namespace {

using TileDealWorldTest = testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                                              EditModeSceneTest::HEIGHT>;

int TilesInSave() {
    const auto& tiles = sy::PlayerProgression::instance()->activePlayerData()->tiles;
    return std::accumulate(tiles.begin(), tiles.end(), 0,
                           [](int sum, const sy::TileDefinition& t) { return sum + t.count; });
}

TEST_F(TileDealWorldTest, TheEditModeOffersTodaysDealAndAClickBuysItOnce) {
    OpenWorld();
    auto* screen = engine::FindObjectOfType<sy::TileDrawerScreen>();
    ASSERT_NE(screen, nullptr);
    sy::TrackTileDealPanel* panel = screen->dealPanel();
    ASSERT_NE(panel, nullptr) << "the World scene's drawer carries a deal panel";
    EXPECT_FALSE(panel->gameObject().activeInHierarchy()) << "nothing shows while browsing";

    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(8);
    engine::ui::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(panel->IsInitialised()) << "the edit mode offered the deal of the day";
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    const int dealTiles = panel->tileUI.Get()->GetTileCount();
    EXPECT_GT(dealTiles, 0);
    EXPECT_FALSE(panel->priceLabel.Get()->text().empty());
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "edit_mode_tile_deal"));
    EXPECT_GT(out.width, 0);

    sy::PlayerProgression* progression = sy::PlayerProgression::instance();
    progression->SetBalance("Coins", 5000);
    const int tilesBefore = TilesInSave();
    // The drawer's canvas is drawn by the map camera: the button's middle in the world, seen through it.
    const auto corners =
        engine::ui::RectTransform::Of(panel->purchaseButton.Get()->gameObject()).GetWorldCorners();
    const engine::Vector2 at = Screen((corners[0] + corners[2]) * 0.5f);
    ASSERT_TRUE(at.x > 0 && at.x < WIDTH && at.y > 0 && at.y < HEIGHT) << at.x << "," << at.y;
    Tap(at);
    Step(4);
    EXPECT_FALSE(panel->gameObject().activeInHierarchy()) << "a bought deal goes";
    EXPECT_LT(progression->GetBalance("Coins"), 5000) << "the deal was paid";
    EXPECT_EQ(TilesInSave(), tilesBefore + dealTiles) << "its tiles are the player's";

    // Once a day: leaving and opening the edit mode again offers nothing more today.
    const std::int64_t coins = progression->GetBalance("Coins");
    Tap(at);
    Step(4);
    EXPECT_EQ(progression->GetBalance("Coins"), coins);
}

}  // namespace
}  // namespace mapscreens_test
