// The tile shop's help popup and its container pack as a player meets them in the shipped World scene: the
// "Help" button opens the page on tile values under it, kept inside the window, and its close button or a
// swipe of the pages hides it; the container pack's page shows its containers, and buying it takes the
// tokens and puts its three containers in the save's queue and in the row beside the XP bar.
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/screens/tiles/tile_shop_info_popup.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/queued_container_display.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "ui/controls/two_tone_button.h"
#include "ui/tabs/custom_tab_view.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::TileShopInfoPopup;

class TileShopInfoWorldTest : public WorldShopTest {
  protected:
    sy::economy::TileShopScreen& OpenTileShop() {
        auto* trade = engine::FindObjectOfType<sy::TileTradeScreen>();
        EXPECT_NE(trade, nullptr);
        Click(*trade->shopButton());
        EXPECT_TRUE(FrameUntil([&] { return Shops()->tileShopWindow()->IsShowing(); }, 2.0f));
        Frame(12);
        return *Shops()->tileShop();
    }
    static sy::TwoToneButton& ButtonAt(const engine::Component& root, const char* path) {
        return *root.transform().Find(path)->gameObject().GetComponent<sy::TwoToneButton>();
    }
};

TEST_F(TileShopInfoWorldTest, TheHelpButtonShowsItsPageUnderItAndCloseOrASwipeHidesIt) {
    OpenWorldForShopping();
    sy::economy::TileShopScreen& shop = OpenTileShop();
    auto* popup = shop.gameObject().transform().Find("Plate/InfoPopup");
    ASSERT_NE(popup, nullptr) << "the tile shop has its help";
    TileShopInfoPopup& info = *popup->gameObject().GetComponent<TileShopInfoPopup>();
    engine::ui::CanvasGroup& group = *info.popupCanvas;
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.blocksRaycasts) << "hidden, it lets taps through to the pages";
    ASSERT_EQ(info.createdPrefabs().size(), 1u);

    Click(ButtonAt(shop, "Plate/InfoButton"));
    Frame(2);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_TRUE(info.createdPrefabs()[0]->gameObject().activeSelf());
    EXPECT_TRUE(info.closePopupButton->interactable());
    // Under its button, and at least a tenth of its width inside the window's left edge.
    const auto& rt = engine::ui::RectTransform::Of(info.gameObject());
    EXPECT_GE(rt.anchoredPosition().x, 0.1f * rt.rect().width - 0.01f);
    EXPECT_LT(rt.transform().position().y,
              ButtonAt(shop, "Plate/InfoButton").transform().position().y + 1.0f);
    Draw("tile_shop_help");

    Click(*info.closePopupButton);
    Frame(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(info.closePopupButton->interactable());

    Click(ButtonAt(shop, "Plate/InfoButton"));
    Frame(1);
    ASSERT_EQ(group.alpha, 1.0f);
    shop.tabView->OnStartedDragging.Invoke();  // the pages are swiped
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(TileShopInfoWorldTest, TheContainerPackShowsItsContainersAndGoesIntoTheRowWhenBought) {
    OpenWorldForShopping();
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency::Tokens(), 25);
    ASSERT_EQ(Save()->GetBalance("Tokens"), 30);
    sy::economy::TileShopScreen& shop = OpenTileShop();
    ASSERT_EQ(shop.createdPanels.size(), 5u) << "the four authored pages and the yearly page";
    sy::economy::PurchasePanel& panel = *shop.createdPanels[3];
    ASSERT_EQ(panel.itemData->name, "container_pack");
    sy::CustomTabView& view = *shop.tabView;
    for (int page = 1; page <= 3; ++page) {
        Click(ButtonAt(shop, "Plate/Next"));
        ASSERT_TRUE(FrameUntil([&] { return view.activeViewIndex() == page && !view.snapping(); }, 2.0f));
    }
    ASSERT_TRUE(FrameUntil([&] { return panel.IsLoaded(); }, 3.0f));
    sy::economy::PurchasePanelPack& pack = *panel.purchasePack();
    for (const char* box : {"PackItems/Container0", "PackItems/Container1", "PackItems/Container2"})
        EXPECT_NE(pack.transform().Find(box), nullptr) << box;
    Frame(4);
    Draw("tile_shop_container_pack");

    sy::economy::SimplePurchaseButton& buy = *pack.simplePurchaseButton;
    ASSERT_TRUE(FrameUntil([&] { return buy.button->interactable(); }, 3.0f));
    Click(*buy.button);
    EXPECT_EQ(Save()->GetBalance("Tokens"), 10);
    EXPECT_EQ(Save()->GetInt("shop_container_pack", 0), 1);
    EXPECT_EQ(Save()->QueuedRewards().queuedContainerNames.size(), 3u);
    sy::economy::QueuedContainerDisplay& row = *engine::FindObjectOfType<sy::XPBarScreen>()->containers();
    EXPECT_EQ(row.containers().size(), 3u) << "the containers join the row beside the XP bar";
}

}  // namespace
}  // namespace world_shop_test
