// A few thousand random steps of gives, spends, bag spends, purchases, refunds, claims and frames never
// mint or lose currency: every balance is what was given less what was spent, after every step, and the
// save written and read back at that step holds the same balances. The queue never holds more than was
// given into it, nor less than nothing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/multi_currency.h"
#include "economy/shop/reward_item_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "economy_fixture.h"
#include "engine/app/screen.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;
using Q = sy::CurrencyQueueID;

// Runs random operations against the real economy while a plain map keeps the balances they should
// leave. A step changes the map only when the operation reports success, so a refused call that
// still moved currency shows up as a difference. After the step the balances, the queued amounts
// and, on some steps, a save written and parsed again are compared with the map. The game is also
// restarted at intervals, which the map outlives, so lost or doubled currency would be seen there
// too.
const Currency kCurrencies[] = {Currency::Coins(), Currency::Tokens(), Currency::RocketBoosters()};

class EconomyPropertyTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The purchase state is static and shared between tests, so it is cleared before this one
        // buys anything.
        PurchasePrice::ResetForTest();
        engine::GameObject& canvas = MakeCanvas(640, 360);
        for (const Currency& c : kCurrencies) {
            // One animation for each currency, so queued and claimed amounts of all three have
            // somewhere to go when frames run.
            auto& animation = MakeCoinAnimation(canvas, c);
            animation.delayRange = {0.0f, 0.1f};
            animation.durationRange = {0.1f, 0.3f};
        }
        auto gift = std::make_shared<RewardItem_Currency>();
        gift->amount = CurrencyAmount(Currency::Tokens(), 3);
        item = std::make_shared<TabbedShopItemData_Item>();
        item->name = "property_item";
        item->item = gift;
        item->purchasePrice.virtualCurrency = CurrencyAmount(40);
        // The price is 40 Coins until two are bought and then rises by 15 with each further one:
        // 55 at three, 70 at four.
        item->purchasePrice.stepUpCostAfterN = {{2, 15}};
    }

    // A failed ASSERT leaves only this helper, so the caller has to look at HasFatalFailure() to
    // stop. Looking up a currency not yet in the model gives zero, which is also its starting
    // balance.
    void ExpectBalances(int step, bool readBack) {
        for (const Currency& c : kCurrencies)
            ASSERT_EQ(Balance(c.name()), model[c.name()]) << "step " << step << " " << c.name();
        for (const Currency& c : kCurrencies) {
            const std::int32_t queued = CurrencyCollectionAnimation::GetCurrenciesInQueue(c).value;
            ASSERT_GE(queued, 0) << "step " << step;
            // A queued gift is already in the balance, and spending lowers the balance but not the
            // queue, so the spends are added back. With 50 given into the queue and 30 spent, 50
            // are queued against a balance of 20, and 20 + 30 still covers them.
            ASSERT_LE(queued, Balance(c.name()) + spentSinceQueued[c.name()]) << "step " << step;
        }
        if (!readBack) return;
        // The save as it would be written now reads back with the same balances.
        const sy::PlayerDataStore read = sy::PlayerDataStore::Load(save().ToJSON());
        for (const Currency& c : kCurrencies) {
            const auto it = read.currencyBalance.find(c.name());
            // A currency without an entry in the save that was read back counts as zero.
            const std::int64_t v = it == read.currencyBalance.end() ? 0 : it->second.Value();
            ASSERT_EQ(v, model[c.name()]) << "read back at step " << step << " " << c.name();
        }
    }

    std::shared_ptr<TabbedShopItemData_Item> item;
    std::map<std::string, std::int64_t> model;
    // The total spent since the test began; it is not reset when a queue empties, so the bound it
    // supports only grows looser.
    std::map<std::string, std::int64_t> spentSinceQueued;
    std::vector<CurrencyAmount> spent;  // what a refund may give back
};

TEST_F(EconomyPropertyTest, RandomStepsNeverMintOrLoseCurrency) {
    // A fixed seed, so that a failure reported with its step number can be run again.
    std::mt19937 random(20240314);
    // Gives 0 to n - 1. `n` must be positive, because zero would mean a remainder by zero.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto manager = []() -> CurrencyManager& { return CurrencyManager::Instance(); };
    int purchases = 0, refusedSpends = 0, claims = 0;
    for (int step = 0; step < 3000; ++step) {
        const Currency& c = kCurrencies[pick(3)];
        // About one draw in ten lies between -49 and 0 and the rest between 0 and 119, so refused
        // negative amounts turn up regularly.
        const std::int32_t v = pick(10) == 0 ? -pick(50) : pick(120);
        switch (pick(9)) {
            case 0:
                if (manager().GiveCurrency(c, v)) model[c.name()] += v;
                break;
            case 1:
                if (manager().GiveCurrency(c, v, static_cast<Q>(pick(5)))) model[c.name()] += v;
                break;
            case 2:
                if (manager().GiveCurrency(c, v, engine::Vector2(pick(100) / 100.0f, pick(100) / 100.0f)))
                    model[c.name()] += v;
                break;
            case 3: {
                const bool ok = manager().SpendCurrency(c, v);
                // The model predicts the answer exactly: a spend succeeds when the amount is not
                // negative and the balance covers it.
                EXPECT_EQ(ok, v >= 0 && model[c.name()] >= v) << "step " << step;
                if (ok) {
                    model[c.name()] -= v;
                    spentSinceQueued[c.name()] += v;
                    spent.emplace_back(c, v);
                } else {
                    ++refusedSpends;
                }
                break;
            }
            case 4: {
                // Both draws may pick the same currency. The check below goes entry by entry, so
                // it relies on the bag adding them up: 40 and 50 Coins have to be covered as 90.
                const MultiCurrency bag = CurrencyAmount(kCurrencies[pick(3)], pick(60)) +
                                          CurrencyAmount(kCurrencies[pick(3)], pick(60));
                bool affordable = true;
                for (const CurrencyAmount& a : bag.Amounts())
                    affordable &= model[a.currency.name()] >= a.value;
                // The prediction is made from the model before the spend, and the model changes
                // only afterwards.
                EXPECT_EQ(bag.SpendAmount(), affordable) << "step " << step;
                if (affordable) {
                    for (const CurrencyAmount& a : bag.Amounts()) {
                        model[a.currency.name()] -= a.value;
                        spentSinceQueued[a.currency.name()] += a.value;
                        spent.push_back(a);
                    }
                }
                break;
            }
            case 5: {
                // Read before buying, because the purchase itself raises the count that the next
                // price depends on.
                const std::int32_t cost = item->GetVirtualCurrencyPrice().value;
                bool bought = false;
                // The price is paid in currency, so the callback has run by the time the call
                // returns and `bought` can be read at once.
                item->AttemptPurchase([&](bool ok) { bought = ok; }, nullptr, nullptr, nullptr);
                EXPECT_EQ(bought, model["Coins"] >= cost) << "step " << step;
                if (bought) {
                    model["Coins"] -= cost;
                    spentSinceQueued["Coins"] += cost;
                    model["Tokens"] += 3;
                    ++purchases;
                }
                break;
            }
            case 6:
                // The guard also keeps pick() from being called with zero. A spend stays in the
                // list after its refund and may be drawn again, and the model counts every such
                // gift.
                if (!spent.empty()) {
                    // A refund gives back an earlier spend.
                    const CurrencyAmount back =
                        spent[static_cast<std::size_t>(pick(static_cast<int>(spent.size())))];
                    if (back.AddToBank()) model[back.currency.name()] += back.value;
                }
                break;
            case 7:
                // The model stays as it is, since a claim only shows currency that the balance
                // already holds. The amount may exceed what is queued, which tests that the queue
                // does not fall below zero.
                CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(
                    static_cast<Q>(1 + pick(4)), CurrencyAmount(c, pick(80)), engine::Vector2(0.3f, 0.6f));
                ++claims;
                break;
            case 8:
                eng().RunFrames(1 + pick(8));
                break;
        }
        // The save is written and read back at a random quarter of the steps (all of them is slow under
        // the sanitizers), and the game restarts from its stored save every 500 steps.
        ExpectBalances(step, pick(4) == 0);
        if (HasFatalFailure()) return;
        // True at steps 499, 999 and so on up to 2999, which makes six restarts.
        if (step % 500 == 499) {
            Restart();
            ExpectBalances(step, true);
        }
    }
    // These minimums show that the random run really reached the purchases, refusals and claims;
    // without them the checks could pass on steps that did little.
    EXPECT_GT(purchases, 20);
    EXPECT_GT(refusedSpends, 20);
    EXPECT_GT(claims, 100);
    // The count has to survive the restarts as well, because the test's own counter runs through
    // all of them.
    EXPECT_EQ(item->numPurchased(), purchases);
}

}  // namespace
