// The daily gift's A/B variant in the shipped World scene, by mouse: a player of the free-tile group (kept
// in the save across a restart) finds the map's gift button offering the free tile; a tap opens the tile
// shop at the free tile's page, the last one, and a tap on its buy button puts one Wood tile in the drawer
// for nothing. The other group keeps the coin gift and never sees that page.
#include <gtest/gtest.h>

#include "core/boot/application_shortcut_manager.h"
#include "core/time/zintu_time.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/purchase/time_limited_purchase_button.h"
#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/screens/tiles/open_tile_shop_to_item.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/world.h"
#include "mapscreens/states/state_respond_to_application_shortcut.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/controls/two_tone_button.h"
#include "ui/tabs/custom_tab_view.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

class DailyFreeTileWorldTest : public WorldShopTest {
  protected:
    /// The World scene for a player of `group`, as the save holds it after a restart.
    void OpenWorldInGroup(sy::ABGroup group) {
        OpenWorldForShopping();
        Save()->abGroup = group;
        sy::PlayerProgression::instance()->SaveImmediately();
        RestartGame();
        ASSERT_EQ(Save()->abGroup, group) << "the group is kept in the save";
    }
};

TEST_F(DailyFreeTileWorldTest, TheFreeTileGroupsGiftButtonOpensTheTileShopAtTheFreeTile) {
    OpenWorldInGroup(sy::ABGroup::TileShopDailyFreeTile_B);
    sy::economy::ShopScreens& shops = *Shops();
    sy::economy::TimeLimitedPurchaseButton& gift = *shops.dailyGiftButton();
    ASSERT_NE(gift.itemToBuy, nullptr);
    EXPECT_EQ(gift.itemToBuy->name, "daily_free_tile") << "the button offers the free tile";
    ASSERT_TRUE(gift.button->interactable());
    const std::int64_t coins = Save()->GetBalance("Coins");
    const int wood = engine::FindObjectOfType<sy::TrackTileDrawer>(true)->GetTileCount(sy::TileValue::Wood);

    Click(*gift.button);
    EXPECT_EQ(Save()->GetBalance("Coins"), coins) << "the press opens the shop, it buys nothing";
    EXPECT_EQ(Save()->GetInt("shop_daily_free_tile", 0), 0);
    sy::economy::OpenTileShopToItem& opener = *shops.tileShopOpener();
    ASSERT_TRUE(FrameUntil(
        [&] { return shops.tileShopWindow()->IsShowing() && !opener.IsOpeningTileStore(); }, 2.0f));
    EXPECT_FALSE(opener.IsShowing()) << "the opening's cover is gone";
    EXPECT_FALSE(sy::KeyboardDoesButtonClick::IsKeyboardInputBlocked());
    sy::economy::TileShopScreen& shop = *shops.tileShop();
    ASSERT_EQ(shop.createdPanels.size(), 6u)
        << "the four authored pages, the yearly page and the free tile's";
    sy::economy::PurchasePanel& page = *shop.createdPanels.back();
    EXPECT_EQ(page.itemData->name, "daily_free_tile");
    ASSERT_TRUE(
        FrameUntil([&] { return shop.tabView->activeViewIndex() == 5 && !shop.tabView->snapping(); }, 2.0f))
        << "the shop opens at the free tile, not at its first page";
    ASSERT_TRUE(FrameUntil([&] { return page.IsLoaded(); }, 3.0f));
    Frame(4);
    Draw("tile_shop_free_tile_en");

    sy::economy::SimplePurchaseButton& take = *page.purchasePack()->simplePurchaseButton;
    ASSERT_TRUE(take.button->interactable());
    Click(*take.button);
    EXPECT_EQ(Save()->GetBalance("Coins"), coins) << "free";
    EXPECT_EQ(Save()->GetInt("shop_daily_free_tile", 0), 1);
    EXPECT_TRUE(FrameUntil(
        [&] {
            return engine::FindObjectOfType<sy::TrackTileDrawer>(true)->GetTileCount(sy::TileValue::Wood) ==
                   wood + 1;
        },
        3.0f));
}

TEST_F(DailyFreeTileWorldTest, TheOtherGroupKeepsTheCoinGiftAndNeverSeesTheFreeTilePage) {
    OpenWorldInGroup(sy::ABGroup::TileShopDailyFreeTile_A);
    sy::economy::ShopScreens& shops = *Shops();
    EXPECT_EQ(shops.dailyGiftButton()->itemToBuy->name, "daily_gift");
    const std::int64_t coins = Save()->GetBalance("Coins");
    Click(*shops.dailyGiftButton()->button);
    EXPECT_EQ(Save()->GetBalance("Coins"), coins + 100) << "the gift is given at once";
    EXPECT_FALSE(shops.tileShopWindow()->IsShowing());
    shops.tileShop()->RebuildPanels();
    ASSERT_EQ(shops.tileShop()->createdPanels.size(), 5u);
    for (const auto& panel : shops.tileShop()->createdPanels)
        EXPECT_NE(panel->itemData->name, "daily_free_tile");
}

// The home screen's free-tile shortcut, arriving while the map is browsed, opens the tile shop at the free
// tile's page the same way.
TEST_F(DailyFreeTileWorldTest, TheFreeTileShortcutOpensTheTileShopAtTheFreeTile) {
    OpenWorldInGroup(sy::ABGroup::TileShopDailyFreeTile_B);
    sy::economy::ShopScreens& shops = *Shops();
    sy::ApplicationShortcutManager* shortcuts = sy::ApplicationShortcutManager::instance();
    ASSERT_NE(shortcuts, nullptr);
    auto* runner = engine::FindObjectOfType<sy::State_RespondToApplicationShortcut>(true);
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->CanTakeShortcutNow(sy::ApplicationShortcutType::ShowFreeTile))
        << "the map is browsed and the free tile is on offer";
    shortcuts->ForceShortcut_ShowFreeTile();
    ASSERT_TRUE(FrameUntil([&] { return shops.tileShopWindow()->IsShowing(); }, 2.0f));
    EXPECT_FALSE(shortcuts->HasShortcut()) << "taken";
    sy::economy::TileShopScreen& shop = *shops.tileShop();
    EXPECT_TRUE(FrameUntil(
        [&] {
            return shop.tabView->activeViewIndex() == static_cast<int>(shop.createdPanels.size()) - 1 &&
                   !shop.tabView->snapping();
        },
        2.0f))
        << "at the free tile's page";
    EXPECT_EQ(shop.createdPanels.back()->itemData->name, "daily_free_tile");
}

}  // namespace
}  // namespace world_shop_test
