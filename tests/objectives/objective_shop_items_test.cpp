// Shop items that act on objectives: a skip completes or pushes back the objective its offer was opened for
// and is refused before payment when no offer waits; a purchase of objectives lets the slots fall due now.
#include <gtest/gtest.h>

#include "objectives/objective_list_manager.h"
#include "objectives/shop/objective_shop_items.h"
#include "objectives_fixture.h"

namespace {

using namespace objectives_test;
using sy::objectives::TabbedShopItemData_Objectives;
using sy::objectives::TabbedShopItemData_SkipObjective;
using Method = sy::economy::PurchasePrice::Method;

// The items are bought against a running objective system, and the effect is read from the save
// and from the open objective. A skip finds its objective through lastSkipPurchaseId, so
// StorePendingSkipPurchase has to run before the purchase, which uses the id up. Purchases made
// here are free, so a refusal comes from the item's own conditions, and numPurchased shows whether
// it counted.
class ObjectiveShopItemTest : public SystemTest {
  protected:
    void StartMons() {
        Start({List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0), Row(2, ObjectiveType::FINISH_FULL_DAY, 0),
                     Row(3, ObjectiveType::FINISH_FULL_DAY, 0)})});
        ASSERT_NE(Active("Mons"), nullptr);
    }
    static TabbedShopItemData_SkipObjective Skip(TabbedShopItemData_SkipObjective::SkipType type) {
        TabbedShopItemData_SkipObjective item;
        item.name = "skip_test";
        item.skipType = type;
        item.purchasePrice.purchaseType = Method::FREE;
        return item;
    }
    /// Runs one purchase; whether it was bought.
    static bool Buy(sy::economy::TabbedShopItemData& item) {
        // The callback writes to a local, so it has to run before AttemptPurchase returns. A
        // payment that answers later would not fit this helper.
        bool bought = false;
        item.AttemptPurchase([&](bool ok) { bought = ok; }, nullptr, nullptr, nullptr);
        return bought;
    }
};

TEST_F(ObjectiveShopItemTest, ASkipThatCompletesNowCompletesTheWaitingObjective) {
    StartMons();
    CityObjective* active = Active("Mons");
    system->StorePendingSkipPurchase(*active);
    auto item = Skip(TabbedShopItemData_SkipObjective::SkipType::COMPLETE_NOW);
    int skipped = 0;
    // The event is static, shared by all skip items, so the handle's scope is what ends this
    // subscription.
    auto sub = TabbedShopItemData_SkipObjective::OnObjectiveSkipped.Subscribe([&](CityObjective& o) {
        EXPECT_EQ(&o, active);
        ++skipped;
    });
    ASSERT_TRUE(Buy(item));
    EXPECT_EQ(skipped, 1);
    // The skip stops at COMPLETE and not FINALIZED, so the objective can still be claimed.
    EXPECT_EQ(Stored("Mons", 1)->state, State::COMPLETE);
    EXPECT_EQ(save().ObjectiveSaveData().lastSkipPurchaseId, -1);
    EXPECT_EQ(item.numPurchased(), 1);
}

TEST_F(ObjectiveShopItemTest, ASkipThatPushesBackMovesTheObjectiveBehindTheNext) {
    StartMons();
    system->StorePendingSkipPurchase(*Active("Mons"));
    auto item = Skip(TabbedShopItemData_SkipObjective::SkipType::PUSHBACK);
    ASSERT_TRUE(Buy(item));
    // With a push-back of 2 on row 1 and none on row 2, row 1 has not come due when the walk
    // reaches row 2, so row 2 opens below.
    EXPECT_EQ(Stored("Mons", 1)->pushBackDueToFailure, 2);
    EXPECT_NE(Stored("Mons", 1)->state, State::COMPLETE);
    // A slot falls due at once for the objective that replaces it.
    EXPECT_LE(save().ObjectiveSaveData().nextUpdateTime, Now());
    system->OpenObjectiveInLocation(City("Mons").get());
    ASSERT_NE(Active("Mons"), nullptr);
    EXPECT_EQ(Active("Mons")->data().uniqueId, 2);
}

TEST_F(ObjectiveShopItemTest, ASkipWithNoOfferWaitingIsRefusedBeforePayment) {
    StartMons();
    auto item = Skip(TabbedShopItemData_SkipObjective::SkipType::COMPLETE_NOW);
    engine::LogCapture log;
    EXPECT_FALSE(Buy(item));
    EXPECT_EQ(item.numPurchased(), 0);
    // A refused skip leaves the objective as it was, still in progress.
    EXPECT_EQ(Stored("Mons", 1)->state, State::INPROGRESS);
    // An offer for an id no list holds is no offer either.
    save().ObjectiveSaveData().lastSkipPurchaseId = 999;
    EXPECT_FALSE(Buy(item));
    EXPECT_EQ(item.numPurchased(), 0);
}

TEST_F(ObjectiveShopItemTest, ASkipWithAnAdvertThatIsNotReadyIsOutOfStock) {
    auto item = Skip(TabbedShopItemData_SkipObjective::SkipType::PUSHBACK);
    // The system is not started here, so a free skip is in stock even with no objective open and
    // no offer waiting; the payment method alone makes the difference below.
    EXPECT_TRUE(item.HasStockAvailable(nullptr));
    item.purchasePrice.purchaseType = Method::ADVERT;
    EXPECT_FALSE(item.HasStockAvailable(nullptr));
}

TEST_F(ObjectiveShopItemTest, BuyingObjectivesLetsTheSlotsFallDueNow) {
    StartMons();
    // Both times are put well ahead, so a purchase that moves either one to now is plain to see.
    const sy::DateTime later = Now() + std::chrono::hours(5);
    save().ObjectiveSaveData().nextUpdateTime = later;
    save().ObjectiveSaveData().utcTimeObjectivesWillBeFull = later;
    TabbedShopItemData_Objectives item;
    item.name = "objectives_test";
    item.purchasePrice.purchaseType = Method::FREE;
    item.numOfObjectivesPurchased = 1;
    ASSERT_TRUE(Buy(item));
    EXPECT_LE(save().ObjectiveSaveData().nextUpdateTime, Now());
    EXPECT_EQ(save().ObjectiveSaveData().utcTimeObjectivesWillBeFull, later);  // one objective only
    item.numOfObjectivesPurchased = 3;
    EXPECT_EQ(item.unitsToReceivePerPurchase(), 3);
    ASSERT_TRUE(Buy(item));
    // The larger purchase also brings forward the time at which the slots will be full, which
    // buying a single objective left alone.
    EXPECT_LE(save().ObjectiveSaveData().utcTimeObjectivesWillBeFull, Now());
    // Purchases are counted, not objectives: buying 1 and then 3 makes 2.
    EXPECT_EQ(item.numPurchased(), 2);
}

TEST_F(ObjectiveShopItemTest, ObjectivesAreNotSoldWithoutTheObjectiveSystem) {
    TabbedShopItemData_Objectives item;
    item.name = "objectives_test";
    item.purchasePrice.purchaseType = Method::FREE;
    // Start was not called, so there is no system to receive the objectives, and the item refuses
    // without counting a sale.
    EXPECT_FALSE(Buy(item));
    EXPECT_EQ(item.numPurchased(), 0);
}

}  // namespace
