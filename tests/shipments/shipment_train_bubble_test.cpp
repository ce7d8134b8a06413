// The bubble over a one-off shipment's map train: made only for a journey still running and a train whose
// entry asks for one, it shows the time left and the cargo, and offers a hurry priced by the time left,
// which a train that may not hurry does not show and a hurried journey loses.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "shipment_fixture.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train_hurry_button.h"
#include "shipments/maptrains/world_map_shipment_train_time_display.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_train.h"

namespace shipment_test {
namespace {

class TrainBubbleTest : public FactoryMapTest {
  protected:
    void SetUp() override {
        FactoryMapTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the trains' catalogue and the hurry prices
        mons = &CargoCity("Mons", {2, 2}, "CARGO_COAL", true);
        bruges = &CargoCity("Bruges", {8, 2}, "CARGO_WOOD");
        Row({3, 2}, 5);
        registry->InitialiseConnections();
        view = &engine::GameObject::Create("ShipmentTrains").AddComponent<WorldMapShipmentVisualization>();
    }
    WorldMapShipmentTrain& Show(const std::string& id) {
        ShipmentTrain& train = trains.GetTrain(id);
        train.StartShipment(mons->coordinate(),
                            std::make_shared<ShipmentData>(bruges->coordinate(), cargo::Make("CARGO_COAL")),
                            ZintuTime::UtcNow());
        return *view->AddShipmentTrain(train);
    }
    MapTileLocation* mons = nullptr;
    MapTileLocation* bruges = nullptr;
    WorldMapShipmentVisualization* view = nullptr;
    ShipmentTrainRecords trains;
};

TEST_F(TrainBubbleTest, ARunningJourneyShowsItsTimeAndAPricedHurry) {
    WorldMapShipmentTrain& shown = Show("Hauler");
    ASSERT_NE(shown.bubble(), nullptr);
    eng().Frame(1.0 / 60.0);
    const auto* time = shown.bubble()->GetComponentInChildren<WorldMapShipmentTrainTimeDisplay>(true);
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(time->timeLabel.Get()->text().empty());
    auto* hurry = shown.bubble()->GetComponentInChildren<WorldMapShipmentTrainHurryButton>(true);
    ASSERT_NE(hurry, nullptr);
    EXPECT_TRUE(hurry->canHurry);
    EXPECT_GT(hurry->currentCost.value, 0);
    EXPECT_EQ(hurry->hurryPrice.Get()->text(), std::to_string(hurry->currentCost.value));

    const int before = hurry->currentCost.value;
    clock->Advance(Secs(60));
    eng().Frame(1.0 / 60.0);
    EXPECT_LT(hurry->currentCost.value, before);  // the price follows the time left

    // Hurried elsewhere: the button goes.
    shown.GetShipmentData()->HurryFinishShipment(5.0f, ZintuTime::UtcNow());
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(hurry->hurryButton.Get()->gameObject().activeSelf());
}

TEST_F(TrainBubbleTest, ATrainThatMayNotHurryShowsNoPrice) {
    WorldMapShipmentTrain& shown = Show("Wanderer");
    ASSERT_NE(shown.bubble(), nullptr);
    auto* hurry = shown.bubble()->GetComponentInChildren<WorldMapShipmentTrainHurryButton>(true);
    ASSERT_NE(hurry, nullptr);
    EXPECT_FALSE(hurry->canHurry);
    EXPECT_FALSE(hurry->priceElement.Get()->activeSelf());
    const float before = shown.GetShipmentData()->timeRemainingMultiplier;
    hurry->HandleOnClick();
    EXPECT_EQ(shown.GetShipmentData()->timeRemainingMultiplier, before);
}

TEST_F(TrainBubbleTest, ATrainWithoutABubbleInItsEntryGetsNone) {
    WorldMapShipmentTrain& shown = Show("NotInTheCatalogue");
    EXPECT_EQ(shown.bubble(), nullptr);
}

}  // namespace
}  // namespace shipment_test
