// The shop's Extras tab in the shipped World scene, by mouse: a shipment train of one's own (its badge on
// the map's shop button goes once it is bought), three random Iron tiles from the trader's bag, and more
// objectives; each paid from the balance in one save write, a price the player cannot pay refused.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/ui/text/text.h"
#include "mapscreens/shipments/show_purchase_shipment_train_notification.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/shipment_train.h"
#include "tiles/track_tile_definition.h"
#include "ui/controls/two_tone_button.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::TabbedShopControl;
using sy::economy::TabbedShopItem;

// Searches only the panel of the currently selected tab, so the Extras tab must be selected before
// the call. It matches on the item data's name rather than on the row's position, skips empty refs
// and rows without data, and returns null when the tab has no panel or no row bears the name.
TabbedShopItem* ExtrasRowOf(const TabbedShopControl& shop, const std::string& name) {
    const TabbedShopControl::TabInfo* info = shop.Info(*shop.currentSelectedTab());
    if (!info || !info->panelControl.Get()) return nullptr;
    for (const engine::Ref<TabbedShopItem>& row : info->panelControl->panelItems)
        if (TabbedShopItem* r = row.Get(); r && r->GetData() && r->GetData()->name == name) return r;
    return nullptr;
}

// Adds up the counts rather than the entries: Iron entries of 2 and 1 give 3. Entries kept aside
// are left out.
int IronInBank(const sy::PlayerDataStore& save) {
    int n = 0;
    for (const sy::TileDefinition& e : save.tiles)
        if (!e.IsKeptAside() && e.tileValue == sy::TileValue::Iron) n += e.count;
    return n;
}

class ExtrasTabWorldTest : public WorldShopTest {
  protected:
    // Sets the limiter's last purchase an hour back, so the next click is not refused for coming
    // too soon after the one before. It stands in for waiting through frames.
    void PastTheRateLimit() {
        Shops()->rateLimiter()->SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    }
};

TEST_F(ExtrasTabWorldTest, TheTrainTheTileBagAndTheBadge) {
    OpenWorldForShopping();
    sy::economy::ShopScreens& shops = *Shops();
    auto* badge = shops.shopButton()->gameObject().GetComponent<sy::ShowPurchaseShipmentTrainNotification>();
    ASSERT_NE(badge, nullptr) << "the shop sells a train: its button carries the badge";
    Frame(2);
    ASSERT_TRUE(badge->notificationSymbol->activeSelf()) << "a train waits to be bought";

    Click(*shops.shopButton());
    ASSERT_TRUE(FrameUntil([&] { return shops.shopWindow()->IsShowing(); }, 2.0f));
    TabbedShopControl& shop = *shops.shop();
    sy::economy::TabbedShopTab* extras = nullptr;
    // The tab is found by its data's name, so reordering the tabs does not break the test.
    for (const engine::Ref<sy::economy::TabbedShopTab>& t : shop.tabButtons)
        if (t.Get() && t->tabData->name == "extras") extras = t.Get();
    ASSERT_NE(extras, nullptr);
    Click(*extras);
    ASSERT_EQ(shop.currentSelectedTab()->name, "extras");
    // The rows can be looked up only now: before the click on the tab, ExtrasRowOf would have
    // searched another tab's panel.
    TabbedShopItem* train = ExtrasRowOf(shop, "train_hauler");
    TabbedShopItem* bag = ExtrasRowOf(shop, "tile_bag_iron");
    ASSERT_NE(train, nullptr);
    ASSERT_NE(bag, nullptr);
    TabbedShopItem* objectives = ExtrasRowOf(shop, "more_objectives");
    ASSERT_NE(objectives, nullptr);
    Frame(4);
    // Each price names its currency.
    EXPECT_EQ(train->priceText->text(), "1500 coins");
    EXPECT_EQ(bag->priceText->text(), "10 tokens");
    EXPECT_EQ(objectives->priceText->text(), "10 tokens");
    Draw("world_shop_extras_tab");

    // 500 coins do not pay for the train: refused, nothing bought.
    Click(*train->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), 500);
    EXPECT_FALSE(sy::ShipmentController::instance()->Trains().GetTrain("Hauler").HasPurchased());

    PastTheRateLimit();
    // This sets the balance and does not add to it: 2000 less the price of 1500 leaves 500. That
    // equals the balance after the refused click, so HasPurchased is what tells the sale from the
    // refusal.
    sy::PlayerProgression::instance()->SetBalance("Coins", 2000);
    Click(*train->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), 500);
    EXPECT_TRUE(sy::ShipmentController::instance()->Trains().GetTrain("Hauler").HasPurchased());
    EXPECT_FALSE(badge->notificationSymbol->activeSelf()) << "the badge goes with the last train to buy";
    EXPECT_FALSE(train->GetData()->HasStockAvailable(nullptr)) << "a train is sold once";

    // The train's purchase has just set the limiter again, so it is moved back before the bag is
    // clicked.
    PastTheRateLimit();
    const int iron = IronInBank(*Save());
    // Exactly the bag's price, so the sale must leave 0.
    sy::PlayerProgression::instance()->SetBalance("Tokens", 10);
    Click(*bag->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Tokens"), 0);
    // The total is compared with the one taken before the click, so it does not matter how the
    // three tiles are spread over the save's entries.
    EXPECT_EQ(IronInBank(*Save()), iron + 3);
}

}  // namespace
}  // namespace world_shop_test
