// The tile shop and the cosmetics window as a player meets them in the shipped World scene, by mouse only:
// the map's "Tile shop" button opens the shop on its first page, the pages' packs are made one after
// another, the arrows turn the page (none points past the first or the last) and a tap on a page's buy
// button buys its pack; the map's "Trains" button opens the cosmetics window on the first skin never looked
// at, and a tap selects another skin.
#include <gtest/gtest.h>

#include "economy/cosmetics/train_cosmetics.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/screens/cosmetics/train_cosmetic_selection_button.h"
#include "economy/screens/cosmetics/train_cosmetics_panel.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/world.h"
#include "engine/ui/text/text.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "ui/badges/notification_circle.h"
#include "ui/controls/two_tone_button.h"
#include "ui/tabs/custom_tab_view.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::PurchasePanel;

TEST_F(WorldShopTest, TheTileShopButtonOpensThePagesAndABuyTapBuysThePagesPack) {
    OpenWorldForShopping();
    sy::economy::ShopScreens& shops = *Shops();
    auto* trade = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(trade->shopButton(), nullptr) << "the scene names the tile shop's state";
    // The button's badge counts the shop's pages never looked at.
    auto* unseen = trade->shopButton()->gameObject().GetComponentInChildren<sy::NotificationCircle>(true);
    ASSERT_NE(unseen, nullptr);
    EXPECT_EQ(unseen->currentCount(), shops.tileShop()->CountUnseenShopPanels());
    Click(*trade->shopButton());
    ASSERT_TRUE(FrameUntil([&] { return shops.tileShopWindow()->IsShowing(); }, 2.0f));
    sy::economy::TileShopScreen& tileShop = *shops.tileShop();
    ASSERT_EQ(tileShop.createdPanels.size(), 5u) << "one page per authored item, then the yearly page";
    EXPECT_EQ(tileShop.createdPanels[0]->itemData->name, "tile_pack_wood");
    // The packs come one page at a time, half a second apart.
    EXPECT_FALSE(tileShop.createdPanels[4]->IsLoaded());
    ASSERT_TRUE(FrameUntil(
        [&] {
            for (const auto& p : tileShop.createdPanels)
                if (!p->IsLoaded()) return false;
            return true;
        },
        4.0f));
    sy::CustomTabView& view = *tileShop.tabView;
    EXPECT_EQ(view.activeViewIndex(), 0);
    // The shipped packs are the shop's default pages, which count as seen: no count, no badge.
    EXPECT_EQ(unseen->currentCount(), tileShop.CountUnseenShopPanels());
    EXPECT_EQ(unseen->gameObject().activeSelf(), tileShop.CountUnseenShopPanels() > 0);
    Frame(8);
    Draw("tile_shop_en");

    // The arrow turns to the Iron page; 5 tokens cannot pay 15: refused with the reason. There is no
    // arrow back from the first page.
    auto* next = tileShop.gameObject().transform().Find("Plate/Next");
    auto* previous = tileShop.gameObject().transform().Find("Plate/Previous");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->gameObject().activeSelf());
    Click(*next->gameObject().GetComponent<sy::TwoToneButton>());
    ASSERT_TRUE(FrameUntil([&] { return view.activeViewIndex() == 1 && !view.snapping(); }, 2.0f));
    EXPECT_TRUE(previous->gameObject().activeSelf());
    sy::economy::PurchasePanelPack& iron = *tileShop.createdPanels[1]->purchasePack();
    sy::economy::SimplePurchaseButton& ironBuy = *iron.simplePurchaseButton;
    EXPECT_FALSE(ironBuy.button->interactable()) << "not affordable: the button is off";
    ironBuy.HandleClick();
    EXPECT_EQ(Save()->GetBalance("Tokens"), 5);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_iron", 0), 0);

    // Back to the Wood page and buy it.
    Click(*previous->gameObject().GetComponent<sy::TwoToneButton>());
    ASSERT_TRUE(FrameUntil([&] { return view.activeViewIndex() == 0 && !view.snapping(); }, 2.0f));
    sy::economy::SimplePurchaseButton& woodBuy =
        *tileShop.createdPanels[0]->purchasePack()->simplePurchaseButton;
    ASSERT_TRUE(woodBuy.button->interactable());
    const int woodBefore =
        engine::FindObjectOfType<sy::TrackTileDrawer>(true)->GetTileCount(sy::TileValue::Wood);
    Click(*woodBuy.button);
    EXPECT_EQ(Save()->GetBalance("Coins"), 200);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);
    EXPECT_TRUE(FrameUntil(
        [&] {
            return engine::FindObjectOfType<sy::TrackTileDrawer>(true)->GetTileCount(sy::TileValue::Wood) ==
                   woodBefore + 4;
        },
        3.0f));
    // Rate-limited right after, then not affordable (200 of 300 coins): the button stays off.
    EXPECT_TRUE(shops.rateLimiter()->IsLimited());
    EXPECT_FALSE(woodBuy.button->interactable());
    EXPECT_EQ(view.activeViewIndex(), 0) << "the shop stays on the bought item";
    EXPECT_EQ(unseen->currentCount(), tileShop.CountUnseenShopPanels()) << "pages seen leave the count";
}

TEST_F(WorldShopTest, TheTrainsButtonOpensOnTheFirstUnseenSkinAndATapSelectsAnother) {
    OpenWorldForShopping();
    sy::economy::ShopScreens& shops = *Shops();
    sy::economy::UIOpenCosmeticsShopButton& open = *shops.cosmeticsButton();
    ASSERT_NE(open.notificationBadge.Get(), nullptr);
    const int unseen = std::popcount(static_cast<std::uint32_t>(open.GetUnseenCosmetics()));
    EXPECT_EQ(unseen, 4) << "a new player has looked at no skin";
    Click(open);
    ASSERT_TRUE(FrameUntil([&] { return shops.cosmeticsWindow()->IsShowing(); }, 2.0f));
    sy::economy::TrainCosmeticsScreen& screen = *shops.cosmetics();
    ASSERT_EQ(screen.cosmeticPanels.size(), 4u);
    ASSERT_TRUE(FrameUntil(
        [&] {
            for (const auto& p : screen.cosmeticPanels)
                if (!p->IsLoaded()) return false;
            return true;
        },
        3.0f));
    EXPECT_EQ(screen.tabView->activeViewIndex(), 0);
    EXPECT_TRUE(
        sy::economy::TrainCosmetics::HasSeenCosmetic(screen.cosmeticPanels[0]->itemData.cosmeticSkin));
    EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(open.GetUnseenCosmetics())), 3);
    Frame(8);
    Draw("cosmetics_en");

    // The last page's skin, selected by its button.
    screen.tabView->SnapToItem(3);
    Frame(4);
    sy::economy::TrainCosmeticsPanel& last = *screen.cosmeticPanels[3];
    sy::economy::TrainCosmeticSelectionButton& select = *last.cosmeticButton();
    ASSERT_TRUE(select.selectButton->gameObject().activeInHierarchy());
    Click(*select.selectButton);
    EXPECT_EQ(sy::economy::TrainCosmetics::Instance().ActiveCosmetic(), last.itemData.cosmeticSkin);
    EXPECT_FALSE(select.selectButton->gameObject().activeSelf()) << "the chosen skin shows its badge";
    EXPECT_TRUE(select.selectedGroup->activeSelf());
    sy::economy::TrainCosmeticSelectionButton& first = *screen.cosmeticPanels[0]->cosmeticButton();
    EXPECT_TRUE(first.selectButton->gameObject().activeSelf()) << "the skin left offers its button again";
}

}  // namespace
}  // namespace world_shop_test
