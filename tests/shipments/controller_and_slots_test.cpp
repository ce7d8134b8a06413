// The shipment controller on the network fixture: slot ranking and keys, the drivers it builds, a route
// added twice, blocked updates, and the new port slots reported after a layout edit.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "shipment_fixture.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "tiles/editmode/map_tile_edit_mode.h"

namespace shipment_test {
namespace {

// Fixture for tests that lay out a small map, start a controller and then make the connections.
// The order matters: the controller is given a frame before InitialiseConnections is called.
class ControllerTest : public FactoryMapTest {
  protected:
    // Each call creates another controller object, so a test calls this once and keeps the
    // reference.
    ShipmentController& Controller() {
        return engine::GameObject::Create("ShipmentController").AddComponent<ShipmentController>();
    }
    /// Four cities around a factory at (10,10), each two tiles away over tiles of one value.
    MapLocationFactory& FourCityFactory() {
        // The tile values set the ranking. Alloy gives West 3 keys, Iron gives South 2, and Wood
        // gives East and North 1 each, 7 in all.
        MapLocationFactory& f = Factory("Works", {10, 10});
        CargoCity("East", {13, 10}, "CARGO_COAL", true);
        Tile({11, 10}, "WE", TileValue::Wood);
        Tile({12, 10}, "WE", TileValue::Wood);
        CargoCity("West", {7, 10}, "CARGO_WOOD");
        Tile({8, 10}, "WE", TileValue::Alloy);
        Tile({9, 10}, "WE", TileValue::Alloy);
        CargoCity("North", {10, 13}, "CARGO_CHICKEN");
        Tile({10, 11}, "NS", TileValue::Wood);
        Tile({10, 12}, "NS", TileValue::Wood);
        CargoCity("South", {10, 7}, "CARGO_PIANO");
        Tile({10, 8}, "NS", TileValue::Iron);
        Tile({10, 9}, "NS", TileValue::Iron);
        return f;
    }
};

// Keys are summed over the ranked paths, 3 + 2 + 1 + 1 = 7, and each slot opens when the total
// reaches its requirement. The snapshot lists connected slots first, then open empty ones, then
// locked ones.
TEST_F(ControllerTest, SlotsOpenByKeysOfTheBestPathsAndTheSnapshotListsThemInOrder) {
    MapLocationFactory& f = FourCityFactory();
    registry->InitialiseConnections();
    const auto ranked = f.RankPaths();
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0].location->GetLocationName(), "West");   // Alloy: 3 keys
    EXPECT_EQ(ranked[1].location->GetLocationName(), "South");  // Iron: 2 keys
    EXPECT_EQ(MapLocationFactory::GetKeysForPath(ranked, 0), 3);
    EXPECT_EQ(MapLocationFactory::GetKeysForPath(ranked, 1), 2);
    EXPECT_EQ(MapLocationFactory::GetKeysForPath(ranked, 2), 1);
    // Index 4 is one past the four paths and gives 0 keys, so callers may ask about slots that
    // have no path.
    EXPECT_EQ(MapLocationFactory::GetKeysForPath(ranked, 4), 0);
    // 7 keys open slot 4 (needs 5); slot 5 needs 8.
    EXPECT_EQ(f.GetSlotsOpen(), 5);
    const FactorySnapshot s = f.GetSnapshot();
    // The snapshot covers all eight slots: 0 to 3 connected, 4 open but empty, 5 to 7 locked.
    ASSERT_EQ(s.connectionSnapshots.size(), 8u);
    EXPECT_EQ(s.connectionSnapshots[0].toCity->GetLocationName(), "West");
    EXPECT_EQ(s.connectionSnapshots[1].toCity->GetLocationName(), "South");
    EXPECT_NE(s.connectionSnapshots[3].toCity, nullptr);
    EXPECT_EQ(s.connectionSnapshots[4].toCity, nullptr);
    EXPECT_FALSE(s.connectionSnapshots[4].isLocked);
    // An open slot without a city carries the INVALID counter, so readers need to check for it
    // before using the tile counts.
    EXPECT_EQ(s.connectionSnapshots[4].tileCount, TileCounter::INVALID());
    for (int i = 5; i < 8; ++i)
        EXPECT_TRUE(s.connectionSnapshots[static_cast<std::size_t>(i)].isLocked) << i;
    EXPECT_EQ(s.currentConnections(), 4);
    EXPECT_EQ(f.GetClosestConnectedCities().size(), 4u);
}

TEST_F(ControllerTest, AFactoryWithoutSlotsHasAnEmptySnapshot) {
    MapLocationFactory& f = FourCityFactory();
    // The requirements are replaced before the connections are made. The factory's seven keys come
    // nowhere near 99, so no slot is opened by keys.
    f.factoryData->portSlotKeysRequired.assign(8, 99);
    registry->InitialiseConnections();
    EXPECT_EQ(f.GetSlotsOpen(), f.GetMaxSlotsAvailable());
    // The snapshot has one entry for each available slot, so its size has to follow
    // GetMaxSlotsAvailable().
    EXPECT_EQ(f.GetMaxSlotsAvailable(), static_cast<int>(f.GetSnapshot().connectionSnapshots.size()));
}

TEST_F(ControllerTest, InitialisationGivesEachConnectedCityARouteAndADriver) {
    MapLocationFactory& f = FourCityFactory();
    ShipmentController& c = Controller();
    int announced = 0;
    // Subscribed before the first frame so that no announcement is missed. The handle is kept in a
    // local so that it lasts for the whole test.
    engine::Subscription s = ShipmentController::OnInitialised().Subscribe([&] { ++announced; });
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(f.factoryData->ShipmentRoutes().size(), 4u);
    EXPECT_EQ(c.ActiveShipmentRoutes().size(), 4u);
    EXPECT_EQ(f.factoryData->GetMaxConnectionsMade(), 4);
    const auto* west = registry->GetLocationAtCoord({7, 10});
    ASSERT_NE(c.GetRouteFromFactoryToCity(f, *west), nullptr);
    // Asking by the factory's own cell finds all four routes, since it is an end of each of them.
    EXPECT_EQ(c.GetRoutesToLocation(f.coordinate()).size(), 4u);
    // The keys earned are remembered for each city; West's Alloy path is worth 3.
    EXPECT_EQ(f.factoryData->GetMaxKeysEarned(*west->locationData), 3);
}

TEST_F(ControllerTest, ARouteAddedTwiceKeepsOneDriverAndLogsOnce) {
    MapLocationFactory& f = Factory("Works", {10, 10});
    MapTileLocation& city = CargoCity("East", {13, 10}, "CARGO_COAL", true);
    Row({11, 10}, 2);
    ShipmentController& c = Controller();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    ASSERT_EQ(c.ActiveShipmentRoutes().size(), 1u);
    // The capture starts after the normal set-up, so only the message about the duplicate is
    // counted.
    engine::LogCapture log;
    // This is a separate route object between the same two places, so the duplicate has to be
    // recognised by its ends and not by its address.
    auto copy = RouteTo(city, f);
    // Raises the event directly, as if the factory had gained a route, and so reaches the
    // controller without changing the map.
    FactoryLocation::OnTrainRouteAdded()(*f.factoryData, *copy);
    EXPECT_EQ(c.ActiveShipmentRoutes().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "already has this route"), 1);
}

TEST_F(ControllerTest, NothingMovesWhileBlockedAndTheNextFrameCatchesUp) {
    Factory("Works", {10, 10});
    CargoCity("East", {13, 10}, "CARGO_COAL", true);
    Row({11, 10}, 2);
    ShipmentController& c = Controller();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    ASSERT_EQ(c.ActiveShipmentRoutes().size(), 1u);
    const AutoShipmentRoute& route = c.ActiveShipmentRoutes()[0]->shipmentRoute();
    c.UpdateShipments();
    // A copy of the position, because the route's own one moves on with later updates.
    const TrackTilePosition start = *route.positionData;
    bool blocked = true;
    // The lambda reads the local by reference, so changing blocked below takes effect at the next
    // update.
    c.blockUpdate = [&] { return blocked; };
    clock->Advance(Secs(30));
    c.UpdateShipments();
    EXPECT_EQ(*route.positionData, start);
    blocked = false;
    // The clock is not advanced again. The movement comes from the 30 s that passed while updates
    // were blocked, which are made up for in this one call.
    c.UpdateShipments();
    EXPECT_NE(route.positionData->coord, start.coord);
}

TEST_F(ControllerTest, NewPortSlotsAfterAnEditSplitByTheMostConnectionsEver) {
    // One connected slot when the editor opens, two connections made at most; the edit joins two more
    // cities: n = 3, k1 = 1, k2 = 2.
    MapLocationFactory& f = Factory("Works", {10, 10});
    CargoCity("East", {13, 10}, "CARGO_COAL", true);
    Row({11, 10}, 2);
    CargoCity("West", {7, 10}, "CARGO_WOOD");
    CargoCity("North", {10, 16}, "CARGO_CHICKEN");
    ShipmentController& c = Controller();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    ASSERT_EQ(c.ActiveShipmentRoutes().size(), 1u);
    // Set by hand to 2 although only one city is connected, as if a second connection had existed
    // and been removed.
    f.factoryData->progressData()->maximumConnectionsMade = 2;
    std::vector<int> first, second;
    std::vector<float> firstLoops, secondLoops;
    // The list sizes are recorded for each announcement, while the loop times pile up over all of
    // them. The later checks for a single loop time therefore also rule out drivers being
    // announced twice.
    engine::Subscription s = ShipmentController::OnNewPortSlotsAdded().Subscribe(
        [&](MapLocationFactory&, const ShipmentController::DriverList& a,
            const ShipmentController::DriverList& b) {
            first.push_back(static_cast<int>(a.size()));
            second.push_back(static_cast<int>(b.size()));
            for (auto* d : a)
                firstLoops.push_back(d->GetTotalLoopTimeUnmultiplied());
            for (auto* d : b)
                secondLoops.push_back(d->GetTotalLoopTimeUnmultiplied());
        });
    Edit().EnterEditLayoutMode();
    Row({8, 10}, 2);
    // North is reached over five tiles, West over only two, which gives the two new routes clearly
    // different loop times.
    for (int r = 11; r < 16; ++r)
        Tile({10, r}, "NS");
    registry->MakeConnections();
    // Has to stop the test when nothing was announced, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(first.empty());
    // The first list holds the slots beyond the most ever connected, 3 - 2 = 1. The second holds
    // those that had been reached before, 2 - 1 = 1.
    EXPECT_EQ(first.back(), 1);
    EXPECT_EQ(second.back(), 1);
    ASSERT_EQ(firstLoops.size(), 1u);
    ASSERT_EQ(secondLoops.size(), 1u);
    EXPECT_GT(firstLoops[0], secondLoops[0]);  // the longer loop (North) fills the slot beyond the most ever
    Edit().ExitEditLayoutMode();
    // Checked only after the editor has closed: the original route and the two new ones are all
    // active.
    EXPECT_EQ(c.ActiveShipmentRoutes().size(), 3u);
    EXPECT_FALSE(c.IsEditorOpen());
}

TEST_F(ControllerTest, AHurriedTrainRunsFastUntilItReachesItsFactoryAndClearsIt) {
    MapLocationFactory& f = Factory("Works", {10, 10});
    CargoCity("East", {13, 10}, "CARGO_COAL", true);
    Row({11, 10}, 2);
    ShipmentController& c = Controller();
    auto& shown = engine::GameObject::Create("Trains").AddComponent<WorldMapShipmentVisualization>();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    ASSERT_EQ(shown.activeAutoTrains().size(), 1u);
    WorldMapAutoShipmentTrain& train = *shown.activeAutoTrains()[0];
    // Leaves three units waiting at the factory, so there is something for the train's arrival to
    // clear.
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 3);
    c.UpdateShipments();
    ASSERT_TRUE(train.HurryTap());
    EXPECT_TRUE(train.IsHurrying());
    EXPECT_TRUE(c.ActiveShipmentRoutes()[0]->IsSpeedModified());
    // A second tap changes nothing.
    EXPECT_TRUE(train.HurryTap());
    bool reached = false;
    engine::Subscription s = ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe(
        [&](AutoShipmentRoute&, MapCoord cell) { reached = reached || cell == f.coordinate(); });
    double seconds = 0.0;
    // The 60 s limit is in game time and keeps a train that never arrives from looping for ever.
    // The test clock is advanced by hand, so nothing really waits.
    while (!reached && seconds < 60.0) {
        clock->Advance(Secs(0.5));
        seconds += 0.5;
        c.UpdateShipments();
    }
    ASSERT_TRUE(reached);
    // Arriving in under a fifth of the normal loop time shows that the higher speed was really
    // used.
    EXPECT_LT(seconds, c.ActiveShipmentRoutes()[0]->GetTotalLoopTimeUnmultiplied() / 5.0);
    EXPECT_FALSE(train.IsHurrying());
    EXPECT_FALSE(c.ActiveShipmentRoutes()[0]->IsSpeedModified());
    // The stop delivered one more unit; the quick clear banked what was waiting (under six units).
    EXPECT_EQ(f.factoryData->WaitingUnits(cargo::Make("CARGO_COAL")), 0);
    EXPECT_FALSE(services().IsCameraBlocked());
}

// Two separate conditions refuse the tap: a blocked camera and the map being edited. Each is tried
// on its own.
TEST_F(ControllerTest, TheTrainTapIsRefusedWhileTheMapIsHeldStill) {
    Factory("Works", {10, 10});
    CargoCity("East", {13, 10}, "CARGO_COAL", true);
    Row({11, 10}, 2);
    Controller();
    auto& shown = engine::GameObject::Create("Trains").AddComponent<WorldMapShipmentVisualization>();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    ASSERT_EQ(shown.activeAutoTrains().size(), 1u);
    services().BlockCamera(FactoryMapServices::FACTORY);
    EXPECT_FALSE(shown.activeAutoTrains()[0]->HurryTap());
    // The camera block is lifted first, so the second refusal can come only from the editing flag.
    services().AllowCamera(FactoryMapServices::FACTORY);
    Edit().SetEditingFlag(true);
    EXPECT_FALSE(shown.activeAutoTrains()[0]->HurryTap());
}

}  // namespace
}  // namespace shipment_test
