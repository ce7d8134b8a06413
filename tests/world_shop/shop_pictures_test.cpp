// The three shop windows drawn over the World scene by the OpenGL device on SDL's "offscreen" driver, in
// English, German and French, each opened by its map button as a player opens it. The pictures are kept as
// artefacts/economy/shop_<window>_<language>.png; no text overflows its box in any language. In French every
// page of the tile shop is drawn as well (shop_tiles_page<n>_fr.png): the packs with their own tiles, the
// yearly page, the container pack. Without an OpenGL context the windows are still opened and their texts
// checked.
#include <gtest/gtest.h>

#include "economy/currency/currency_label.h"
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/render/assets/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "support/text_fit.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "ui/labels/ui_text_create_coin_icon.h"
#include "ui/localisation/language/localisation.h"
#include "ui/tabs/custom_tab_view.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

class ShopPicturesTest : public WorldShopTest, public testing::WithParamInterface<sy::LanguageId> {
  protected:
    void TearDown() override {
        sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
        WorldShopTest::TearDown();
    }
    /// Opens a window by its button, lets it fade in and its pages fill, draws it and checks its texts;
    /// `pages` also draws each page of the tile shop in turn.
    void Picture(const engine::Component& button, sy::economy::ShopStateWindow& window,
                 const std::string& name, bool pages = false) {
        SCOPED_TRACE(name);
        Click(button);
        ASSERT_TRUE(FrameUntil([&] { return window.IsShowing(); }, 2.0f));
        Frame(24);  // faded in, every page made
        if (pages) DrawTilePages();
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
    void DrawTilePages() {
        sy::economy::TileShopScreen* shop = Shops()->tileShop();
        ASSERT_NE(shop, nullptr);
        sy::CustomTabView* view = shop->tabView.Get();
        ASSERT_NE(view, nullptr);
        const int active = view->activeViewIndex();
        for (int i = 0; i < view->screens(); ++i) {
            view->SnapToItem(i);
            Frame(6);  // the page's pack made and laid out
            if (renderer_)
                DrawScene(
                    testing_support::ArtefactPath("economy", "shop_tiles_page" + std::to_string(i) + "_fr"));
        }
        view->SnapToItem(active);
        Frame(2);
    }
};

TEST_P(ShopPicturesTest, EachShopWindowOpensFromTheMapAndItsTextsFit) {
    const sy::LanguageId language = GetParam();
    // French is chosen once the map is up, as a player picks it in the settings: the shop made before
    // follows.
    if (language != sy::LanguageId::French) {
        ASSERT_TRUE(sy::Localisation::SetLanguage(language));
    }
    OpenWorldForShopping();
    if (language == sy::LanguageId::French) {
        ASSERT_TRUE(sy::Localisation::SetLanguage(language));
    }
    const std::string suffix = language == sy::LanguageId::German   ? "_de"
                               : language == sy::LanguageId::French ? "_fr"
                                                                    : "_en";
    sy::economy::ShopScreens& shops = *Shops();
    Picture(*shops.shopButton(), *shops.shopWindow(), "shop_tabbed" + suffix);
    if (language == sy::LanguageId::French) {
        // The balances in French, each with its currency's icon over its character.
        std::vector<std::string> balances;
        for (const sy::economy::CurrencyLabel* label :
             shops.shopWindow()->gameObject().GetComponentsInChildren<sy::economy::CurrencyLabel>(true)) {
            balances.push_back(label->GetComponent<engine::ui::Text>()->text());
            const auto* icons = label->GetComponent<sy::UITextCreateCoinIcon>();
            ASSERT_NE(icons, nullptr);
            EXPECT_FALSE(icons->existingIcons().empty()) << balances.back();
        }
        ASSERT_EQ(balances.size(), 2u);
        EXPECT_EQ(balances[0].rfind("Jetons", 0), 0u) << balances[0];
        EXPECT_EQ(balances[1].rfind("Pièces", 0), 0u) << balances[1];
    }
    auto* trade = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(trade, nullptr);
    Picture(*trade->shopButton(), *shops.tileShopWindow(), "shop_tiles" + suffix,
            language == sy::LanguageId::French);
    Picture(*shops.cosmeticsButton(), *shops.cosmeticsWindow(), "shop_cosmetics" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPicturesTest,
                         testing::Values(sy::LanguageId::English, sy::LanguageId::German,
                                         sy::LanguageId::French),
                         [](const testing::TestParamInfo<sy::LanguageId>& info) {
                             return info.param == sy::LanguageId::German   ? std::string("German")
                                    : info.param == sy::LanguageId::French ? std::string("French")
                                                                           : std::string("English");
                         });

}  // namespace
}  // namespace world_shop_test
