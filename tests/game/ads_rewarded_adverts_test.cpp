// An advert-priced purchase on the game's advert helper: by placement name, not ready is refused at once
// (the desktop's case), a shown advert's finish completes the purchase once, and a name the helper does
// not know is never ready and is reported. The run's purchases hold the helper while it exists.
#include <gtest/gtest.h>

#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchases.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "game/platform/ads_rewarded_adverts.h"
#include "services/ads_helper.h"
#include "services/services_fixture.h"

namespace {

using sy::economy::PurchasePrice;
using sy::economy::PurchaseResult;

// Runs PurchasePrice against an AdsRewardedAdverts component registered with Purchases, while the
// fixture's adverts decide what is ready and deliver the finish. The purchase tests pass whatever
// purchases.adverts() returns at that moment and read the outcome from results. The purchase state
// is static, so it is reset both before and after each test.
class AdsRewardedAdvertsTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        PurchasePrice::ResetForTest();
        engine::GameObject& go = engine::GameObject::Create("AdsHelper");
        link = &go.AddComponent<sy::AdsRewardedAdverts>();
        purchases.SetAdverts(*link, *link);
        price.purchaseType = PurchasePrice::Method::ADVERT;
        price.rewardedVideo = "freeCoins";
    }
    void TearDown() override {
        PurchasePrice::ResetForTest();
        ServicesTest::TearDown();
    }
    // Appends instead of overwriting, so a callback that ran twice would leave two elements and
    // fail the comparisons with a one-element list.
    PurchasePrice::SuccessCallbackHandler Record() {
        return [this](PurchaseResult r) { results.push_back(r); };
    }

    // Owned by its game object, so it dangles once a test destroys that object.
    sy::AdsRewardedAdverts* link = nullptr;
    sy::economy::Purchases purchases;
    PurchasePrice price;
    std::vector<PurchaseResult> results;
};

TEST_F(AdsRewardedAdvertsTest, TheEconomysAdvertsAreTheHelpersAndNotReadyIsRefusedAtOnce) {
    EXPECT_EQ(purchases.adverts(), link);
    ASSERT_NE(sy::AdsHelper::instance(), nullptr) << "the helper is made beside it";
    EXPECT_TRUE(price.IsUnavailableAd(purchases.adverts()));
    price.DoPurchase(0, purchases.adverts(), Record());
    // No frame has run since DoPurchase, so the refusal must arrive inside that call.
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::FAILED});
    EXPECT_FALSE(PurchasePrice::IsProcessingPurchases());
    EXPECT_TRUE(adverts->Shown().empty());
}

TEST_F(AdsRewardedAdvertsTest, AShownAdvertsFinishCompletesThePurchaseOnce) {
    adverts->SetReady("freeCoins", true);
    EXPECT_FALSE(price.IsUnavailableAd(purchases.adverts()));
    price.DoPurchase(0, purchases.adverts(), Record());
    EXPECT_EQ(adverts->Shown(), std::vector<std::string>{"freeCoins"});
    EXPECT_TRUE(PurchasePrice::IsProcessingPurchases());
    adverts->Listener()->OnAdvertFinished("freeCoins", engine::AdvertResult::Finished);
    // The result is read only after a frame, so the test does not require the callback to run
    // inside OnAdvertFinished.
    eng().RunFrames(1);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::COMPLETED});
    EXPECT_FALSE(PurchasePrice::IsProcessingPurchases());
}

TEST_F(AdsRewardedAdvertsTest, AGoneHelperLeavesThePurchasesWithoutAdverts) {
    adverts->SetReady("freeCoins", true);
    ASSERT_FALSE(price.IsUnavailableAd(purchases.adverts()));
    // Destroys at once, so the checks below need no frame in between. The placement was ready just
    // before, which leaves the missing helper as the reason for the refusal.
    DestroyImmediate(&link->gameObject());
    EXPECT_EQ(purchases.adverts(), nullptr);
    EXPECT_TRUE(price.IsUnavailableAd(purchases.adverts()));
    price.DoPurchase(0, purchases.adverts(), Record());
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::FAILED});
}

TEST_F(AdsRewardedAdvertsTest, AnUnknownPlacementIsNeverReadyAndIsReportedOnce) {
    EXPECT_FALSE(link->IsReady("noSuchPlacement"));
    EXPECT_FALSE(link->IsReady("noSuchPlacement"));
    // Counted after two queries, so the second must have been silent. The attempt to show comes
    // later and its logging is not checked.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no advert placement \"noSuchPlacement\""), 1);
    EXPECT_FALSE(link->ShowAdWithCallback("noSuchPlacement", {}));
}

}  // namespace
