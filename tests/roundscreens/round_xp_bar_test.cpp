// The XP bar in a round: handed the round's state stack, it buys its container only while a state that
// allows it is on top (not while trains run), and grows in its highlight states while a container is on its
// way, back to its own size after.
#include <gtest/gtest.h>

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/ui/core/rect_transform.h"
#include "round_screens_fixture.h"

namespace round_xp_bar_test {

using namespace roundscreens_test;
using sy::economy::AutoPurchaseXPBar;
using BarState = AutoPurchaseXPBar::State;

class RoundXPBarTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        sy::economy::PurchasePrice::ResetForTest();
        engine::GameObject& canvas = MakeCanvas(1280, 720);
        engine::GameObject& row = engine::GameObject::Create("Row", &canvas.transform());
        engine::ui::RectTransform::Of(row);
        display = &row.AddComponent<sy::economy::QueuedContainerDisplay>();
        auto box = std::make_shared<sy::economy::RewardBoxData>();
        box->boxChances.Add("ContainerBronze", 1.0f);
        box->cargoTypeForRewardQueue._name.key = "Cargo_Container";
        item = std::make_shared<sy::economy::TabbedShopItemData_Item>();
        item->name = "xp_container";
        item->item = box;
        item->purchasePrice.virtualCurrency = sy::economy::CurrencyAmount(1000);
        engine::GameObject& barObject = engine::GameObject::Create("XPBar", &canvas.transform());
        engine::ui::RectTransform::Of(barObject);
        barObject.SetActive(false);
        bar = &barObject.AddComponent<AutoPurchaseXPBar>();
        bar->itemToBuy = item;
        bar->SetQueuedContainers(display);
        bar->gameStates = gsm;
        bar->allowPurchaseInGameStates = {GameState::PostGame, GameState::ScoreScreen};
        bar->highlightScaleStates = {GameState::PostGame};
        bar->highlightScale = {1.25f, 1.25f, 1.0f};
        bar->scaleDuration = 0.2f;
        barObject.SetActive(true);
    }
    /// Frames until the bar is in `state` (at most `seconds`); true when it got there.
    bool RunUntilBar(BarState state, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            if (bar->currentState() == state) return true;
            Frame();
        }
        return bar->currentState() == state;
    }

    sy::economy::QueuedContainerDisplay* display = nullptr;
    std::shared_ptr<sy::economy::TabbedShopItemData_Item> item;
    AutoPurchaseXPBar* bar = nullptr;
};

TEST_F(RoundXPBarTest, ItBuysOnlyInTheRoundStatesThatAllowIt) {
    SetBalance("Coins", 1200);
    BeginInGame();
    bar->UpdateCurrencyValues();
    Seconds(5.0);
    EXPECT_FALSE(bar->CanPurchaseForGameState());
    EXPECT_EQ(bar->currentState(), BarState::IDLE) << "an affordable bar waits quietly while trains run";
    EXPECT_EQ(item->numPurchased(), 0);
    EXPECT_EQ(Balance("Coins"), 1200);

    gsm->ChangeState(GameState::PostGame);
    Frame();
    ASSERT_TRUE(gsm->IsTopState(GameState::PostGame));
    EXPECT_TRUE(bar->CanPurchaseForGameState());
    ASSERT_TRUE(RunUntilBar(BarState::GETTING_CONTAINER, 3.0));
    EXPECT_EQ(item->numPurchased(), 1);
    EXPECT_EQ(Balance("Coins"), 200);
}

TEST_F(RoundXPBarTest, ItGrowsInItsHighlightStatesWhileAContainerIsOnItsWay) {
    SetBalance("Coins", 1200);
    BeginInGame();
    Frame();
    EXPECT_EQ(bar->targetScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    // The cargo pass: the bar wakes to buy, and grows while it does.
    gsm->ChangeState(GameState::PostGame);
    bool grew = false;
    for (int i = 0; i < 30 && !grew; ++i) {
        Frame();
        grew =
            gsm->IsTopState(GameState::PostGame) && bar->targetScale() == engine::Vector3(1.25f, 1.25f, 1.0f);
    }
    ASSERT_TRUE(grew) << "the bar is in state " << static_cast<int>(bar->currentState());
    EXPECT_NE(bar->currentState(), BarState::IDLE);
    // Out of its highlight states it goes back to its own size over its 0.2 s.
    gsm->ChangeState(GameState::ScoreScreen);
    Frame();
    ASSERT_TRUE(gsm->IsTopState(GameState::ScoreScreen));
    EXPECT_EQ(bar->targetScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    Seconds(0.3);
    EXPECT_NEAR(bar->transform().localScale.x, 1.0f, 1e-3f);
}

}  // namespace round_xp_bar_test
