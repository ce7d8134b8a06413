// A factory's port slots, its stack capacities by the weakest tile of each route, its waiting cargo, its
// remembered maxima, and its routes in the save.
#include "shipment_fixture.h"
#include "shipments/shipment_locations.h"

namespace shipment_test {
namespace {

// Checks a factory's data at two levels: slot rules on a bare FactoryLocation fed from a table,
// and the rest on a small map where one city is joined to one factory. The map tests call Build
// first and mostly add the route themselves, since capacities and fullness depend on it. Saved
// routes sit in a progress record that is read when a location is first asked for its routes, so
// tests fill that record beforehand. Locations with the same name share the record, which lets a
// fresh reader load what another one's entry holds.
struct SlotCase {
    std::vector<int> keys;
    int total;
    std::vector<bool> available;  // slots 0 … n-1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlotCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << "keys of " << c.keys.size() << " slots";
}

class SlotRule : public ::testing::TestWithParam<SlotCase> {};

// Slot i opens when its keys are at most 3 * i, and the total is the highest open index plus one.
// With {0, 0, 0, 10, 5}, slot 3 is shut (10 > 9) but slot 4 is open (5 <= 12), so the total is 5.
TEST_P(SlotRule, SlotOpensWhenItsKeysAreAtMostThreePerIndex) {
    FactoryLocation f;
    f.portSlotKeysRequired = GetParam().keys;
    EXPECT_EQ(f.TotalSlotsAvailable(), GetParam().total);
    // The expected list may be longer than the key list: the empty case still asks for slot 0, and
    // a slot without an entry must read as closed.
    for (std::size_t i = 0; i < GetParam().available.size(); ++i)
        EXPECT_EQ(f.IsSlotAvailable(static_cast<int>(i)), GetParam().available[i]) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlotRule,
    ::testing::Values(
        SlotCase{{0, 0, 0, 0, 5, 8, 11, 15}, 8, {true, true, true, true, true, true, true, true}},
        // Slots 8 and 9 never exist.
        SlotCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 8,
                 {true, true, true, true, true, true, true, true, false, false}},
        // Slot 3 fails (10 > 9) but is counted below the last open slot.
        SlotCase{{0, 0, 0, 10, 5}, 5, {true, true, true, false, true}}, SlotCase{{}, 0, {false}},
        // Only slot 0 can open with 0 keys at index 0; slot 1 needs at most 3.
        SlotCase{{1, 4}, 0, {false, false}}));

// SetUp does not build the map, because the track value differs between tests. Until Build has
// run, mons and factory are null and data() must not be called.
class FactoryTest : public ShipmentTest {
  protected:
    /// Mons (starting, sends coal) joined to the factory at (6,1) by five tiles of `value`.
    void Build(TileValue value = TileValue::Wood) {
        MakeMap(9, 3);
        mons = &CargoCity("Mons", {0, 1}, "Cargo_Coal", true);
        factory = &Factory("Works", {6, 1});
        // Fills x = 1 to 5, the whole gap between Mons at x = 0 and the factory at x = 6.
        Row({1, 1}, 5, value);
        registry->InitialiseConnections();
    }
    FactoryLocation& data() { return *factory->factoryData; }
    const Cargo coal = cargo::Make("Cargo_Coal");
    MapTileLocation* mons = nullptr;
    MapLocationFactory* factory = nullptr;
};

TEST_F(FactoryTest, StackCapacityFollowsTheRoutesWeakestTile) {
    for (auto [value, capacity] : {std::pair{TileValue::Wood, 50}, std::pair{TileValue::Iron, 60},
                                   std::pair{TileValue::Alloy, 70}, std::pair{TileValue::Platinum, 80}}) {
        SCOPED_TRACE(static_cast<int>(value));
        // Each track value needs a fresh world, or the tiles and the route of the previous round
        // would still be there. The last round is left for the test framework's own TearDown.
        TearDown();
        SetUp();
        Build(value);
        // The base height of 50 applies whatever the track is made of, until a route uses that
        // track.
        EXPECT_EQ(data().GetMaxStackHeight(coal), 50);  // no route yet
        ASSERT_TRUE(data().AddNewShipmentRoute(RouteTo(*mons, *factory)));
        EXPECT_EQ(data().GetMaxStackHeight(*mons->locationData), capacity);
        EXPECT_EQ(data().GetMaxStackHeight(coal), capacity);
        // Cargo that no route brings keeps the base height, even when the factory's route runs
        // over better track.
        EXPECT_EQ(data().GetMaxStackHeight(cargo::Make("Cargo_Nobody")), 50);
    }
}

TEST_F(FactoryTest, DeliveriesFillAStackUpToItsCapacity) {
    Build();
    ASSERT_TRUE(data().AddNewShipmentRoute(RouteTo(*mons, *factory)));
    EXPECT_FALSE(data().IsAllCargoFull());
    data().DeliverCargo(coal, 49);
    EXPECT_EQ(data().GetRemainingSpaceForCargo(coal), 1);
    // Excess is dropped, not refused as a whole: 49 + 3 is cut to 50. The same delivery on a full
    // stack then adds nothing.
    data().DeliverCargo(coal, 3);  // one place left: one unit goes in
    EXPECT_EQ(data().WaitingUnits(coal), 50);
    EXPECT_TRUE(data().IsFullOfWaitingCargo(coal));
    data().DeliverCargo(coal, 3);
    EXPECT_EQ(data().WaitingUnits(coal), 50);
    EXPECT_EQ(data().GetCountOfFullCargoSlots(), 1);
    EXPECT_TRUE(data().IsAnySlotFullOfCargo());
    // All-full is judged over the routes, and the single route's stack is full.
    EXPECT_TRUE(data().IsAllCargoFull());
    data().BankWaitingCargo();
    EXPECT_EQ(data().WaitingUnits(coal), 0);
}

// 60 units overfill the base height of 50, so one slot counts as full. With no route there is
// nothing to judge for all-full, and the answer must be false, not true by default.
TEST_F(FactoryTest, FullStacksWithoutRoutesAreNotAllFull) {
    Build();
    data().DeliverCargo(coal, 60);
    EXPECT_TRUE(data().IsAnySlotFullOfCargo());
    EXPECT_FALSE(data().IsAllCargoFull());
}

TEST_F(FactoryTest, MaximaOfConnectionsAndKeys) {
    Build();
    data().progressData()->maximumConnectionsMade = 4;
    ASSERT_TRUE(data().AddNewShipmentRoute(RouteTo(*mons, *factory)));
    // One route is below the stored 4, so the update leaves 4 in place; this call can only raise
    // the value.
    data().UpdateMaxConnections();
    EXPECT_EQ(data().GetMaxConnectionsMade(), 4);
    data().FallbackToMaxConnections(2);  // may lower the stored value, never below the routes
    EXPECT_EQ(data().GetMaxConnectionsMade(), 2);
    // The result is the larger of the argument and the current route count: 2 against 1 gave 2,
    // and 0 against 1 gives 1.
    data().FallbackToMaxConnections(0);
    EXPECT_EQ(data().GetMaxConnectionsMade(), 1);
    EXPECT_EQ(data().GetMaxKeysEarned(*mons->locationData), 0);
    data().UpdateMaxKeysEarned(*mons->locationData, 3);
    // A lower count after a higher one must not overwrite it, so 3 stays.
    data().UpdateMaxKeysEarned(*mons->locationData, 2);
    EXPECT_EQ(data().GetMaxKeysEarned(*mons->locationData), 3);
}

TEST_F(FactoryTest, RouteEventsAndASecondRouteFromTheSameCity) {
    Build();
    int added = 0, removed = 0;
    // The events are static, shared by all factories, so these counters would also see routes of
    // any other factory on the map.
    auto a = FactoryLocation::OnTrainRouteAdded().Subscribe(
        [&](FactoryLocation&, AutoShipmentRoute&) { ++added; });
    auto r = FactoryLocation::OnTrainRouteRemoved().Subscribe(
        [&](FactoryLocation&, AutoShipmentRoute&) { ++removed; });
    auto route = RouteTo(*mons, *factory);
    ASSERT_TRUE(data().AddNewShipmentRoute(route));
    // A second route from the same home is refused, and a refusal must neither raise the event nor
    // change the list.
    EXPECT_FALSE(data().AddNewShipmentRoute(RouteTo(*mons, *factory)));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(data().ShipmentRoutes().size(), 1u);
    // The copy has equal values but a different address. Removal goes by identity, so callers must
    // pass the route object that the factory holds.
    AutoShipmentRoute stranger = *route;
    EXPECT_FALSE(data().RemoveShipmentRoute(stranger));  // equal but not that route
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(data().RemoveShipmentRoute(*route));
    EXPECT_EQ(removed, 1);
    // Removal must reach the save record too, or the route would come back on the next load.
    EXPECT_TRUE(data().progressData()->routes.empty());
}

TEST_F(FactoryTest, SavedRoutesLoadOnceKeepWhatCannotBeReadAndDropRepeats) {
    Build();
    FactoryProgressData& saved = *data().progressData();
    AutoShipmentRoute route = *RouteTo(*mons, *factory);
    route.nextStop = 1;
    route.InitialisePosition(T0);
    const SaveJson good = SaveCodec<AutoShipmentRouteRecord>::Write(route);
    const SaveJson broken = SaveJson::parse(R"({"homeLocation": "nowhere"})");
    // Set before the first ShipmentRoutes() call, which does the reading. Of the three entries one
    // becomes a route, one cannot be read, and one repeats the first.
    saved.routes = {{good}, {broken}, {good}};
    ASSERT_EQ(data().ShipmentRoutes().size(), 1u);
    const AutoShipmentRoute& loaded = *data().ShipmentRoutes()[0];
    EXPECT_EQ(loaded.nextStop, 1);
    EXPECT_EQ(loaded.positionData->utc, T0);
    EXPECT_EQ(loaded.stops[0].cargo, coal);
    data().StoreRoutes();
    // The repeat is gone; the unreadable entry is written back as it came.
    ASSERT_EQ(saved.routes.size(), 2u);
    // Comparing whole records shows that reading and writing back loses nothing, nextStop and
    // position included.
    EXPECT_EQ(saved.routes[0].json, good);
    EXPECT_EQ(saved.routes[1].json, broken);
}

TEST_F(FactoryTest, ASavedNextStopOutsideTheLoopIsRepairedWithAnError) {
    Build();
    FactoryProgressData& saved = *data().progressData();
    AutoShipmentRoute route = *RouteTo(*mons, *factory);
    route.InitialisePosition(T0);
    // Home (one past the last stop) is a place in the loop and is kept; outside it, the loop starts again.
    const std::vector<std::pair<int, int>> cases = {{-1, 0}, {2, 0}, {7, 0}, {1, 1}, {0, 0}};
    for (const auto& [next, repaired] : cases) {
        SCOPED_TRACE(next);
        route.nextStop = next;
        saved.routes = {{SaveCodec<AutoShipmentRouteRecord>::Write(route)}};
        // A location loads its routes only once, so each case needs a new one to read the changed
        // entry.
        FactoryLocation reader;  // reads the same save entry as the factory's data
        static_cast<engine::Object&>(reader).name = data().name();
        engine::LogCapture log;
        ASSERT_EQ(reader.ShipmentRoutes().size(), 1u);
        EXPECT_EQ(reader.ShipmentRoutes()[0]->nextStop, repaired);
        // Compared in both directions: a repaired index must be logged, and a valid one must load
        // without that message.
        EXPECT_EQ(log.Contains("field 'nextStop'"), next != repaired) << next;
    }
}

TEST_F(FactoryTest, RouteValidityRepairsUnitsAndRefusesRepeatedStops) {
    Build();
    AutoShipmentRoute zero(mons->coordinate(), {{factory->coordinate(), coal, 0}});
    // IsValid changes the route as it checks it: a stop with 0 units is raised to 1 and then
    // passes.
    EXPECT_TRUE(zero.IsValid());
    EXPECT_EQ(zero.stops[0].units, 1);
    AutoShipmentRoute twice(mons->coordinate(),
                            {{factory->coordinate(), coal, 1}, {factory->coordinate(), coal, 1}});
    EXPECT_FALSE(twice.IsValid());
    AutoShipmentRoute noCargo(mons->coordinate(), {{factory->coordinate(), Cargo{}, 1}});
    EXPECT_FALSE(noCargo.IsValid());
    // (3,0) is on the map but beside the track row at y = 1, and no location stands there.
    AutoShipmentRoute nowhere(mons->coordinate(), {{{3, 0}, coal, 1}});
    EXPECT_FALSE(nowhere.IsValid());
    AutoShipmentRoute empty(mons->coordinate(), {});
    // With no stops the question is true by default. Home follows the last stop in the loop, so
    // here it already answers to index 0.
    EXPECT_TRUE(empty.AreAllStopsFull());
    EXPECT_EQ(empty.GetAllStops().size(), 2u);
    EXPECT_EQ(empty.GetStopAt(0), mons->coordinate());
}

}  // namespace
}  // namespace shipment_test
