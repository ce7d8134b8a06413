// Shop items that give what lives above the shop: a fixed tile pack (its tiles reach the player's saved
// tiles, and its median value), a shipment train (sold once, never paid for twice), and the shipped items
// of these kinds and of the objective kinds.
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "objectives/shop/objective_shop_items.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "objectives_fixture.h"
#include "shipments/controller/shipment_controller.h"
#include "tiles/track_tile_bank.h"

namespace {

using namespace objectives_test;
using Method = sy::economy::PurchasePrice::Method;

// The shipment controller is left to the test that needs it, so the others run with none.
class BeyondTheShopTest : public ObjectivesTest {
  protected:
    void SetUp() override {
        ObjectivesTest::SetUp();
        // The currency manager is a single shared instance. It is dropped before and after each
        // test so that none carries its state into the next.
        sy::economy::CurrencyManager::ResetInstance();
    }
    void TearDown() override {
        // Only a test that made a controller has one to destroy; it goes before the currency
        // manager and the base fixture.
        if (controller) engine::DestroyImmediate(&controller->gameObject());
        sy::economy::CurrencyManager::ResetInstance();
        ObjectivesTest::TearDown();
    }
    // Turns the callback of AttemptPurchase into a return value. This relies on the callback
    // running before AttemptPurchase returns: `bought` is a local captured by reference, and it is
    // read straight after the call.
    static bool Buy(sy::economy::TabbedShopItemData& item) {
        bool bought = false;
        item.AttemptPurchase([&](bool ok) { bought = ok; }, nullptr, nullptr, nullptr);
        return bought;
    }
    // Uses the same straight piece each time, so tiles made here differ in their value alone.
    sy::TileValueDefinition Tile(sy::TileValue value) {
        auto bank = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
        return {bank->FindByName("straight_ns"), value};
    }
    sy::ShipmentController* controller = nullptr;
    // Being a member, it is constructed before SetUp runs and so also captures what is logged
    // during set-up.
    engine::LogCapture log;
};

TEST_F(BeyondTheShopTest, TheMedianValueIsTheOneThatReachedTheHighestCountFirst) {
    using V = sy::TileValue;
    // In the first case both values end at a count of two, but Iron gets there at the third tile
    // and Wood only at the fourth, so Iron is the result. In the second, Wood passes Iron at the
    // last tile. An empty pack gives Wood.
    const struct {
        std::vector<V> tiles;
        V median;
    } cases[] = {
        {{V::Wood, V::Iron, V::Iron, V::Wood}, V::Iron},
        {{V::Iron, V::Wood, V::Wood}, V::Wood},
        {{V::Alloy}, V::Alloy},
        {{}, V::Wood},
    };
    for (const auto& c : cases) {
        sy::TabbedShopItemData_Pack pack;
        for (V v : c.tiles)
            pack.tilesToGive.push_back(Tile(v));
        // The cases have 4, 3, 1 and 0 tiles, so the size printed on failure tells which one it
        // was.
        EXPECT_EQ(pack.GetMedianValue(), c.median) << c.tiles.size();
    }
}

TEST_F(BeyondTheShopTest, AShippedTilePackGivesExactlyItsTilesAndCostsItsTokens) {
    auto pack = engine::Resources::Load<sy::TabbedShopItemData_Pack>("economy/shop/tile_pack_iron");
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->GetTilesInPack().size(), 4u);
    EXPECT_EQ(pack->GetMedianValue(), sy::TileValue::Iron);
    const int before = sy::PlayerTileBank::GetTotalTileCount();
    // The balance of 20 drops to 5 below, which makes the price 15: enough for one pack and too
    // little for a second.
    progression->SetBalance("Tokens", 20);
    int received = 0;
    // Adds up the tiles over all calls of the event, so the check holds whether the pack is
    // reported at once or tile by tile.
    auto sub = sy::PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
        [&](const std::vector<sy::TileValueDefinition>& tiles) {
            received += static_cast<int>(tiles.size());
        });
    ASSERT_TRUE(Buy(*pack));
    EXPECT_EQ(received, 4);
    EXPECT_EQ(sy::PlayerTileBank::GetTotalTileCount(), before + 4);
    EXPECT_EQ(progression->GetBalance("Tokens"), 5);
    EXPECT_FALSE(Buy(*pack));  // 5 tokens are not enough: nothing more is given
    EXPECT_EQ(sy::PlayerTileBank::GetTotalTileCount(), before + 4);
}

TEST_F(BeyondTheShopTest, ATrainIsSoldOnceAndNeverPaidForTwice) {
    sy::TabbedShopItemData_Train item;
    item.name = "train_test";
    item.shipmentTrain.id = "BlueTrain";
    item.purchasePrice.purchaseType = Method::VIRTUAL_CURRENCY;
    item.purchasePrice.virtualCurrency = sy::economy::CurrencyAmount(sy::economy::Currency::Coins(), 100);
    progression->SetBalance("Coins", 250);
    EXPECT_FALSE(item.HasStock());  // no shipment controller runs
    EXPECT_FALSE(Buy(item));
    // A refused purchase must leave the balance as it was, so the stock has to be checked before
    // the coins are taken.
    EXPECT_EQ(progression->GetBalance("Coins"), 250);

    controller = &engine::GameObject::Create("ShipmentController").AddComponent<sy::ShipmentController>();
    EXPECT_TRUE(item.HasStock());
    EXPECT_TRUE(controller->Trains().trains.empty());  // asking made no record
    ASSERT_TRUE(Buy(item));
    EXPECT_EQ(progression->GetBalance("Coins"), 150);
    EXPECT_TRUE(controller->Trains().GetTrain("BlueTrain").HasPurchased());
    // The remaining 150 coins would cover the price of 100 again, so the refusal below comes from
    // the train being owned and not from the balance.
    EXPECT_FALSE(item.HasStock());
    EXPECT_FALSE(Buy(item));
    EXPECT_EQ(progression->GetBalance("Coins"), 150);
    // Three purchases were attempted and one went through; refused ones are not counted.
    EXPECT_EQ(item.numPurchased(), 1);
}

// Skipping and swapping an objective are the same item class, told apart by skipType alone, so
// each file's type is checked as well as its loading.
TEST_F(BeyondTheShopTest, TheShippedObjectiveItemsLoad) {
    auto skip = engine::Resources::Load<sy::objectives::TabbedShopItemData_SkipObjective>(
        "economy/shop/skip_objective");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->skipType, sy::objectives::TabbedShopItemData_SkipObjective::SkipType::COMPLETE_NOW);
    auto swap = engine::Resources::Load<sy::objectives::TabbedShopItemData_SkipObjective>(
        "economy/shop/swap_objective");
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->skipType, sy::objectives::TabbedShopItemData_SkipObjective::SkipType::PUSHBACK);
    auto more = engine::Resources::Load<sy::objectives::TabbedShopItemData_Objectives>(
        "economy/shop/more_objectives");
    ASSERT_NE(more, nullptr);
    // One purchase of this item gives two units.
    EXPECT_EQ(more->unitsToReceivePerPurchase(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
