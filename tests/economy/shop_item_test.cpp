// Shop items: a purchase sequence pays, stamps, gives and counts, then writes once; limits, daily and
// spaced purchases; currency amounts with bonus and rounding; the shipped shop data loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "economy/currency/currency_collection_animation.h"
#include "economy/shop/reward_box_data.h"
#include "economy/shop/reward_item_currency.h"
#include "economy/shop/tabbed_shop_item_data_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "economy_fixture.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

std::chrono::seconds Secs(long long s) {
    return std::chrono::seconds(s);
}

// Fixture that writes the signals of a purchase into one ordered list of strings, so a test can
// compare the order of paying, giving, saving and reporting as well as the result.
class ShopItemTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Done before the subscriptions below, so that nothing the reset may raise ends up in the
        // list.
        PurchasePrice::ResetForTest();
        subs += sy::PlayerProgression::OnDataWillSave.Subscribe([this](sy::PlayerProgression&) {
            ++writes;
            events.push_back("write");
        });
        subs += CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency& c) {
            // The balance is read inside the handler, so the entry also proves that the new amount
            // is in place when the signal goes out: paying 100 out of 300 logs "updated Coins
            // 200".
            events.push_back("updated " + c.name() + " " + std::to_string(Balance(c.name())));
        });
        subs += CurrencyManager::OnCurrencyGivenFromScreenPos.Subscribe(
            [this](const Currency& c, std::int32_t v, engine::Vector2) {
                events.push_back("flying " + std::to_string(v) + " " + c.name());
            });
        subs += PurchasePrice::OnBeganPurchasingSequence.Subscribe(
            [this](const PurchasePrice&) { events.push_back("begin"); });
        subs += PurchasePrice::OnCompletedPurchaseSequence.Subscribe([this](const PurchasePrice&, bool ok) {
            events.push_back(ok ? "complete ok" : "complete failed");
        });
    }
    // Makes the callback handed to AttemptPurchase. It reads lastItem when it is called, not when
    // it is made, so lastItem must be set before the purchase. The count in the text shows whether
    // the item was counted before the callback ran.
    std::function<void(bool)> Record() {
        return [this](bool ok) {
            events.push_back(std::string(ok ? "bought" : "not bought") + " count " +
                             std::to_string(lastItem->numPurchased()));
        };
    }
    // Makes an item that costs the given price in Coins and gives 3 Tokens. It also points
    // lastItem at the new item, so after a second call Record reports on the newer one.
    std::shared_ptr<TabbedShopItemData_Item> CoinGiftItem(int price) {
        auto gift = std::make_shared<RewardItem_Currency>();
        gift->amount = CurrencyAmount(Currency::Tokens(), 3);
        auto item = std::make_shared<TabbedShopItemData_Item>();
        item->name = "token_gift";
        item->item = gift;
        item->purchasePrice.virtualCurrency = CurrencyAmount(price);
        // The extra 50 applies once more than one has been bought. At a price of 100, counts 0 and
        // 1 still pay 100, and count 2 pays 150.
        item->purchasePrice.stepUpCostAfterN = {{1, 50}};
        lastItem = item;
        return item;
    }
    std::vector<std::string> events;
    int writes = 0;
    // The item whose count Record prints; tests that build their item by hand set it themselves.
    std::shared_ptr<TabbedShopItemData> lastItem;
    // Declared last and therefore destroyed first, before the list and the counter that the
    // handlers write to.
    engine::SubscriptionSet subs;
};

TEST_F(ShopItemTest, APurchaseSequencePaysGivesCountsAndWritesOnce) {
    SetBalance("Coins", 300);
    auto item = CoinGiftItem(100);
    // The first two purchases cost 100 each, the third 150, more than is left.
    struct Step {
        std::vector<std::string> events;
        std::int64_t coins;
        std::int64_t tokens;
    };
    // The third attempt costs 150 with 100 left: the sequence begins and completes as failed, with
    // no payment, gift, count or write in between.
    const std::vector<Step> steps = {
        {{"begin", "updated Coins 200", "updated Tokens 3", "write", "bought count 1", "complete ok"},
         200,
         3},
        {{"begin", "updated Coins 100", "updated Tokens 6", "write", "bought count 2", "complete ok"},
         100,
         6},
        {{"begin", "not bought count 2", "complete failed"}, 100, 6},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        events.clear();
        item->AttemptPurchase(Record(), nullptr, nullptr, nullptr);
        EXPECT_EQ(events, steps[i].events) << "purchase " << i + 1;
        EXPECT_EQ(Balance("Coins"), steps[i].coins);
        EXPECT_EQ(Balance("Tokens"), steps[i].tokens);
    }
    // One write for each of the two successful purchases and none for the failed one.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(item->lastPurchaseTime(), save_test::FIXED_NOW);
    // What was written holds all of it.
    Restart();
    EXPECT_EQ(item->numPurchased(), 2);
    EXPECT_EQ(Balance("Coins"), 100);
    EXPECT_EQ(Balance("Tokens"), 6);
    EXPECT_EQ(item->lastPurchaseTime(), save_test::FIXED_NOW);
}

TEST_F(ShopItemTest, AnItemThatWouldGiveNothingIsRefusedBeforePayment) {
    SetBalance("Coins", 500);
    std::vector<std::shared_ptr<TabbedShopItemData>> items;
    auto noReward = std::make_shared<TabbedShopItemData_Item>();
    items.push_back(noReward);
    auto noBoxes = std::make_shared<TabbedShopItemData_Containers>();
    items.push_back(noBoxes);
    auto noCoins = std::make_shared<TabbedShopItemData_Currency>();
    noCoins->baseCurrencyOnPurchased = CurrencyAmount(40);
    noCoins->roundToNearest = 100;  // rounds down to 0
    items.push_back(noCoins);
    for (const auto& item : items) {
        item->name = "empty";
        item->purchasePrice.virtualCurrency = CurrencyAmount(100);
        lastItem = item;
        events.clear();
        item->AttemptPurchase(Record(), nullptr, nullptr, nullptr);
        // Neither "begin" nor "complete" appears, so the refusal comes before the payment sequence
        // starts, yet the caller still gets its callback with false.
        EXPECT_EQ(events, std::vector<std::string>{"not bought count 0"});
    }
    EXPECT_EQ(Balance("Coins"), 500);
    // One logged error for each of the three items.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "gives nothing"), 3);
}

TEST_F(ShopItemTest, LimitsStockAndTimes) {
    auto item = CoinGiftItem(0);
    item->purchasePrice.purchaseType = PurchasePrice::Method::FREE;
    EXPECT_TRUE(item->HasStockAvailable(nullptr));
    item->maxNumberPurchasable = 1;
    item->AttemptPurchase(Record(), nullptr, nullptr, nullptr);
    EXPECT_FALSE(item->HasStockAvailable(nullptr));
    // Zero means no limit, so the item is in stock again although one has been bought.
    item->maxNumberPurchasable = 0;
    EXPECT_TRUE(item->HasStockAvailable(nullptr));

    // Spaced: two hours after the last purchase.
    item->isTimeLimited = true;
    item->timeBetweenPurchases = 2;
    item->timeUnit = sy::TimeUnit::HOURS;
    // The purchase above stamped the current time and the clock has not moved since, so the full
    // two hours are left: 2 * 3600 = 7200 s.
    EXPECT_EQ(item->timeLeftUntilPurchase(), Secs(7200));
    // Advances by exactly the remaining time, which checks that the end of the span already counts
    // as available.
    env->clock->Advance(Secs(7200));
    EXPECT_TRUE(item->IsTimeLimitedPurchaseAvailable());
    // Never bought: available at once.
    auto fresh = CoinGiftItem(0);
    fresh->isTimeLimited = true;
    fresh->timeBetweenPurchases = 2;
    fresh->timeUnit = sy::TimeUnit::HOURS;
    EXPECT_TRUE(fresh->IsTimeLimitedPurchaseAvailable());
}

TEST_F(ShopItemTest, ADailyItemComesBackAtTheNextLocalMidnight) {
    // Local days are UTC days here, so the midnights below are the local ones.
    const char* previous = std::getenv("TZ");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string kept = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // Puts the time zone back when the test's scope ends, also when it leaves early, so that later
    // tests in the process see the original zone. A variable that was not set is removed again,
    // which differs from setting it to an empty value.
    struct RestoreZone {
        bool had;
        std::string zone;
        ~RestoreZone() {
            if (had) {
                setenv("TZ", zone.c_str(), 1);
            } else {
                unsetenv("TZ");
            }
            // The C library takes up the changed variable when tzset is called.
            tzset();
        }
    } restore{previous != nullptr, kept};
    auto item = CoinGiftItem(0);
    item->isTimeLimited = true;
    item->isDailyPurchase = true;
    const sy::DateTime lateEvening = sy::DateTime::FromCivil(2024, 3, 14, 23, 59, 0, sy::DateTimeKind::Utc);
    env->clock->SetDeviceUtc(lateEvening);
    // Sets the stamp directly, without a purchase. From 23:59 it is 60 s to midnight, however
    // short that is after buying.
    item->SetLastPurchaseTime(lateEvening);
    EXPECT_EQ(item->timeLeftUntilPurchase(), Secs(60));
    const sy::DateTime afterMidnight = sy::DateTime::FromCivil(2024, 3, 15, 0, 1, 0, sy::DateTimeKind::Utc);
    env->clock->SetDeviceUtc(afterMidnight);
    item->SetLastPurchaseTime(afterMidnight);
    // The stamp is now one minute into the new day, so the wait runs to the following midnight:
    // 86400 - 60 = 86340 s.
    EXPECT_EQ(item->timeLeftUntilPurchase(), Secs(86400 - 60));
    // Being seen is tracked apart from being bought: the purchase stamp of the same day does not
    // count as seen.
    EXPECT_FALSE(item->HasSeenToday());
    item->SetLastSeenTime(afterMidnight);
    EXPECT_TRUE(item->HasSeenToday());
    // A day later it is 00:01 on the 16th, a new local day, so the item counts as unseen again.
    env->clock->Advance(Secs(86400));
    EXPECT_FALSE(item->HasSeenToday());
}

TEST_F(ShopItemTest, CurrencyItemsGiveABonusRoundedToAStep) {
    // One row of the table: the inputs of a currency item, then the units it should give and the
    // bonus it should show.
    struct Case {
        const char* name;
        int base;
        float bonus;
        TabbedShopItemData_Currency::Rounding rounding;
        float step;
        // With a base item, the base amount is scaled by the ratio of the two prices before the
        // bonus is applied.
        int baseItemCost;  // 0: no base item
        int ownCost;
        int units;
        // Worked out from the rounded units, not from the configured bonus, so it can be lower
        // than that or even negative.
        int shownBonus;
    };
    using R = TabbedShopItemData_Currency::Rounding;
    // The scaled case: 1000 * 250 / 100 = 2500, times 1.1 is 2750, floored to 2700, which is 8%
    // over 2500. Half a step goes to the even multiple: 1150 is 11.5 steps and becomes 12, 1250 is
    // 12.5 steps and also becomes 12, which shows as -4%. The ceiling case gives 1100 for 1010, or
    // 8.9%, shown as 9.
    const std::vector<Case> cases = {
        {"own amount", 1000, 1.1f, R::Floor, 100, 0, 10, 1100, 10},
        {"coarse step", 1000, 1.1f, R::Floor, 1000, 0, 10, 1000, 0},
        {"scaled by price", 1000, 1.1f, R::Floor, 100, 100, 250, 2700, 8},
        {"half to even up", 1150, 1.0f, R::Round, 100, 0, 10, 1200, 4},
        {"half to even down", 1250, 1.0f, R::Round, 100, 0, 10, 1200, -4},
        {"ceiling", 1010, 1.0f, R::Ceiling, 100, 0, 10, 1100, 9},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<TabbedShopItemData_Currency>();
        item->name = "coins";
        item->bonusAmountPercentage = c.bonus;
        item->roundingType = c.rounding;
        item->roundToNearest = c.step;
        item->purchasePrice.virtualCurrency = CurrencyAmount(Currency::Tokens(), c.ownCost);
        // The amount is set on the base item or on the item itself, never on both, so each case
        // tests one source.
        if (c.baseItemCost > 0) {
            item->baseItem = std::make_shared<TabbedShopItemData_Currency>();
            item->baseItem->baseCurrencyOnPurchased = CurrencyAmount(c.base);
            item->baseItem->purchasePrice.virtualCurrency =
                CurrencyAmount(Currency::Tokens(), c.baseItemCost);
        } else {
            item->baseCurrencyOnPurchased = CurrencyAmount(c.base);
        }
        EXPECT_EQ(item->unitsToReceivePerPurchase(), c.units) << c.name;
        EXPECT_EQ(item->adjustedBonusPercentage(), c.shownBonus) << c.name;
        EXPECT_EQ(item->GetBonusLabel(), std::to_string(c.shownBonus) + "%") << c.name;
    }
}

TEST_F(ShopItemTest, ABoughtCurrencyItemFliesItsCoinsFromTheScreenCentre) {
    SetBalance("Tokens", 10);
    auto item = std::make_shared<TabbedShopItemData_Currency>();
    item->name = "coins";
    item->baseCurrencyOnPurchased = CurrencyAmount(1000);
    // The bonus is left at its default, which turns 1000 into the 1100 expected below.
    item->roundToNearest = 100;
    item->purchasePrice.virtualCurrency = CurrencyAmount(Currency::Tokens(), 10);
    lastItem = item;
    item->AttemptPurchase(Record(), nullptr, nullptr, nullptr);
    // The price is taken first. The flight is then announced before the balance of Coins changes,
    // and the write comes once both balances are final.
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin", "updated Tokens 0", "flying 1100 Coins",
                                        "updated Coins 1100", "write", "bought count 1", "complete ok"}));
}

TEST_F(ShopItemTest, ScaledRewardsFollowTheTargetPrice) {
    auto target = CoinGiftItem(30);
    RewardItem_CurrencyScaled scaled;
    scaled.targetPrice = target;
    EXPECT_EQ(scaled.amount().value, 10);  // 7 rounds down to 0, raised to the minimum
    // A quarter of the target's price is given: 1000 yields 250. The price is read at each call,
    // so changing the target is enough.
    target->purchasePrice.virtualCurrency = CurrencyAmount(1000);
    target->purchasePrice.stepUpCostAfterN.clear();
    EXPECT_EQ(scaled.amount().value, 250);
    RewardItem_WindCurrency wind;
    wind.targetPrice = target;
    // The fill moves the share of the price from 10% to 50%. Half full gives 30% of 1000, which is
    // 300; fills outside 0 to 1 are held at the ends, so 2 gives 500 and -1 gives 100.
    wind.minimumPercent = 0.1f;
    wind.maximumPercent = 0.5f;
    wind.roundToNearest = 50;
    for (auto [fill, value] : std::vector<std::pair<float, int>>{
             {0.0f, 100}, {0.5f, 300}, {1.0f, 500}, {2.0f, 500}, {-1.0f, 100}}) {
        wind.currencyPercent = fill;
        EXPECT_EQ(wind.amount().value, value) << fill;
    }
}

TEST_F(ShopItemTest, TheShippedShopLoadsAndAContainerPackQueuesItsBoxes) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    for (const char* path :
         {"economy/shop/xp_container", "economy/shop/container_pack", "economy/shop/lucky_pull",
          "economy/shop/coins_small", "economy/shop/coins_large"}) {
        EXPECT_TRUE(engine::Resources::Load<TabbedShopItemData>(path)) << path;
    }
    EXPECT_TRUE(engine::Resources::Load<RewardItem>("economy/rewards/container_share_coins"));
    EXPECT_TRUE(engine::Resources::Load<RewardItem>("economy/rewards/coin_gift"));
    // Counts errors of any text, so a problem logged while loading fails the test even if the
    // asset itself came back.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto large = engine::Resources::Load<TabbedShopItemData_Currency>("economy/shop/coins_large");
    EXPECT_EQ(large->unitsToReceivePerPurchase(), 2700);
    auto pack = engine::Resources::Load<TabbedShopItemData>("economy/shop/container_pack");
    SetBalance("Tokens", 20);
    int queued = 0;
    // Listens before the purchase; the pack raises one signal for each of its three boxes, and the
    // save's queue has to grow by the same number.
    auto sub = RewardBoxData::OnRewardBoxQueued.Subscribe(
        [&](const sy::RewardBoxID&, engine::Transform*) { ++queued; });
    lastItem = pack;
    pack->AttemptPurchase(Record(), nullptr, nullptr, nullptr);
    EXPECT_EQ(queued, 3);
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames.size(), 3u);
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames[0].cargoType.name(), "CARGO_CONTAINER");
}

}  // namespace
