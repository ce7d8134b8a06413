// The XP bar: it fills with landed coins only, buys its container when full and showing, goes back to
// waiting when the next one is paid for, cycles while hidden, and steps back when another purchase runs.
#include <gtest/gtest.h>

#include "economy/currency/currency_collection_animation.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "economy_fixture.h"
#include "engine/app/screen.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;
using State = AutoPurchaseXPBar::State;

class XPBarTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        PurchasePrice::ResetForTest();
        engine::GameObject& canvas = MakeCanvas(640, 360);
        animation = &MakeCoinAnimation(canvas, Currency::Coins());
        animation->delayRange = {0.0f, 0.0f};
        animation->durationRange = {0.4f, 0.4f};  // lands after 0.1 s
        engine::GameObject& row = engine::GameObject::Create("Row", &canvas.transform());
        engine::ui::RectTransform::Of(row);
        display = &row.AddComponent<QueuedContainerDisplay>();

        auto box = std::make_shared<RewardBoxData>();
        box->boxChances.Add("ContainerBronze", 1.0f);
        box->cargoTypeForRewardQueue._name.key = "Cargo_Container";
        item = std::make_shared<TabbedShopItemData_Item>();
        item->name = "xp_container";
        item->item = box;
        item->purchasePrice.virtualCurrency = CurrencyAmount(1000);

        engine::GameObject& barObject = engine::GameObject::Create("XPBar", &canvas.transform());
        barObject.SetActive(false);
        bar = &barObject.AddComponent<AutoPurchaseXPBar>();
        bar->itemToBuy = item;
        bar->SetQueuedContainers(display);
        barObject.SetActive(true);
        states = AutoPurchaseXPBar::OnXPBarChangedState.Subscribe([this](State s) { changes.push_back(s); });
    }
    /// Runs frames until the bar is in `state` or `seconds` pass; the time it took.
    float RunUntil(State state, float seconds) {
        float t = 0.0f;
        while (bar->currentState() != state && t < seconds) {
            eng().RunFrames(1);
            t += 1.0f / 60.0f;
        }
        return t;
    }
    CurrencyCollectionAnimation* animation = nullptr;
    QueuedContainerDisplay* display = nullptr;
    std::shared_ptr<TabbedShopItemData_Item> item;
    AutoPurchaseXPBar* bar = nullptr;
    std::vector<State> changes;
    engine::Subscription states;
};

TEST_F(XPBarTest, ItFillsWithLandedCoinsOnlyAndBuysWhenFull) {
    SetBalance("Coins", 800);
    eng().RunFrames(2);
    // 400 given from the screen: 1200 in the balance, 800 landed while they fly.
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 400, engine::Vector2(0.2f, 0.2f));
    EXPECT_FLOAT_EQ(bar->currentSlider.targetValue(), 0.8f);
    EXPECT_EQ(bar->xpLabel.target(), 800);
    EXPECT_EQ(bar->currentState(), State::IDLE);
    eng().RunFrames(1);
    EXPECT_EQ(bar->currentState(), State::WAITING_TO_FILL);  // affordable: waits for the fill
    EXPECT_EQ(Balance("Coins"), 1200);
    // When they land the fill reaches 1.2 and the bar buys as its slider passes 0.975.
    RunUntil(State::GETTING_CONTAINER, 3.0f);
    ASSERT_EQ(bar->currentState(), State::GETTING_CONTAINER);
    EXPECT_EQ(Balance("Coins"), 200);
    EXPECT_EQ(item->numPurchased(), 1);
    EXPECT_EQ(display->boxesBeingDisplayed(), 1);
    EXPECT_FLOAT_EQ(bar->currentSlider.currentValue(), 0.0f);  // reset after the purchase
    // Not enough for another: idle half a second after the container settles.
    RunUntil(State::IDLE, 2.0f);
    EXPECT_EQ(bar->currentState(), State::IDLE);
    EXPECT_EQ(changes, (std::vector<State>{State::WAITING_TO_FILL, State::GETTING_CONTAINER, State::IDLE}));
}

TEST_F(XPBarTest, TheFillStopsAtOneAndAHalfAndAPaidNextContainerWaitsAtOnce) {
    SetBalance("Coins", 2000);
    bar->UpdateCurrencyValues();
    EXPECT_FLOAT_EQ(bar->currentSlider.targetValue(), 1.5f);
    RunUntil(State::GETTING_CONTAINER, 3.0f);
    ASSERT_EQ(bar->currentState(), State::GETTING_CONTAINER);
    EXPECT_EQ(Balance("Coins"), 1000);
    changes.clear();
    RunUntil(State::WAITING_TO_FILL, 2.0f);
    EXPECT_EQ(changes, std::vector<State>{State::WAITING_TO_FILL});
}

TEST_F(XPBarTest, AHiddenBarNeverBuysAndStaysIdleUntilItShows) {
    SetBalance("Coins", 1000);
    bar->Hide();
    eng().RunFrames(1);
    changes.clear();
    eng().RunFrames(8 * 60);  // eight seconds: more than two of the old wake-ups
    EXPECT_EQ(bar->currentState(), State::IDLE);
    EXPECT_TRUE(changes.empty()) << "no flipping while it cannot buy";
    EXPECT_EQ(item->numPurchased(), 0);
    bar->Show();
    eng().RunFrames(1);
    EXPECT_EQ(bar->currentState(), State::WAITING_TO_FILL) << "shown, it waits to fill again";
}

TEST_F(XPBarTest, APurchaseRunningElsewhereSendsTheBarBackToIdle) {
    SetBalance("Coins", 1000);
    // An advert purchase that waits for its result holds the purchase count up.
    struct Waiting : RewardedAdverts {
        std::function<void(AdvertResult)> done;
        bool IsReady(const std::string&) const override { return true; }
        bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)> d) override {
            done = std::move(d);
            return true;
        }
    } adverts;
    PurchasePrice advert;
    advert.purchaseType = PurchasePrice::Method::ADVERT;
    advert.rewardedVideo = "video";
    advert.DoPurchase(0, &adverts, [](PurchaseResult) {});
    ASSERT_TRUE(PurchasePrice::IsProcessingPurchases());
    // Each try steps back to idle at once, and the bar tries again when it next waits.
    const auto backToIdle = AutoPurchaseXPBar::OnXPBarFinishedAnimating.Subscribe(
        [this] { EXPECT_EQ(PurchasePrice::activePurchaseCount(), 1); });
    RunUntil(State::GETTING_CONTAINER, 2.0f);
    EXPECT_NE(bar->currentState(), State::GETTING_CONTAINER);
    EXPECT_TRUE(log.Contains("Can't make purchase while other purchases are active"));
    EXPECT_EQ(Balance("Coins"), 1000);
    adverts.done(AdvertResult::Skipped);
    RunUntil(State::GETTING_CONTAINER, 2.0f);
    EXPECT_EQ(Balance("Coins"), 0);
}

}  // namespace
