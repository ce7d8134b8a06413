// The three shop windows drawn over the World scene by the OpenGL device on SDL's "offscreen" driver, in
// English and in German, each opened by its map button as a player opens it. The pictures are kept as
// artefacts/economy/shop_<window>_<language>.png; no text overflows its box in either language. Without an
// OpenGL context the windows are still opened and their texts checked.
#include <gtest/gtest.h>

#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/render/assets/image.h"
#include "engine/ui/controls/button.h"
#include "support/text_fit.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "ui/localisation/language/localisation.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

class ShopPicturesTest : public WorldShopTest, public testing::WithParamInterface<sy::LanguageId> {
  protected:
    void TearDown() override {
        sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
        WorldShopTest::TearDown();
    }
    /// Opens a window by its button, lets it fade in and its pages fill, draws it and checks its texts.
    void Picture(const engine::Component& button, sy::economy::ShopStateWindow& window,
                 const std::string& name) {
        SCOPED_TRACE(name);
        Click(button);
        ASSERT_TRUE(FrameUntil([&] { return window.IsShowing(); }, 2.0f));
        Frame(24);  // faded in, every page made
        if (renderer_) {
            const engine::Image picture = DrawScene(testing_support::ArtefactPath("economy", name));
            ASSERT_GT(picture.width, 0);
            // The window's dark plate in the middle of the screen, not the map's white.
            const engine::Color32 plate = picture.GetPixel(60, HEIGHT / 2);
            EXPECT_LT(plate.r, 90);
        }
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window.gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
        Click(*window.btnCancel);
        ASSERT_TRUE(FrameUntil([&] { return !window.IsShowing(); }, 2.0f));
        Frame(4);
    }
};

TEST_P(ShopPicturesTest, EachShopWindowOpensFromTheMapAndItsTextsFit) {
    const sy::LanguageId language = GetParam();
    ASSERT_TRUE(sy::Localisation::SetLanguage(language));
    OpenWorldForShopping();
    const std::string suffix = language == sy::LanguageId::German ? "_de" : "_en";
    sy::economy::ShopScreens& shops = *Shops();
    Picture(*shops.shopButton(), *shops.shopWindow(), "shop_tabbed" + suffix);
    auto* trade = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(trade, nullptr);
    Picture(*trade->shopButton(), *shops.tileShopWindow(), "shop_tiles" + suffix);
    Picture(*shops.cosmeticsButton(), *shops.cosmeticsWindow(), "shop_cosmetics" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPicturesTest,
                         testing::Values(sy::LanguageId::English, sy::LanguageId::German),
                         [](const testing::TestParamInfo<sy::LanguageId>& info) {
                             return info.param == sy::LanguageId::German ? std::string("German")
                                                                         : std::string("English");
                         });

}  // namespace
}  // namespace world_shop_test
