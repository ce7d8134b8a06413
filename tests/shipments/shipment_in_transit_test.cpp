// One-off journeys on a fake clock: the free passage out of the origin, the seconds of a journey, one
// update after a week, hurrying, a cut path, the entered-cell event, a clock that went back; and the
// shipment train records with their purchase.
#include "shipment_fixture.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_train.h"
#include "shipments/wandering_shipment_scheduler.h"

namespace shipment_test {
namespace {

// The journeys of these tests are built directly and moved only by the times handed to
// UpdateShipment, so a test can land a train at a chosen fraction of a tile or jump it a week
// ahead. The three tiles have different values on purpose: 14 s for wood, 10.77 s for iron and 7 s
// for platinum, so an expected time also tells which cells were counted.
class JourneyTest : public ShipmentTest {
  protected:
    /// Mons (0,1) to Bruges (4,1) over a wood, an iron and a platinum tile.
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(6, 3);
        mons = &CargoCity("Mons", {0, 1}, "Cargo_Coal", true);
        bruges = &CargoCity("Bruges", {4, 1}, "Cargo_Fish");
        Tile({1, 1}, "WE", TileValue::Wood);
        Tile({2, 1}, "WE", TileValue::Iron);
        Tile({3, 1}, "WE", TileValue::Platinum);
        // Runs after both cities and all three tiles are placed, since the connections are worked
        // out from what lies on the map at that moment.
        registry->InitialiseConnections();
    }
    // Makes a new ShipmentData on each call, so two journeys in one test do not share one. The
    // cargo is the coal that Mons sends.
    std::shared_ptr<ShipmentData> ToBruges() const {
        return std::make_shared<ShipmentData>(bruges->coordinate(), cargo::Make("Cargo_Coal"));
    }
    MapTileLocation* mons = nullptr;
    MapTileLocation* bruges = nullptr;
};

TEST_F(JourneyTest, LeavesTheOriginAtOnceAndCountsEachCell) {
    ShipmentInTransit j(mons->coordinate(), ToBruges(), T0);
    // The three tiles and the 20 s of Bruges make 51.77 s. The cell of Mons adds nothing, unlike
    // on a factory route, where the home cell costs 20 s.
    EXPECT_NEAR(j.remainingJourneyTime, 14 + 10.77f + 7 + 20, 1e-3);
    EXPECT_NEAR(SecondsBetween(T0, j.ArrivalTimeUtc()), 51.77, 1e-3);
    j.UpdateShipment(T0 + Secs(13.9));
    EXPECT_EQ(j.lastVisitedCoord, (MapCoord{1, 1}));
    EXPECT_NEAR(j.percentOfCurrentTilePassed, 13.9f / 14.0f, 1e-4);
    // The boundary belongs to the next cell: at exactly 14 s the train is already on the iron
    // tile, which it enters from the west.
    j.UpdateShipment(T0 + Secs(14));
    EXPECT_EQ(j.lastVisitedCoord, (MapCoord{2, 1}));
    EXPECT_EQ(j.lastVisitedCoordEntryDirection, CompassDirection::WEST);
    // The journey completes on entering Bruges, at 14 + 10.77 + 7 = 31.77 s, which lies between
    // these two updates. The 20 s of the destination are part of the remaining time above but do
    // not delay completion.
    j.UpdateShipment(T0 + Secs(31.7));
    EXPECT_FALSE(j.IsCompleted());
    j.UpdateShipment(T0 + Secs(31.8));
    EXPECT_TRUE(j.IsCompleted());
    EXPECT_EQ(j.lastVisitedCoord, bruges->coordinate());
}

TEST_F(JourneyTest, AWeekAwayDeliversInOneUpdate) {
    ShipmentInTransit j(mons->coordinate(), ToBruges(), T0);
    int completed = 0, entered = 0;
    auto c = ShipmentInTransit::OnCompletedJourney().Subscribe([&](ShipmentInTransit&) { ++completed; });
    auto e = ShipmentInTransit::OnEnteredNewTile().Subscribe(
        [&](ShipmentInTransit&, MapCoord cell, CompassDirection) {
            ++entered;
            EXPECT_EQ(cell, (MapCoord{4, 1}));  // only the cell it ends on
        });
    // One update crosses the whole line. The second, a second later, finds the journey finished
    // and must neither announce it nor deliver again, so the counts stay at one and Bruges holds a
    // single cargo.
    j.UpdateShipment(T0 + Secs(604800));
    j.UpdateShipment(T0 + Secs(604801));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(entered, 1);
    const auto* waiting = bruges->locationData->WaitingCargo();
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->size(), 1u);
    EXPECT_EQ(*(*waiting)[0].cargo, cargo::Make("Cargo_Coal"));
}

TEST_F(JourneyTest, HurryKeepsTheFractionOfTheCell) {
    ShipmentInTransit j(mons->coordinate(), ToBruges(), T0);
    j.UpdateShipment(T0 + Secs(7));  // half through the wood tile
    int hurried = 0;
    auto h = ShipmentInTransit::OnHurriedShipment().Subscribe([&](ShipmentInTransit&) { ++hurried; });
    const DateTime now = T0 + Secs(7);
    j.HurryFinishShipment(5.0f, now);
    EXPECT_EQ(hurried, 1);
    EXPECT_TRUE(j.HasBeenHurried());
    // At five times the speed the wood tile takes 14 / 5 = 2.8 s. Half of it is passed, so the
    // entry time is moved to 1.4 s before now; left at 7 s before now, it would put the train
    // beyond the tile at once.
    EXPECT_NEAR(SecondsBetween(j.lastTileEntryTimeUTC, now), 1.4, 1e-4);
    // The other half of the tile takes 1.4 s more, so the two updates fall just before and just
    // after the crossing.
    j.UpdateShipment(now + Secs(1.39));
    EXPECT_EQ(j.lastVisitedCoord, (MapCoord{1, 1}));
    j.UpdateShipment(now + Secs(1.41));
    EXPECT_EQ(j.lastVisitedCoord, (MapCoord{2, 1}));
}

TEST_F(JourneyTest, AFutureTimeStampIsClampedAndKeepsTheFreePassage) {
    // The journey is stamped an hour later than its first update, as after a clock that was set
    // back. Without the clamp the train would stand still for that hour.
    ShipmentInTransit j(mons->coordinate(), ToBruges(), T0 + Secs(3600));
    j.UpdateShipment(T0);
    EXPECT_EQ(j.lastTileEntryTimeUTC, T0);
    EXPECT_FALSE(j.hasLeftOrigin);
    EXPECT_EQ(j.lastVisitedCoord, mons->coordinate());
    j.UpdateShipment(T0 + Secs(1));
    EXPECT_TRUE(j.hasLeftOrigin);
    EXPECT_EQ(j.lastVisitedCoord, (MapCoord{1, 1}));  // free passage, then a second into the wood tile
    EXPECT_NEAR(j.percentOfCurrentTilePassed, 1.0f / 14.0f, 1e-4);
}

TEST_F(JourneyTest, ACutPathIsReportedOnce) {
    ShipmentInTransit j(mons->coordinate(), ToBruges(), T0);
    int broken = 0;
    auto b = ShipmentInTransit::OnShipmentPathBroken().Subscribe([&](ShipmentInTransit&) { ++broken; });
    // The middle tile goes before the journey has had any update, so the train still stands at
    // Mons. On a whole line it would be on the iron tile at 20 s, between 14 and 24.77 s.
    map->GetCell({2, 1})->GetCellObject<TrackTilePiece>()->RemoveFromBoard();
    eng().Frame(1.0 / 60.0);
    WorldMapLocations::RecalculateCityPaths();
    j.UpdateShipment(T0 + Secs(20));
    // The path is still cut here; this second update checks that the report is not repeated.
    j.UpdateShipment(T0 + Secs(21));
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(j.HasPathToDestination());
    EXPECT_EQ(j.lastVisitedCoord, mons->coordinate());
}

TEST_F(JourneyTest, ValidateRepairsALoadedJourney) {
    // Only the destination and the multiplier are set, and no cargo, which makes this an empty
    // trip. Its multiplier of 0 is what Validate has to replace.
    ShipmentInTransitRecord saved;
    saved.shipmentData.destination = bruges->coordinate();
    saved.timeRemainingMultiplier = 0.0f;
    ShipmentInTransit empty(saved);
    EXPECT_TRUE(empty.Validate());
    EXPECT_NEAR(empty.timeRemainingMultiplier, 1.0f / 3.0f, 1e-6);  // an empty trip runs at return speed
    // This cell lies on the 6 x 3 map but holds no city, so the journey has nowhere to arrive and
    // Validate rejects it.
    saved.shipmentData.destination = {5, 2};
    ShipmentInTransit nowhere(saved);
    EXPECT_FALSE(nowhere.Validate());
}

TEST_F(JourneyTest, TrainRecordsAndTheirSavedForm) {
    ShipmentTrainRecords records;
    ShipmentTrain& train = records.GetTrain("Hauler");
    // GetTrain makes a record the first time an id is asked for and then returns the same one, so
    // merely looking up a train adds it to the list.
    EXPECT_EQ(&records.GetTrain("Hauler"), &train);
    EXPECT_EQ(records.trains.size(), 1u);
    int bought = 0;
    auto p = ShipmentTrain::OnPurchasedNewTrain().Subscribe([&](ShipmentTrain&) { ++bought; });
    EXPECT_TRUE(records.UnlockTrain("Hauler"));
    EXPECT_FALSE(records.UnlockTrain("Hauler"));
    EXPECT_EQ(bought, 1);
    train.StartShipment(mons->coordinate(), ToBruges(), T0);
    // Ten seconds in, the train is on the wood tile, so the saved form below carries a journey
    // under way and not one still at its origin.
    records.UpdateTrains(T0 + Secs(10));
    EXPECT_TRUE(train.HasShipment());
    EXPECT_TRUE(records.ActiveTrains().empty());  // the fleet is retired

    ShipmentTrainData saved;
    records.Store(saved);
    ShipmentTrainRecords loaded;
    loaded.Load(saved);
    ASSERT_EQ(loaded.trains.size(), 1u);
    const ShipmentTrain& back = *loaded.trains[0];
    EXPECT_TRUE(back.HasPurchased());
    ASSERT_TRUE(back.currentActiveJourney);
    EXPECT_EQ(back.currentActiveJourney->lastVisitedCoord, (MapCoord{1, 1}));
    // Compared exactly: a loaded journey goes on from this entry time, and a shift would move the
    // train along its tile.
    EXPECT_EQ(back.currentActiveJourney->lastTileEntryTimeUTC,
              train.currentActiveJourney->lastTileEntryTimeUTC);
    // Setting the map up again, or merging two saves, keeps what the player bought; a record made only on
    // demand (never bought) goes.
    loaded.GetTrain("Wanderer");
    // The lookup alone has added the second record. It is unbought, so VerifyTrains drops it, and
    // the same is then repeated for Merge.
    ASSERT_EQ(loaded.trains.size(), 2u);
    loaded.VerifyTrains();
    ASSERT_EQ(loaded.trains.size(), 1u);
    EXPECT_EQ(loaded.trains[0]->id.id, "Hauler");
    loaded.GetTrain("Wanderer");
    loaded.Merge();
    ASSERT_EQ(loaded.trains.size(), 1u);
    EXPECT_TRUE(loaded.trains[0]->HasPurchased());
}

TEST_F(JourneyTest, ABoughtTrainIsNotChargedAgain) {
    ShipmentTrainRecords records;
    int charged = 0;
    // Stands in for the payment: it counts how often it is asked and reports success.
    auto charge = [&] {
        ++charged;
        return true;
    };
    EXPECT_TRUE(ShipmentTrainShop::BuyTrain(records, "Hauler", charge));
    // The second purchase is refused before the charge is called, which is why the count stays at
    // one.
    EXPECT_FALSE(ShipmentTrainShop::BuyTrain(records, "Hauler", charge));
    EXPECT_EQ(charged, 1);
    // A failed payment leaves the train unbought. The lookup on the next line would make the
    // record if there were none, and that too would be unbought.
    EXPECT_FALSE(ShipmentTrainShop::BuyTrain(records, "Other", [] { return false; }));
    EXPECT_FALSE(records.GetTrain("Other").HasPurchased());
}

}  // namespace
}  // namespace shipment_test

namespace shipment_test {
namespace {

// Adds wandering trains to the line from Mons to Bruges. Most tests call the scheduler directly
// through Check; the last two let a frame of the real components do it.
class WanderingTest : public JourneyTest {
  protected:
    WanderingShipmentData Record() const {
        WanderingShipmentData r;
        r.shipmentTrain.id = "Wanderer";
        r.cargoType = cargo::Make("Cargo_Fish");
        r.speedMultiplier = 2.0f;
        // These are plain pointers into the data of the two cities, so a record must not be used
        // after the cities are gone.
        r.locationsAllowed = {mons->locationData.get(), bruges->locationData.get()};
        return r;
    }
    void Check(const WanderingShipmentData& r) {
        WanderingShipmentScheduler::CheckStartWanderingShipments({r}, trains, TutorialCompleteFlags{}, T0,
                                                                 nullptr);
    }
    // Kept between calls of Check, so that a second call meets the train as the first one left it.
    ShipmentTrainRecords trains;
};

TEST_F(WanderingTest, NothingStartsWithFewerThanTwoConnectedCities) {
    bruges->locationData->SetConnectedToNetwork(false);
    Check(Record());
    EXPECT_TRUE(trains.trains.empty());
}

TEST_F(WanderingTest, ATrainThatNeverStoppedGoesOneWayBetweenConnectedCities) {
    bruges->locationData->SetConnectedToNetwork(true);
    Check(Record());
    ASSERT_EQ(trains.trains.size(), 1u);
    const ShipmentTrain& train = *trains.trains[0];
    // The scheduler marks the train as bought without the shop. VerifyTrains and Merge drop
    // unbought records, so the mark also keeps this one.
    EXPECT_TRUE(train.HasPurchased());
    ASSERT_TRUE(train.currentActiveJourney);
    const ShipmentInTransit& trip = *train.currentActiveJourney;
    EXPECT_TRUE(trip.shipmentData->oneWayShipment);
    // The speed becomes a factor on the time: 1 / 2 = 0.5.
    EXPECT_NEAR(trip.timeRemainingMultiplier, 0.5f, 1e-6);
    // With no last stop to start from, either city may be the origin, so the test only asks that
    // the two ends differ.
    EXPECT_FALSE(trip.origin == trip.shipmentData->destination);
    Check(Record());  // busy: no second trip
    EXPECT_EQ(train.currentActiveJourney.get(), &trip);
}

TEST_F(WanderingTest, WaitingCargoOfTheRecordsKindHoldsTheTrain) {
    bruges->locationData->SetConnectedToNetwork(true);
    ShipmentTrain& train = trains.GetTrain("Wanderer");
    train.SetLastStoppedLocation(bruges->coordinate());
    // The train stands at Bruges and fish is the record's own cargo, so it is held until that
    // cargo is gone. Once cleared, Mons is the only other allowed city.
    bruges->locationData->AddWaitingCargo(cargo::Make("Cargo_Fish"));
    Check(Record());
    EXPECT_FALSE(train.HasShipment());
    bruges->locationData->WaitingCargo()->clear();
    Check(Record());
    ASSERT_TRUE(train.HasShipment());
    EXPECT_EQ(train.currentActiveJourney->shipmentData->destination, mons->coordinate());
}

TEST_F(WanderingTest, FromACellOutsideTheAllowedCitiesAnyConnectedCityWillDo) {
    bruges->locationData->SetConnectedToNetwork(true);
    ShipmentTrain& train = trains.GetTrain("Wanderer");
    // The iron tile between the cities. The trip starts there, and since both cities are possible
    // ends, only the origin is checked.
    train.SetLastStoppedLocation({2, 1});
    Check(Record());
    ASSERT_TRUE(train.HasShipment());
    EXPECT_EQ(train.currentActiveJourney->origin, (MapCoord{2, 1}));
}

TEST_F(WanderingTest, OnTheWorldMapATripStartsOnTheFirstFrameAndGetsItsMapTrain) {
    // The World scene builds its network without announcing it: the controller's first frame that finds
    // the network starts the trips, and the map's keeper of trains shows the trip's train.
    bruges->locationData->SetConnectedToNetwork(true);
    mons->locationData->SetConnectedToNetwork(true);
    auto& wandering = engine::GameObject::Create("Wandering").AddComponent<WanderingShipmentScheduler>();
    wandering.wanderingShipments = {Record()};
    engine::GameObject::Create("ShipmentController").AddComponent<ShipmentController>();
    auto& view = engine::GameObject::Create("ShipmentTrains").AddComponent<WorldMapShipmentVisualization>();
    eng().Frame(1.0 / 60.0);
    ASSERT_EQ(view.GetActiveTrains().size(), 1u);
    const WorldMapShipmentTrain& shown = *view.GetActiveTrains()[0];
    ASSERT_TRUE(shown.GetShipmentData());
    EXPECT_TRUE(shown.GetShipmentData()->shipmentData->oneWayShipment);
}

// The World reloads after every round: a trip already on its way when the map was left gets its map train
// again from the saved record, on the same journey, and no second trip starts for that train.
TEST_F(WanderingTest, ATripUnderWayIsDrawnAgainAfterTheWorldReloads) {
    bruges->locationData->SetConnectedToNetwork(true);
    mons->locationData->SetConnectedToNetwork(true);
    std::vector<engine::GameObject*> objects;
    // Builds the three objects and runs one frame. It serves both visits to the World, so the
    // second starts with new components and can know the trip only from the save.
    const auto open = [&] {
        objects = {&engine::GameObject::Create("Wandering"),
                   &engine::GameObject::Create("ShipmentController"),
                   &engine::GameObject::Create("ShipmentTrains")};
        objects[0]->AddComponent<WanderingShipmentScheduler>().wanderingShipments = {Record()};
        objects[1]->AddComponent<ShipmentController>();
        auto& view = objects[2]->AddComponent<WorldMapShipmentVisualization>();
        eng().Frame(1.0 / 60.0);
        return &view;
    };
    WorldMapShipmentVisualization* view = open();
    ASSERT_EQ(view->GetActiveTrains().size(), 1u);
    // Copied by value, because the view and its trains are destroyed below.
    const MapCoord destination = view->GetActiveTrains()[0]->GetShipmentData()->shipmentData->destination;
    // Saved while this controller still exists; the one made by the second call of open takes the
    // trip from there.
    ShipmentController::instance()->SaveDeliveries();
    for (engine::GameObject* o : objects)
        engine::DestroyImmediate(o);
    eng().Frame(1.0 / 60.0);

    // The old pointer ended with its object, so it is replaced before use. The fake clock has not
    // moved, so the trip cannot have finished in the meantime.
    view = open();
    ASSERT_EQ(view->GetActiveTrains().size(), 1u) << "the trip under way is drawn again";
    const WorldMapShipmentTrain& shown = *view->GetActiveTrains()[0];
    ASSERT_TRUE(shown.GetShipmentData());
    EXPECT_EQ(shown.GetShipmentData()->shipmentData->destination, destination);
    // The reopened scheduler holds the same record again, so a count of one shows that it found
    // the train busy.
    EXPECT_EQ(ShipmentController::instance()->Trains().TrainsOnTheirWay().size(), 1u);
}

}  // namespace
}  // namespace shipment_test
