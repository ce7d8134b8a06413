// Factory snapshots and the keys of each connection; the forecast of when a factory's stacks are full.
#include "shipment_fixture.h"
#include "shipments/factory_snapshot.h"
#include "shipments/shipment_events.h"

namespace shipment_test {
namespace {

TEST(FactorySnapshotTest, KeysAndSharesOfAConnection) {
    MapLocationFactory factoryObject;  // identities only: never placed
    MapTileLocation cityObject;
    MapLocationFactory* factory = &factoryObject;
    const MapTileLocation* city = &cityObject;
    // The counts run from wood upwards: no wood, 3 iron, 2 alloy. A key needs the connection's
    // tiles to be of that kind or better, so wood and iron are earned: iron and above is 5/5 =
    // 1.0, alloy and above only 2/5 = 0.4.
    const FactoryConnectionSnapshot mixed(factory, city, 0, false, {0, 3, 2, 0, 0}, 0);
    EXPECT_TRUE(mixed.woodKey());
    EXPECT_TRUE(mixed.ironKey());
    EXPECT_FALSE(mixed.alloyKey());
    EXPECT_FALSE(mixed.platinumKey());
    EXPECT_EQ(mixed.KeysUnlocked(), 2);
    EXPECT_FLOAT_EQ(mixed.ironAndAbovePercent(), 1.0f);
    EXPECT_FLOAT_EQ(mixed.alloyAndAbovePercent(), 0.4f);

    // Four platinum tiles would earn keys, but a locked slot counts none. New keys are the
    // unlocked ones less the last argument, 0 - 3 = -3, so the result can be negative.
    const FactoryConnectionSnapshot locked(factory, city, 1, true, {0, 0, 0, 4, 0}, 3);
    EXPECT_EQ(locked.KeysUnlocked(), 0);
    EXPECT_EQ(locked.NewKeys(), -3);

    // 3 alloy and 1 platinum give the wood, iron and alloy keys; platinum covers just 1 of 4. With
    // 2 keys held before, 1 is new.
    const FactoryConnectionSnapshot alloy(factory, city, 2, false, {0, 0, 3, 1, 0}, 2);
    EXPECT_EQ(alloy.NewKeys(), 1);

    // With no tiles a share has nothing to divide by and comes out as NaN, which compares false
    // with everything, so code reading a percentage must allow for it.
    const FactoryConnectionSnapshot bare(factory, city, 3, false, TileCounter::Zero(), 0);
    EXPECT_EQ(bare.tileCount.KeyCount(), 0);
    EXPECT_TRUE(std::isnan(bare.ironPercent()));

    EXPECT_TRUE(FactoryConnectionSnapshot::Compare(&mixed, &mixed));
    // The clone lives at another address, so a match here shows that contents are compared and not
    // just pointers.
    const FactoryConnectionSnapshot copy = mixed.Clone();
    EXPECT_TRUE(FactoryConnectionSnapshot::Compare(&mixed, &copy));
    EXPECT_FALSE(FactoryConnectionSnapshot::Compare(&mixed, &alloy));
    EXPECT_FALSE(FactoryConnectionSnapshot::Compare(&mixed, nullptr));
    EXPECT_TRUE(FactoryConnectionSnapshot::Compare(nullptr, nullptr));

    FactorySnapshot snapshot;
    snapshot.connectionSnapshots = {mixed, alloy};
    EXPECT_TRUE(snapshot.HasNewKeysForConnection());
}

TEST(FactorySnapshotTest, CountsStopAtTheFirstEmptyOrLockedSlot) {
    MapLocationFactory factoryObject;  // identities only: never placed
    MapTileLocation cityObject;
    MapLocationFactory* factory = &factoryObject;
    const MapTileLocation* city = &cityObject;
    FactorySnapshot gap;
    // Slot 0 has one key, slot 1 is open but joined to no city, slot 2 would have four. The key
    // total stops at the empty slot and gives 1, while connections are counted past it (2) and
    // open slots include it (3).
    gap.connectionSnapshots = {{factory, city, 0, false, {1, 0, 0, 0, 0}, 0},
                               {factory, nullptr, 1, false, TileCounter::INVALID(), 0},
                               {factory, city, 2, false, {0, 0, 0, 2, 0}, 0}};
    EXPECT_EQ(gap.totalUnlockedKeys(), 1);
    EXPECT_EQ(gap.currentConnections(), 2);
    EXPECT_EQ(gap.totalUnlockedSlots(), 3);

    FactorySnapshot lockedMiddle;
    // The slot count, by contrast, stops at the locked slot: slot 2 is open but lies behind it, so
    // the total is 1.
    lockedMiddle.connectionSnapshots = {{factory, city, 0, false, {1, 0, 0, 0, 0}, 0},
                                        {factory, nullptr, 1, true, TileCounter::INVALID(), 0},
                                        {factory, city, 2, false, {1, 0, 0, 0, 0}, 0}};
    EXPECT_EQ(lockedMiddle.totalUnlockedSlots(), 1);

    const FactorySnapshot none;
    EXPECT_EQ(none.currentConnections(), 0);
    EXPECT_EQ(none.totalUnlockedKeys(), 0);
    // -1 marks a location that is not in the snapshot, which keeps it apart from a connection with
    // 0 keys.
    EXPECT_EQ(none.GetExistingKeysOfLocation(nullptr), -1);
    EXPECT_FALSE(none.HasNewKeysForConnection());
}

class ForecastTest : public ShipmentTest {
  protected:
    /// Mons and Bruges each joined to the factory (3,1) by two wood tiles.
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(7, 3);
        mons = &CargoCity("Mons", {0, 1}, "Cargo_Coal", true);
        bruges = &CargoCity("Bruges", {6, 1}, "Cargo_Fish");
        factory = &Factory("Works", {3, 1});
        Row({1, 1}, 2);
        Row({4, 1}, 2);
        // Comes after the cities, factory and tile rows are in place, as the connections are
        // worked out from them.
        registry->InitialiseConnections();
    }
    /// A route heading for the factory `ahead` seconds after T0, with a loop of `loop` seconds.
    std::shared_ptr<AutoShipmentRoute> Timed(const MapTileLocation& city, float ahead, float loop) {
        auto route = RouteTo(city, *factory);
        // The timing fields below are overwritten by hand after this call, so the forecasts rest
        // on the test's round numbers and not on the map's distances.
        route->InitialisePosition(T0);
        route->secondsToNextStopFromCurrentCellPositionData = ahead;
        route->lastCalculatedTotalJourneySeconds = loop;
        // One entry per stop: the factory is stop 0 and home is stop 1, which takes the rest of
        // the loop. With 100 and 300 that is {100, 200}.
        route->secondsToEachStop = std::vector<float>{ahead, loop - ahead};
        // The forecast goes through the factory's own routes, so a route that is not added here
        // would not be seen by it.
        factory->factoryData->AddNewShipmentRoute(route);
        return route;
    }
    FactoryLocation& data() { return *factory->factoryData; }
    MapTileLocation* mons = nullptr;
    MapTileLocation* bruges = nullptr;
    MapLocationFactory* factory = nullptr;
};

TEST_F(ForecastTest, AStackIsFullAfterOneDeliveryPerLoop) {
    auto route = Timed(*mons, 100, 300);
    // A stack holds 50. Each visit brings one, so 5 places need 5 arrivals: the first after 100 s
    // and four more loops of 300 s, 1300 s in all.
    data().DeliverCargo(cargo::Make("Cargo_Coal"), 45);  // 5 places left
    EXPECT_EQ(route->GetTimeStopIsFull(data(), 0), T0 + Secs(100 + 4 * 300));
    EXPECT_EQ(route->GetTimeOfArrivalAtStop(0), T0 + Secs(100));
    // Home is one leg and one stop's 20 s further.
    EXPECT_EQ(route->GetTimeOfArrivalAtStop(1), T0 + Secs(100 + 200 + 20));
    route->secondsToEachStop = std::vector<float>{1.0f};  // the wrong length: only what is ahead counts
    EXPECT_EQ(route->GetTimeOfArrivalAtStop(1), T0 + Secs(100));
    data().DeliverCargo(cargo::Make("Cargo_Coal"), 5);
    EXPECT_EQ(route->GetTimeStopIsFull(data(), 0), T0);  // already full: the entry time, in the past
}

TEST_F(ForecastTest, FirstAndLastFullTimesOfAFactory) {
    DateTime first, last;
    // With no route there is no stack to forecast, and the call reports that by returning false.
    EXPECT_FALSE(ShipmentEvents::GetFirstAndLastStackFillTimeForFactory(data(), first, last));
    Timed(*mons, 100, 300);
    Timed(*bruges, 100, 444);
    ASSERT_TRUE(ShipmentEvents::GetFirstAndLastStackFillTimeForFactory(data(), first, last));
    // Both stacks start empty, so each needs 50 arrivals, the first plus 49 loops: 100 + 49 * 300
    // = 14800 s for Mons and 100 + 49 * 444 = 21856 s for Bruges. The cities send different cargo,
    // so they fill separate stacks.
    EXPECT_EQ(first, T0 + Secs(100 + 49 * 300));
    EXPECT_EQ(last, T0 + Secs(100 + 49 * 444));
    const auto events = ShipmentEvents::GetShipmentEventsForFactory();
    ASSERT_EQ(events.size(), 2u);
    // The events are not in time order: the factory being full comes first in the list although it
    // happens last.
    EXPECT_EQ(events[0].eventType, ShipmentEvents::EventType::LocationFull);
    EXPECT_EQ(events[0].eventTime, last);
    EXPECT_EQ(events[1].eventType, ShipmentEvents::EventType::FactoryFirstSlotFull);
    EXPECT_EQ(events[1].eventTime, first);
}

TEST_F(ForecastTest, EqualTimesGiveOneEventAndAWeekLongLoopNone) {
    Timed(*mons, 100, 300);
    Timed(*bruges, 100, 300);
    // Both stacks fill at the same moment, so the first-slot event would only repeat the full one
    // and is left out.
    EXPECT_EQ(ShipmentEvents::GetShipmentEventsForFactory().size(), 1u);
    // The factory shares these route objects, so the change reaches the next forecast. 604800 s is
    // seven days, which puts the fiftieth arrival 49 weeks after the first.
    for (const auto& r : data().ShipmentRoutes())
        r->lastCalculatedTotalJourneySeconds = 604800.0f;
    EXPECT_TRUE(ShipmentEvents::GetShipmentEventsForFactory().empty());
}

}  // namespace
}  // namespace shipment_test
