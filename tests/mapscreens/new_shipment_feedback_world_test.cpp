// The birth of a new shipment route that the level-up does not show, in the shipped World scene: the
// player joins the Coal Works to Mons by mouse while a blocking state is open, so the level-up drops the
// commit's new route. The route is handed to the map's new-shipment feedback, which shows it once the
// player has left the edit mode and browses the map: its state shows, the train is dropped onto the track and
// runs at normal speed with its cargo showing, and the state goes.
#include <gtest/gtest.h>

#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "mapscreens/shipments/new_shipment_feedback.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "ui/windows/state_manager.h"

namespace mapscreens_test {
namespace {

using NewShipmentFeedbackWorldTest = FactoryConnectionTest;

TEST_F(NewShipmentFeedbackWorldTest, ARouteDroppedByABlockedCommitIsShownOnceTheMapIsBrowsed) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    auto* feedback = engine::FindObjectOfType<sy::NewShipmentFeedback>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(feedback, nullptr) << "the World scene holds the new-shipment feedback";
    // The edit mode itself blocks the level-up: the commit's new route is dropped.
    manager->blockingStates = {sy::SimpleStateRef("EditLayout")};
    int levelUps = 0;
    engine::Subscription endedSub = manager->OnEndLevelUpAnimation.Subscribe([&] { ++levelUps; });
    // Times its state came up, polled every frame.
    int statesShown = 0;
    bool wasActive = false;
    auto watch = [&] {
        if (feedback->IsActive() && !wasActive) ++statesShown;
        wasActive = feedback->IsActive();
    };

    ConnectCoalWorksByMouse();
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ASSERT_TRUE(coal->IsLocationConnected());
    sy::ShipmentTransitHelper* route =
        sy::ShipmentController::instance()->GetRouteFromFactoryToCity(*coal, *City("Mons"));
    ASSERT_NE(route, nullptr);
    sy::WorldMapAutoShipmentTrain* train = sy::WorldMapShipmentVisualization::instance()->GetTrain(*route);
    ASSERT_NE(train, nullptr);
    // The layout is kept; the player leaves the edit mode.
    EXPECT_EQ(feedback->pendingRoutes(), 1u) << "the dropped route waits for the map";
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Step(2);
    Tap(CentreOf(*buttons->cancelButton()));
    ASSERT_FALSE(Edit().isInEditingMode());
    ASSERT_TRUE(coal->IsLocationConnected()) << "leaving keeps the committed layout";

    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return feedback->isRunning();
        },
        5.0f))
        << "the dropped route is shown; pending " << feedback->pendingRoutes() << ", states "
        << sy::StateManager::instance()->GetActiveStateString() << ", queued "
        << manager->queuedNewlyAddedShipments().size() << ", leveling " << manager->isLevelingUp()
        << ", invisible " << train->isInvisible() << ", editing " << Edit().isInEditingMode();
    EXPECT_TRUE(feedback->IsActive());
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return !feedback->isRunning();
        },
        60.0f))
        << "its steps end";
    RunUntil(
        [&] {
            watch();
            return false;
        },
        1.0f);

    EXPECT_EQ(statesShown, 1);
    EXPECT_FALSE(feedback->IsActive()) << "its state was popped";
    EXPECT_EQ(feedback->pendingRoutes(), 0u);
    EXPECT_EQ(levelUps, 0) << "the blocked commit shows no level-up";
    EXPECT_FALSE(train->isInvisible()) << "the train was dropped onto the track";
    EXPECT_FALSE(route->isCargoHidden());
    EXPECT_FALSE(route->IsSpeedModified()) << "the route runs at normal speed";
    EXPECT_FALSE(route->shipmentRoute().forceShow);
    // Nothing shows again.
    RunUntil(
        [&] {
            watch();
            return false;
        },
        3.0f);
    EXPECT_EQ(statesShown, 1);
}

}  // namespace
}  // namespace mapscreens_test
