// A one-off shipment on the shipped World map, hurried by mouse: once the Coal Works is joined to Mons, a
// Hauler sent from the factory to Mons shows its bubble over the map; a click on the bubble's hurry button
// pays its price in tokens and the journey runs fast from then on, and the button goes.
#include <gtest/gtest.h>

#include <memory>

#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train_hurry_button.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_time.h"
#include "shipments/shipment_train.h"

namespace mapscreens_test {
namespace {

using ShipmentHurryWorldTest = FactoryConnectionTest;

TEST_F(ShipmentHurryWorldTest, ClickingTheBubblesHurryPaysAndSpeedsTheJourney) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    ConnectCoalWorksByMouse();
    // The level-up of the factory plays out first.
    ASSERT_TRUE(RunUntil([&] { return manager->sequencesShown() == 1 && !manager->isLevelingUp(); }, 60.0f));
    RunUntil([] { return false; }, 1.0f);

    sy::ShipmentController* shipments = sy::ShipmentController::instance();
    ASSERT_NE(shipments, nullptr);
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    sy::MapTileLocation* mons = City("Mons");
    sy::ShipmentTrain& hauler = shipments->Trains().GetTrain("Hauler");
    shipments->StartShipmentWithTrain(
        coal->coordinate(),
        std::make_shared<sy::ShipmentData>(mons->coordinate(), sy::cargo::Make("CARGO_COAL")), hauler,
        sy::ZintuTime::UtcNow());
    const std::shared_ptr<sy::ShipmentInTransit> journey = hauler.currentActiveJourney;
    ASSERT_NE(journey, nullptr);
    RunUntil([] { return false; }, 1.0f);

    sy::WorldMapShipmentTrain* shown = nullptr;
    for (sy::WorldMapShipmentTrain* t : sy::WorldMapShipmentVisualization::instance()->GetActiveTrains())
        if (t->GetShipmentData() == journey) shown = t;
    ASSERT_NE(shown, nullptr) << "the journey shows a train on the map";
    ASSERT_NE(shown->bubble(), nullptr);
    auto* hurry = shown->bubble()->GetComponentInChildren<sy::WorldMapShipmentTrainHurryButton>(true);
    ASSERT_NE(hurry, nullptr);
    engine::ui::Button* button = hurry->hurryButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << "the hurry is offered while browsing";

    sy::PlayerProgression* progression = sy::PlayerProgression::instance();
    progression->SetBalance("Tokens", 1000);
    LookAt(shown->transform().position());
    Step(2);
    engine::ui::Canvas::ForceUpdateCanvases();
    const int price = hurry->currentCost.value;
    ASSERT_GT(price, 0);
    const engine::Vector2 at = CentreOf(*button);
    ASSERT_TRUE(at.x > 0 && at.x < WIDTH && at.y > 0 && at.y < HEIGHT) << at.x << "," << at.y;
    const float multiplierBefore = journey->timeRemainingMultiplier;
    ASSERT_GE(multiplierBefore, 1.0f) << "not hurried before the click";
    Tap(at);
    RunUntil([] { return false; }, 0.5f);

    EXPECT_LT(journey->timeRemainingMultiplier, 1.0f) << "the journey was hurried";
    // The price falls as the time left does; it is paid at the moment of the click.
    EXPECT_LT(progression->GetBalance("Tokens"), 1000) << "the hurry was paid";
    EXPECT_GE(progression->GetBalance("Tokens"), 1000 - price);
    EXPECT_FALSE(button->gameObject().activeInHierarchy()) << "a hurried journey offers no second hurry";
}

}  // namespace
}  // namespace mapscreens_test
