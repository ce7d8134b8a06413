// The route driver on a fake clock: a new route's start, stepping cell by cell, whole loops caught up after
// long absences and where the train stands afterwards, waiting at home while the factory is full, a clock
// that went back, hurrying, and the end of its tile-drag subscription.
#include "shipment_fixture.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_time.h"
#include "shipments/shipment_transit_helper.h"

namespace shipment_test {
namespace {

class RouteDriverTest : public ShipmentTest {
  protected:
    /// Mons (0,1) and the factory (6,1) joined by five wood tiles: 90 s from home to the factory (home
    /// cell 20 s, five tiles 14 s each), a loop of 180 s.
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(9, 3);
        mons = &CargoCity("Mons", {0, 1}, "Cargo_Coal", true);
        factory = &Factory("Works", {6, 1});
        Row({1, 1}, 5);
        registry->InitialiseConnections();
        route = RouteTo(*mons, *factory);
        route->InitialisePosition(T0);
        ASSERT_TRUE(factory->factoryData->AddNewShipmentRoute(route));
    }
    int Waiting() const { return factory->factoryData->WaitingUnits(coal); }

    const Cargo coal = cargo::Make("Cargo_Coal");
    MapTileLocation* mons = nullptr;
    MapLocationFactory* factory = nullptr;
    std::shared_ptr<AutoShipmentRoute> route;
};

TEST_F(RouteDriverTest, ANewRouteStartsHalfWayThroughItsHomeCell) {
    auto fresh = RouteTo(*mons, *factory);
    ShipmentTransitHelper driver(fresh, T0);
    ASSERT_TRUE(fresh->positionData);
    EXPECT_EQ(fresh->positionData->coord, mons->coordinate());
    EXPECT_NEAR(fresh->positionData->percentOnTile, 0.5f, 1e-6);
    EXPECT_NEAR(SecondsBetween(fresh->positionData->utc, T0), 10.0, 1e-6);
    EXPECT_FLOAT_EQ(driver.GetTotalLoopTimeUnmultiplied(), 180.0f);
    ASSERT_TRUE(fresh->secondsToEachStop);
    EXPECT_EQ(*fresh->secondsToEachStop, (std::vector<float>{70.0f, 70.0f}));  // the stops' 20 s apart
    EXPECT_FLOAT_EQ(fresh->secondsToNextStopFromCurrentCellPositionData, 90.0f);
}

TEST_F(RouteDriverTest, StepsCellByCellAndDeliversOnArrival) {
    ShipmentTransitHelper driver(route, T0);
    driver.UpdateShipment(T0 + Secs(89));
    EXPECT_EQ(route->positionData->coord, (MapCoord{5, 1}));  // the last tile, entered at 76 s
    EXPECT_NEAR(SecondsBetween(T0, route->positionData->utc), 76.0, 1e-4);
    EXPECT_NEAR(route->positionData->percentOnTile, 13.0f / 14.0f, 1e-4);
    EXPECT_EQ(route->positionData->entryDirection, CompassDirection::WEST);
    EXPECT_EQ(route->positionData->exitDirection, CompassDirection::EAST);
    EXPECT_EQ(Waiting(), 0);
    int stops = 0;
    auto s = ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe([&](AutoShipmentRoute&, MapCoord c) {
        ++stops;
        EXPECT_EQ(c, factory->coordinate());
    });
    driver.UpdateShipment(T0 + Secs(100));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(route->positionData->coord, factory->coordinate());
    EXPECT_NEAR(SecondsBetween(T0, route->positionData->utc), 90.0, 1e-4);
    EXPECT_TRUE(route->IsReturningHome());
}

struct AbsenceCase {
    const char* name;
    double away;       // seconds after the train's entry time
    int delivered;     // units waiting afterwards
    MapCoord at;       // the train's cell afterwards
    double enteredAt;  // its entry time afterwards, seconds after T0
    bool returningHome;
};

void PrintTo(const AbsenceCase& c, std::ostream* os) {
    *os << c.name;
}

class CatchUp : public RouteDriverTest, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(CatchUp, WholeLoopsAndWhereTheTrainStands) {
    const AbsenceCase& c = GetParam();
    ShipmentTransitHelper driver(route, T0);
    driver.UpdateShipment(T0 + Secs(c.away));
    EXPECT_EQ(Waiting(), c.delivered);
    EXPECT_EQ(route->positionData->coord, c.at);
    EXPECT_NEAR(SecondsBetween(T0, route->positionData->utc), c.enteredAt, 1e-3);
    EXPECT_EQ(route->IsReturningHome(), c.returningHome);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatchUp,
    ::testing::Values(
        // One second short of a loop: ordinary stepping reaches the factory and stops there.
        AbsenceCase{"JustUnderALoop", 179, 1, {6, 1}, 90, true},
        // Exactly a loop: a catch-up; the stop at 90 s, no whole loop beyond it.
        AbsenceCase{"ExactlyALoop", 180, 1, {6, 1}, 90, true},
        // 1,000 s: the stop at 90 s and five more whole loops (270 … 990 s), at the factory since 990 s.
        AbsenceCase{"ThousandSeconds", 1000, 6, {6, 1}, 990, true},
        // A week: the stack fills at 50 and the train waits in the middle of its home cell since now.
        AbsenceCase{"AWeek", 604800, 50, {0, 1}, 604800, true},
        // A month: the same, in the same one update.
        AbsenceCase{"AMonth", 2592000, 50, {0, 1}, 2592000, true}),
    [](const ::testing::TestParamInfo<AbsenceCase>& info) { return std::string(info.param.name); });

TEST_F(RouteDriverTest, TwoRoutesAWeekAwayFillTheirSharedStackOnceAndBothWaitAtHome) {
    // A second coal city beyond the factory: both routes feed one stack, which the first fills while the
    // other's whole loops are still to come; what each delivered and where each train stands are pinned.
    MapTileLocation& namur = CargoCity("Namur", {8, 1}, "Cargo_Coal");
    Row({7, 1}, 1);
    registry->RecalculateCityPaths();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    // The factory has taken the newly joined city's route already.
    std::shared_ptr<AutoShipmentRoute> second;
    for (const auto& r : factory->factoryData->ShipmentRoutes())
        if (r->homeLocation == namur.coordinate()) second = r;
    ASSERT_TRUE(second);
    second->InitialisePosition(T0);
    ShipmentTransitHelper first(route, T0);
    ShipmentTransitHelper other(second, T0);
    const DateTime later = T0 + Secs(shipment_time::ONE_WEEK);
    first.UpdateShipment(later);
    EXPECT_EQ(Waiting(), 50) << "the first fills the stack alone";
    other.UpdateShipment(later);
    EXPECT_EQ(Waiting(), 50);
    for (const auto& [r, home] :
         {std::pair{route, mons->coordinate()}, std::pair{second, namur.coordinate()}}) {
        EXPECT_EQ(r->positionData->coord, home);
        EXPECT_NEAR(SecondsBetween(T0, r->positionData->utc), shipment_time::ONE_WEEK, 1e-3);
        EXPECT_NEAR(r->positionData->percentOnTile, 0.5f, 1e-6);
        EXPECT_TRUE(r->IsReturningHome());
    }
}

TEST_F(RouteDriverTest, AWeekAwayIsCaughtUpAHundredAndOneLoopsACallUntilWithinALoopOfNow) {
    // A route to a city never fills (the city takes what fits and the train goes on), so the catch-up
    // walks whole loops, at most 101 a call; the next calls carry on until the train is within a loop of now.
    MapTileLocation& bruges = CargoCity("Bruges", {8, 1}, "Cargo_Fish");
    Row({7, 1}, 1);
    registry->RecalculateCityPaths();
    eng().Frame(1.0 / 60.0);
    registry->InitialiseConnections();
    auto toCity = std::make_shared<AutoShipmentRoute>(
        factory->coordinate(), std::vector<ShipmentStop>{{bruges.coordinate(), coal, 1}});
    toCity->InitialisePosition(T0);
    ShipmentTransitHelper driver(toCity, T0);
    ASSERT_TRUE(driver.IsPathValid());
    const double loop = driver.GetTotalLoopTimeUnmultiplied();
    ASSERT_GT(loop, 0.0);
    ASSERT_GT(shipment_time::ONE_WEEK / loop, 2.0 * ShipmentTransitHelper::MAX_CATCH_UP_LOOPS)
        << "the week holds more loops than two calls catch up";
    const DateTime later = T0 + Secs(shipment_time::ONE_WEEK);
    int stops = 0;
    auto counted =
        ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe([&](AutoShipmentRoute&, MapCoord) { ++stops; });
    const DateTime entered = toCity->positionData->utc;
    driver.UpdateShipment(later);
    const double caughtUp = SecondsBetween(entered, toCity->positionData->utc);
    EXPECT_LE(caughtUp, (ShipmentTransitHelper::MAX_CATCH_UP_LOOPS + 1) * loop + 1e-3)
        << "one call, 101 loops";
    EXPECT_GT(SecondsBetween(toCity->positionData->utc, later), loop) << "the rest waits for the next calls";
    EXPECT_EQ(stops, 1) << "the catch-up announces each stop once";
    for (int call = 0; call < 200 && SecondsBetween(toCity->positionData->utc, later) > loop; ++call)
        driver.UpdateShipment(later);
    EXPECT_LE(SecondsBetween(toCity->positionData->utc, later), loop);
    EXPECT_GE(SecondsBetween(toCity->positionData->utc, later), 0.0);
}

TEST_F(RouteDriverTest, WaitsAtHomeWhileTheFactoryIsFullAndLeavesWhenThereIsRoom) {
    factory->factoryData->DeliverCargo(coal, 50);
    ShipmentTransitHelper driver(route, T0);
    int full = 0;
    auto s = ShipmentTransitHelper::OnRouteStopsAreFull().Subscribe([&](ShipmentTransitHelper&) { ++full; });
    driver.UpdateShipment(T0 + Secs(60));
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(driver.didStopBecauseDestinationsAreFull());
    EXPECT_EQ(route->positionData->coord, mons->coordinate());
    EXPECT_NEAR(SecondsBetween(route->positionData->utc, T0 + Secs(60)), 10.0, 1e-4);
    driver.UpdateShipment(T0 + Secs(120));
    EXPECT_EQ(full, 1);  // once
    factory->factoryData->BankWaitingCargo();
    driver.UpdateShipment(T0 + Secs(121));
    EXPECT_FALSE(driver.didStopBecauseDestinationsAreFull());
    // It waited on its way out, so it first completes its arrival home (at 130 s) and then sets off:
    // home cell 20 s, five tiles, at the factory at 220 s.
    EXPECT_TRUE(route->IsReturningHome());
    driver.UpdateShipment(T0 + Secs(131));
    EXPECT_TRUE(route->NextStop() == factory->coordinate());
    EXPECT_EQ(route->positionData->coord, mons->coordinate());
    driver.UpdateShipment(T0 + Secs(219));
    EXPECT_EQ(Waiting(), 0);
    driver.UpdateShipment(T0 + Secs(221));
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(RouteDriverTest, AClockThatWentBackIsClampedToNow) {
    ShipmentTransitHelper driver(route, T0);
    const DateTime earlier = T0 - Secs(3600);
    driver.UpdateShipment(earlier);
    EXPECT_EQ(route->positionData->utc, earlier);
    EXPECT_EQ(route->positionData->coord, mons->coordinate());
    driver.UpdateShipment(earlier + Secs(30));
    EXPECT_EQ(route->positionData->coord, (MapCoord{1, 1}));
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(RouteDriverTest, HurryingKeepsTheFractionOfTheCellPassed) {
    ShipmentTransitHelper driver(route, T0);
    driver.UpdateShipment(T0 + Secs(23.5));  // a quarter through the first tile (entered at 20 s)
    ASSERT_EQ(route->positionData->coord, (MapCoord{1, 1}));
    const DateTime now = T0 + Secs(23.5);
    driver.SetTrainSpeedMultiplier(10.0f, now);
    EXPECT_NEAR(SecondsBetween(route->positionData->utc, now), 0.35, 1e-4);
    driver.SetTrainSpeedMultiplier(1.0f, now);
    EXPECT_NEAR(SecondsBetween(route->positionData->utc, now), 3.5, 1e-4);
    driver.SetTrainSpeedMultiplier(0.0f, now);
    EXPECT_EQ(driver.totalJourneyLoopTime(), shipment_time::NEVER);
    driver.UpdateShipment(now + Secs(500));
    EXPECT_EQ(route->positionData->coord, (MapCoord{1, 1}));  // stopped
}

TEST_F(RouteDriverTest, ACutPathIsReportedOnceAndTheDriverStopsListeningWhenGone) {
    int broken = 0;
    auto s = ShipmentTransitHelper::OnShipmentPathBroken().Subscribe([&](AutoShipmentRoute&) { ++broken; });
    const int before = TrackTilePiece::OnPieceFinishedDragStatic.SubscriberCount();
    {
        ShipmentTransitHelper driver(route, T0);
        EXPECT_EQ(TrackTilePiece::OnPieceFinishedDragStatic.SubscriberCount(), before + 1);
        TrackTilePiece* cut = driver.GetTileForCell({3, 1});
        ASSERT_TRUE(cut);
        cut->RemoveFromBoard();
        registry->RecalculateCityPaths();
        eng().Frame(1.0 / 60.0);
        registry->InitialiseConnections();
        TrackTilePiece::OnPieceFinishedDragStatic(*cut);
        driver.UpdateShipment(T0 + Secs(1));
        driver.UpdateShipment(T0 + Secs(2));
        EXPECT_EQ(broken, 1);
        EXPECT_FALSE(driver.HasPathToDestination());
    }
    EXPECT_EQ(TrackTilePiece::OnPieceFinishedDragStatic.SubscriberCount(), before);
}

}  // namespace
}  // namespace shipment_test
