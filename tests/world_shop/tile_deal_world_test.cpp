// What the tabbed shop sells beyond packs, as a player meets it in the shipped World scene: today's tile
// deal on the tile tab, bought once a day (its tiles reach the save, the row then refuses a second
// purchase), and a container bought on the containers tab, which closes the shop so the map can show it.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "ui/controls/two_tone_button.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::TabbedShopControl;
using sy::economy::TabbedShopItem;

class ShopSellersWorldTest : public WorldShopTest {
  protected:
    // Looks in the selected tab's panel only, so a row of another tab is found only once that tab
    // has been clicked. Null means no panel or no row of that name.
    static TabbedShopItem* Row(const TabbedShopControl& shop, const std::string& name) {
        const TabbedShopControl::TabInfo* info = shop.Info(*shop.currentSelectedTab());
        if (!info || !info->panelControl.Get()) return nullptr;
        for (const engine::Ref<TabbedShopItem>& row : info->panelControl->panelItems)
            if (TabbedShopItem* r = row.Get(); r && r->GetData() && r->GetData()->name == name) return r;
        return nullptr;
    }
    // Counts tiles of every value, so the test need not know which tiles today's deal holds.
    static int TilesInSave() {
        int n = 0;
        for (const sy::TileDefinition& e : Save()->tiles)
            if (!e.IsKeptAside()) n += e.count;
        return n;
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value, which a function returning
    // a reference cannot do. A shop that fails to open is recorded as a failure, yet the test runs
    // on.
    TabbedShopControl& OpenShop() {
        Click(*Shops()->shopButton());
        EXPECT_TRUE(FrameUntil([&] { return Shops()->shopWindow()->IsShowing(); }, 2.0f));
        Frame(4);
        return *Shops()->shop();
    }
    // The frame after the change lets per-frame updates see the new time before a button's state
    // is read.
    void AfterTheRateLimit() {
        Shops()->rateLimiter()->SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
        Frame(1);
    }
};

TEST_F(ShopSellersWorldTest, TodaysTileDealSellsOnceADayAndItsTilesReachTheSave) {
    OpenWorldForShopping();
    TabbedShopControl& shop = OpenShop();
    TabbedShopItem* deal = Row(shop, "tile_deal");
    ASSERT_NE(deal, nullptr) << "the tile tab sells today's deal";
    ASSERT_TRUE(deal->purchaseButton->interactable());
    Draw("world_shop_tile_deal");
    const int tilesBefore = TilesInSave();
    Click(*deal->purchaseButton);
    // The player starts with 500 coins, so the deal costs 250 and the 250 left would pay for
    // another. The refusal below therefore cannot come from a lack of coins.
    EXPECT_EQ(Save()->GetBalance("Coins"), 250);
    EXPECT_GT(TilesInSave(), tilesBefore) << "today's tiles are given";
    const int tilesAfter = TilesInSave();
    // With the rate limit out of the way, a button that is off points to the spent daily stock.
    AfterTheRateLimit();
    EXPECT_FALSE(deal->purchaseButton->interactable()) << "sold out for today";
    Click(*deal->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), 250) << "a second deal the same day is refused";
    EXPECT_EQ(TilesInSave(), tilesAfter);
}

TEST_F(ShopSellersWorldTest, AContainerBoughtInTheShopClosesItAndATilePackDoesNot) {
    OpenWorldForShopping();
    // Added to the starting 500 this makes 1500 coins, enough for the Wood pack at 300 with 1200
    // left for the container.
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency::Coins(), 1000);
    TabbedShopControl& shop = OpenShop();
    Click(*Row(shop, "tile_pack_wood")->purchaseButton);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);
    // A few frames pass first, so that a shop about to close would have had time to begin.
    Frame(4);
    EXPECT_TRUE(Shops()->shopWindow()->IsShowing()) << "a tile pack leaves the shop open";

    sy::economy::TabbedShopTab* containers = nullptr;
    for (const engine::Ref<sy::economy::TabbedShopTab>& t : shop.tabButtons)
        if (t.Get() && t->tabData->name == "containers") containers = t.Get();
    ASSERT_NE(containers, nullptr);
    Click(*containers);
    // The Wood pack's purchase set the limiter, which would otherwise keep the container's button
    // off.
    AfterTheRateLimit();
    TabbedShopItem* box = Row(shop, "xp_container");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->purchaseButton->interactable());
    Click(*box->purchaseButton);
    EXPECT_EQ(Save()->GetInt("shop_xp_container", 0), 1);
    EXPECT_EQ(Save()->QueuedRewards().queuedContainerNames.size(), 1u);
    // The window may take some frames to close, so its state is polled instead of read once.
    EXPECT_TRUE(FrameUntil([&] { return !Shops()->shopWindow()->IsShowing(); }, 2.0f))
        << "the container closes the shop";
}

}  // namespace
}  // namespace world_shop_test
