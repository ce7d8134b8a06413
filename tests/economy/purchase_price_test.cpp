// Prices and purchase sequences: stepped costs, the begin / callback / complete order with the purchase
// count still held during the callback, advert prices through the advert service, and the rate limiter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/zintu_time_manual_clock.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy_fixture.h"
#include "engine/assets/prefab.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Builds currency prices with stepped costs, which the first tests use to check the cost as a
// plain calculation. The sequence tests then run purchases and record the begin, balance, callback
// and complete events in one list, along with the number of purchases active at that moment. A
// fake advert service keeps the result callback until the test calls it, so a sequence can be
// examined while it waits. The active count is static, so it is reset before and after each of
// those tests. The last tests cover the rate limiter, using the fixture's manual clock and a
// prefab written to a temporary folder.
PurchasePrice Stepped(int base, std::vector<PurchasePrice::StepUpPrice> steps) {
    PurchasePrice p;
    p.virtualCurrency = CurrencyAmount(base);
    p.stepUpCostAfterN = std::move(steps);
    return p;
}

TEST(PurchasePriceCost, StepsRaiseTheCostWithTheNumberBought) {
    struct Case {
        std::vector<PurchasePrice::StepUpPrice> steps;
        int n;
        int cost;
    };
    // A step charges its amount for each item past its threshold, up to the next step's threshold.
    // With {2, 50} and {5, 100}, eight bought cost 100 + 3 x 50 + 3 x 100 = 550, and five bought,
    // exactly on the second threshold, cost 250.
    const std::vector<Case> cases = {
        {{}, 0, 100},
        {{}, 50, 100},
        {{{2, 50}}, 0, 100},
        {{{2, 50}}, 1, 100},
        {{{2, 50}}, 2, 100},
        {{{2, 50}}, 3, 150},
        {{{2, 50}}, 4, 200},
        {{{2, 50}, {5, 100}}, 5, 250},
        {{{2, 50}, {5, 100}}, 6, 350},
        {{{2, 50}, {5, 100}}, 8, 550},
        {{{0, 10}}, 0, 100},
        {{{0, 10}}, 1, 110},
        // Out of order: the loop stops at the first step not below n.
        {{{5, 100}, {2, 50}}, 4, 100},
        // Past both, the earlier step counts nothing below the later one, which runs on: never a cut.
        {{{5, 100}, {2, 50}}, 6, 300},
        // A huge count is held at the largest cost, not wrapped.
        {{{0, 1000000}}, 1000000, 2147483647},
    };
    for (const Case& c : cases) {
        const PurchasePrice price = Stepped(100, c.steps);
        EXPECT_EQ(price.GetCostForNumPurchased(c.n).value, c.cost) << "n " << c.n;
    }
    // Each call gives its own value: an earlier cost is not overwritten by a later call.
    const PurchasePrice price = Stepped(100, {{2, 50}});
    // Both results are taken before either is checked, so a value shared between calls would show
    // 200 twice.
    const CurrencyAmount first = price.GetCostForNumPurchased(3);
    const CurrencyAmount second = price.GetCostForNumPurchased(4);
    EXPECT_EQ(first.value, 150);
    EXPECT_EQ(second.value, 200);
}

TEST(PurchasePriceCost, TextForms) {
    PurchasePrice p = Stepped(50, {});
    EXPECT_EQ(p.ToString(), "Price(VIRTUAL_CURRENCY:50 Coins)");
    // The format argument is the bare number without its currency, and it is empty when the price
    // is not in currency.
    EXPECT_EQ(p.GetObjectForFormatString(0), "50");
    p.purchaseType = PurchasePrice::Method::FREE;
    EXPECT_EQ(p.ToString(), "Price(FREE)");
    EXPECT_EQ(p.GetObjectForFormatString(0), "");
    EXPECT_EQ(p.GetCostOfPurchase(0), 0.0);
    p.purchaseType = PurchasePrice::Method::ADVERT;
    p.rewardedVideo = "rewardedVideo";
    EXPECT_EQ(p.ToString(), "Price(ADVERT:rewardedVideo)");
}

// Stands in for the advert service. It accepts one advert at a time and leaves the moment and the
// outcome of the result to the test.
struct FakeAdverts : RewardedAdverts {
    bool ready = false;
    std::function<void(AdvertResult)> waiting;
    bool IsReady(const std::string&) const override { return ready; }
    bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)> done) override {
        // Refusing returns false without calling `done`, so the purchase has to fail the sequence
        // itself.
        if (!ready || waiting) return false;
        // Keeping the callback leaves the sequence open; it goes on only when the test calls
        // `waiting`.
        waiting = std::move(done);
        return true;
    }
};

class PurchaseSequenceTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Clears the static purchase count before the subscriptions are made, so the first
        // sequence reads "begin 1".
        PurchasePrice::ResetForTest();
        // The count is read as the event is raised: "begin 1" means the purchase is already
        // counted, and "complete ok 0" that it has been released.
        subs += PurchasePrice::OnBeganPurchasingSequence.Subscribe([this](const PurchasePrice&) {
            events.push_back("begin " + std::to_string(PurchasePrice::activePurchaseCount()));
        });
        subs += PurchasePrice::OnCompletedPurchaseSequence.Subscribe([this](const PurchasePrice&, bool ok) {
            events.push_back(std::string("complete ") + (ok ? "ok " : "failed ") +
                             std::to_string(PurchasePrice::activePurchaseCount()));
        });
        subs += CurrencyManager::OnCurrencyUpdated.Subscribe(
            [this](const Currency& c) { events.push_back("updated " + std::to_string(Balance(c.name()))); });
        subs += CurrencyManager::OnAttemptSpendCurrencyFailed.Subscribe(
            [this](const Currency&) { events.push_back("refused"); });
    }
    void TearDown() override {
        // Some tests open sequences that wait for an advert. Should one fail midway, this keeps
        // its count from reaching the next test.
        PurchasePrice::ResetForTest();
        EconomyTest::TearDown();
    }
    // Makes a callback that notes whether purchases still count as in progress. "busy" is the
    // expected answer, so code run from the callback can tell that the sequence has not ended.
    PurchasePrice::SuccessCallbackHandler Record() {
        return [this](PurchaseResult r) {
            events.push_back(std::string("callback ") + (r == PurchaseResult::COMPLETED ? "ok " : "failed ") +
                             (PurchasePrice::IsProcessingPurchases() ? "busy" : "idle"));
        };
    }
    FakeAdverts adverts;
    std::vector<std::string> events;
    engine::SubscriptionSet subs;
};

TEST_F(PurchaseSequenceTest, EachMethodRunsOneSequenceInItsOrder) {
    struct Case {
        const char* name;
        PurchasePrice::Method method;
        int n;  // bought so far: the cost at 3 is 150
        std::int64_t coinsBefore;
        std::vector<std::string> events;
        std::int64_t coinsAfter;
    };
    using M = PurchasePrice::Method;
    // At three bought the cost is 150, so 200 leaves 50 while 149 is one short and stays
    // untouched. The callback and the complete event also come after a refusal, so whoever waits
    // for the end of a sequence is told either way.
    const std::vector<Case> cases = {
        {"currency paid",
         M::VIRTUAL_CURRENCY,
         3,
         200,
         {"begin 1", "updated 50", "callback ok busy", "complete ok 0"},
         50},
        {"currency refused",
         M::VIRTUAL_CURRENCY,
         3,
         149,
         {"begin 1", "refused", "callback failed busy", "complete failed 0"},
         149},
        {"free", M::FREE, 9, 200, {"begin 1", "callback ok busy", "complete ok 0"}, 200},
        {"advert not ready",
         M::ADVERT,
         0,
         200,
         {"begin 1", "callback failed busy", "complete failed 0"},
         200},
    };
    for (const Case& c : cases) {
        SetBalance("Coins", c.coinsBefore);
        // Cleared after the balance is set, as the list also records balance updates and must hold
        // only those of the purchase.
        events.clear();
        PurchasePrice price = Stepped(100, {{2, 50}});
        price.purchaseType = c.method;
        price.rewardedVideo = "video";
        // The fake service is not ready in this test, which is what makes the advert case fail at
        // once.
        price.DoPurchase(c.n, &adverts, Record());
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(PurchasePrice::IsProcessingPurchases()) << c.name;
        EXPECT_EQ(Balance("Coins"), c.coinsAfter) << c.name;
    }
}

TEST_F(PurchaseSequenceTest, AnAdvertSequenceWaitsForItsResult) {
    for (AdvertResult result : {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
        events.clear();
        adverts.ready = true;
        // Drops the callback of the previous round; while one is held, the service would refuse
        // the first advert of this round.
        adverts.waiting = nullptr;
        PurchasePrice price;
        price.purchaseType = PurchasePrice::Method::ADVERT;
        price.rewardedVideo = "video";
        // For an advert price, affording means that an advert is ready; the balance plays no part.
        EXPECT_TRUE(price.CanAfford(0, &adverts));
        price.DoPurchase(0, &adverts, Record());
        // Only the start is recorded so far: neither callback nor completion may come before the
        // advert's result.
        EXPECT_EQ(events, std::vector<std::string>{"begin 1"});
        EXPECT_TRUE(PurchasePrice::IsProcessingPurchases());
        // A second advert purchase while one waits is refused by the service and fails at once.
        price.DoPurchase(0, &adverts, Record());
        // The failed second purchase gives back its own count only, so 1 remains for the advert
        // still waiting.
        EXPECT_EQ(events.back(), "complete failed 1");
        ASSERT_TRUE(adverts.waiting);
        // Moved out before the call, so the callback runs from a local and not from the member it
        // was stored in.
        auto done = std::move(adverts.waiting);
        done(result);
        // A skipped advert pays for nothing: of the three results only Finished completes the
        // purchase.
        const bool ok = result == AdvertResult::Finished;
        EXPECT_EQ(events[events.size() - 2], std::string("callback ") + (ok ? "ok" : "failed") + " busy");
        EXPECT_EQ(events.back(), std::string("complete ") + (ok ? "ok" : "failed") + " 0");
    }
    adverts.ready = false;
    PurchasePrice price;
    price.purchaseType = PurchasePrice::Method::ADVERT;
    EXPECT_TRUE(price.IsUnavailableAd(&adverts));
    EXPECT_FALSE(price.CanAfford(0, &adverts));
    // Without an advert service no advert is ready, and its sequence fails at once.
    adverts.ready = true;
    // `ready` is true here, so the missing service alone makes the advert unavailable.
    EXPECT_TRUE(price.IsUnavailableAd(nullptr));
    EXPECT_FALSE(price.CanAfford(0, nullptr));
    events.clear();
    // Even without a service the sequence runs through begin, callback and complete, so the count
    // returns to 0.
    price.DoPurchase(0, nullptr, Record());
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1", "callback failed busy", "complete failed 0"}));
}

TEST_F(EconomyTest, ARateLimiterCountsFromItsLastPurchase) {
    engine::GameObject& go = engine::GameObject::Create("Limiter");
    auto& limiter = go.AddComponent<PurchaseRateLimiter>();
    limiter.saveKey = "hourly_offer";
    EXPECT_FALSE(limiter.IsLimited());  // no limit
    // Set only after the first check, which shows that a limiter left without a limit does not
    // block.
    limiter.timeLimit = 2.0f;
    limiter.timeUnit = sy::TimeUnit::HOURS;
    EXPECT_FALSE(limiter.IsLimited());  // never bought: the stored time is 2000-01-01
    // Stores the current time under saveKey; the remaining time is worked out from that stamp.
    limiter.RecordPurchase();
    EXPECT_TRUE(limiter.IsLimited());
    EXPECT_EQ(limiter.TimeRemaining(), std::chrono::duration_cast<sy::TimeSpan>(std::chrono::hours(2)));
    // Two hours are 7200 seconds: at 7199 the limit still holds, and one second later, exactly at
    // the limit, it is over.
    env->clock->Advance(std::chrono::duration_cast<sy::TimeSpan>(std::chrono::seconds(7199)));
    EXPECT_TRUE(limiter.IsLimited());
    env->clock->Advance(std::chrono::duration_cast<sy::TimeSpan>(std::chrono::seconds(1)));
    EXPECT_FALSE(limiter.IsLimited());
    // The clock has moved on by two hours, but the stamp still shows the moment of purchase, so
    // checking the limit does not renew it.
    EXPECT_EQ(save().GetTimeStamp("hourly_offer"), save_test::FIXED_NOW);
}

TEST_F(EconomyTest, ARateLimiterLeftWithoutItsOwnKeyIsReportedWhenRead) {
    // The component sets a time limit but no saveKey, which is the field the limiter stores its
    // time under.
    const auto file = data().Write("limiter.json", R"({"type": "Prefab", "object": {"name": "Offer",
        "components": [{"type": "PurchaseRateLimiter", "timeLimit": 1, "timeUnit": 3}]}})");
    engine::Resources::SetRoot(data().path());
    auto prefab = engine::Resources::Load<engine::Prefab>("limiter");
    ASSERT_TRUE(prefab);
    engine::GameObject& offer = engine::Instantiate(*prefab);
    // The missing key is reported but does not stop loading: the component is still on the created
    // object.
    ASSERT_TRUE(offer.GetComponent<PurchaseRateLimiter>());
    // Exactly one error, which must name the prefab and, as the next check asks, the missing
    // field, so that the faulty data can be found.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "limiter"), 1) << file;
    EXPECT_TRUE(log.Contains("saveKey"));
}

}  // namespace
