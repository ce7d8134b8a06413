// The tabbed shop as a player meets it in the shipped World scene, by mouse only: the map's "Shop" button
// opens it on its tile tab, a tap on a pack's buy button pays for it and puts its tiles in the drawer, the
// balance in the shop and in the save both drop, and a second purchase the player cannot pay for is
// refused with the reason and changes nothing, as is an advert-priced item on the desktop. The save on
// disk holds the purchase once, and a restart of the game on that save finds the same balance and tiles.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/time/zintu_time.h"
#include "economy/currency/currency_label.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/world.h"
#include "engine/ui/text/text.h"
#include "mapscreens/round_launcher.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "ui/controls/two_tone_button.h"
#include "ui/labels/ui_text_create_coin_icon.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::TabbedShopControl;
using sy::economy::TabbedShopItem;

/// The row of the item `name` on the tab shown now.
TabbedShopItem* RowOf(const TabbedShopControl& shop, const std::string& name) {
    const TabbedShopControl::TabInfo* info = shop.Info(*shop.currentSelectedTab());
    if (!info || !info->panelControl.Get()) return nullptr;
    for (const engine::Ref<TabbedShopItem>& row : info->panelControl->panelItems)
        if (TabbedShopItem* r = row.Get(); r && r->GetData() && r->GetData()->name == name) return r;
    return nullptr;
}

int WoodInBank(const sy::PlayerDataStore& save) {
    int n = 0;
    for (const sy::TileDefinition& e : save.tiles)
        if (!e.IsKeptAside() && e.tileValue == sy::TileValue::Wood) n += e.count;
    return n;
}

/// The save as written on disk, or null.
nlohmann::json SavedPlayer(const std::filesystem::path& dir) {
    std::ifstream in(dir / "settings.json");
    if (!in) return nullptr;
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return nullptr;
    return nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
}

class TabbedShopWorldTest : public WorldShopTest {};

TEST_F(TabbedShopWorldTest, AShopTapBuysATilePackOnceAndTheBalanceDropsOnScreenAndInTheSave) {
    OpenWorldForShopping();
    sy::economy::ShopScreens& shops = *Shops();
    const std::int64_t coinsBefore = Save()->GetBalance("Coins");
    ASSERT_EQ(coinsBefore, 500) << "a new player's coins";
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    const int woodInDrawer = drawer->GetTileCount(sy::TileValue::Wood);
    const int woodInBank = WoodInBank(*Save());

    Click(*shops.shopButton());
    ASSERT_TRUE(FrameUntil([&] { return shops.shopWindow()->IsShowing(); }, 2.0f));
    TabbedShopControl& shop = *shops.shop();
    ASSERT_NE(shop.currentSelectedTab(), nullptr);
    EXPECT_EQ(shop.currentSelectedTab()->name, "tiles") << "the button opens the tile tab";
    TabbedShopItem* wood = RowOf(shop, "tile_pack_wood");
    ASSERT_NE(wood, nullptr);
    Frame(4);  // the window's fade
    Draw("world_shop_tiles_tab");

    Click(*wood->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), coinsBefore - 300);
    EXPECT_EQ(WoodInBank(*Save()), woodInBank + 4);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);
    // On screen: the shop's coin balance counts down to the new value, and the drawer holds the tiles.
    auto* coinsLabel = shop.gameObject().transform().Find("Plate/Balance_Coins/Value");
    ASSERT_NE(coinsLabel, nullptr);
    engine::ui::Text* coinsText = coinsLabel->gameObject().GetComponent<engine::ui::Text>();
    EXPECT_TRUE(FrameUntil([&] { return coinsText->text() == "Coins: 200 $"; }, 3.0f)) << coinsText->text();
    // The currency's character is shown as the coin's icon, standing over it.
    const auto* icons = coinsLabel->gameObject().GetComponent<sy::UITextCreateCoinIcon>();
    ASSERT_NE(icons, nullptr);
    EXPECT_TRUE(FrameUntil([&] { return icons->existingIcons().size() == 1u; }, 1.0f));
    EXPECT_TRUE(
        FrameUntil([&] { return drawer->GetTileCount(sy::TileValue::Wood) == woodInDrawer + 4; }, 3.0f))
        << drawer->GetTileCount(sy::TileValue::Wood);
    // On disk at once (the restart below reads it back).
    const nlohmann::json saved = SavedPlayer(data().path());
    ASSERT_TRUE(saved.is_object()) << "no save on disk";

    // A second tap within the rate limit is a double click: nothing more is bought.
    Click(*wood->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), coinsBefore - 300);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);

    // Past the limit, 200 coins cannot pay 300: refused with the reason, and nothing minted.
    shops.rateLimiter()->SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    Click(*wood->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), coinsBefore - 300);
    EXPECT_EQ(WoodInBank(*Save()), woodInBank + 4);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);
    ASSERT_NE(shop.statusLabel.Get(), nullptr);
    EXPECT_EQ(shop.statusLabel->text(), "You need 100 more coins");
    Draw("world_shop_refused");

    // The tabs: the coins tab's button shows its rows and hides the tiles'.
    sy::economy::TabbedShopTab* coinsTab = nullptr;
    for (const engine::Ref<sy::economy::TabbedShopTab>& t : shop.tabButtons)
        if (t.Get() && t->tabData->name == "coins") coinsTab = t.Get();
    ASSERT_NE(coinsTab, nullptr);
    Click(*coinsTab);
    EXPECT_EQ(shop.currentSelectedTab()->name, "coins");
    EXPECT_TRUE(coinsTab->isSelected());
    EXPECT_EQ(RowOf(shop, "tile_pack_wood"), nullptr);
    EXPECT_NE(RowOf(shop, "coins_small"), nullptr);
    // On the desktop no advert is ever ready: the advert-priced coins are refused with the reason.
    TabbedShopItem* advert = RowOf(shop, "coins_advert");
    ASSERT_NE(advert, nullptr);
    shops.rateLimiter()->SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    Click(*advert->purchaseButton);
    EXPECT_EQ(Save()->GetBalance("Coins"), coinsBefore - 300);
    EXPECT_EQ(Save()->GetInt("shop_coins_advert", 0), 0);
    EXPECT_EQ(shop.statusLabel->text(), "No advert is available right now");
    Frame(2);
    Draw("world_shop_coins_tab");

    // After a restart on the same save the purchase is there once.
    RestartGame();
    EXPECT_EQ(Save()->GetBalance("Coins"), coinsBefore - 300);
    EXPECT_EQ(WoodInBank(*Save()), woodInBank + 4);
    EXPECT_EQ(Save()->GetInt("shop_tile_pack_wood", 0), 1);
}

}  // namespace
}  // namespace world_shop_test
