// The guards that hold the player on a location: a factory left while a stack is full is refocused after
// a short wait with the map held still in between, a stopped reselection lifts its blocks, the tutorial
// guard steps aside once its tutorial is done or while a map tutorial waits, and a component stays on
// until its location joins the network.
#include <gtest/gtest.h>

#include "shipment_fixture.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/factory_reselection_guards.h"
#include "shipments/map/world_map_factories.h"

namespace shipment_test {
namespace {

// Each test builds on a factory at (8,8) joined to a starting coal city, with the game's focus
// replaced by two hooks over the fixture's own fields. A test adds a guard, loads cargo, calls
// Unfocus and then steps frames by hand, watching the block state and the count of camera moves.
// The hooks close the loop: a guard's request to go to a location sets the very focus that it
// reads back. Cargo has to be delivered before the focus is dropped, because fullness decides
// whether a reselection starts.
constexpr double GUARDS_FRAME = 0.02;

class GuardTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(16, 16);
        factory = &Factory("Works", {8, 8});
        CargoCity("East", {11, 8}, "CARGO_COAL", true);
        // Covers (9,8) and (10,8), the whole gap between the factory at x = 8 and the city at x =
        // 11.
        Row({9, 8}, 2);
        WorldMapFactories::BuildFactoryLooks(*factory);
        eng().Frame(GUARDS_FRAME);
        registry->InitialiseConnections();
        factory->CheckForNewShipmentRoutes();
        hooks().focusedLocation = [this] { return focused; };
        // Setting the focus here as well as counting lets a guard see that its request succeeded.
        hooks().goToLocation = [this](MapTileLocation& l) {
            focused = &l;
            ++moves;
        };
    }
    // The focus is cleared before the hook runs, so a handler that asks for the focused location
    // already gets null.
    void Unfocus(MapTileLocation& l) {
        focused = nullptr;
        hooks().locationUnfocused(l);
    }
    // Either block is enough for true, so EXPECT_FALSE(Blocked()) proves that both the camera and
    // the factory's interaction are released.
    bool Blocked() {
        return services().IsCameraBlocked(FactoryMapServices::FACTORY_FORCE_SELECT_WHEN_FULL) ||
               factory->IsInteractionBlocked(InteractionBlockReason::FACTORY_FORCE_SELECT_WHEN_FULL);
    }
    // The frame after joining lets the component run once before a test changes cargo or focus.
    ForceFactoryReselectionWhenFull& FullGuard() {
        auto& g = factory->gameObject().AddComponent<ForceFactoryReselectionWhenFull>();
        g.JoinMap(FactoriesMap());
        eng().Frame(GUARDS_FRAME);
        return g;
    }

    MapLocationFactory* factory = nullptr;
    MapTileLocation* focused = nullptr;
    int moves = 0;
};

TEST_F(GuardTest, LeavingAFullFactoryBringsTheCameraBackAfterTheWait) {
    FullGuard();
    factory->factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 50);
    // Stops the test if 50 units do not fill the stack, since the later expectations would then
    // say nothing about a full factory.
    ASSERT_TRUE(factory->factoryData->IsAnySlotFullOfCargo());
    Unfocus(*factory);
    EXPECT_TRUE(Blocked());
    eng().Frame(GUARDS_FRAME);  // notices the focus has gone
    for (int i = 0; i < 4; ++i)
        eng().Frame(GUARDS_FRAME);
    EXPECT_EQ(moves, 0);  // 0.08 s of the 0.1 s wait
    EXPECT_TRUE(Blocked());
    // Three more frames bring the wait to 0.14 s. Going well past 0.1 s keeps the result from
    // hanging on rounding at the fifth frame, which lands on the limit itself.
    for (int i = 0; i < 3; ++i)
        eng().Frame(GUARDS_FRAME);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(focused, factory);
    EXPECT_FALSE(Blocked());
}

TEST_F(GuardTest, LeavingAFactoryWithRoomDoesNothing) {
    FullGuard();
    factory->factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 10);
    Unfocus(*factory);
    EXPECT_FALSE(Blocked());
    eng().RunFrames(10);
    EXPECT_EQ(moves, 0);
}

TEST_F(GuardTest, AGuardSwitchedOffMidReselectionLiftsItsBlocks) {
    auto& guard = FullGuard();
    factory->factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 50);
    Unfocus(*factory);
    ASSERT_TRUE(Blocked());
    guard.SetEnabled(false);
    // Checked with no frame in between: disabling must lift the blocks itself, not leave it to a
    // later update. The frames that follow show that the pending move was dropped too.
    EXPECT_FALSE(Blocked());
    eng().RunFrames(10);
    EXPECT_EQ(moves, 0);
}

TEST_F(GuardTest, ANewReselectionReplacesTheRunningOneWithTheSameBlocks) {
    FullGuard();
    factory->factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 50);
    Unfocus(*factory);
    // The second call arrives while the first reselection is still waiting. If the first one's
    // cleanup ran late it would lift the new blocks, and if both ran to the end there would be two
    // moves.
    Unfocus(*factory);
    EXPECT_TRUE(Blocked());
    eng().RunFrames(10);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(GuardTest, TheTutorialGuardStandsAsideWhenDoneOrWhileAMapTutorialWaits) {
    auto& done = factory->gameObject().AddComponent<ForceLocationReselectionUntilTutorialCondition>();
    done.mapLocation = *factory;
    done.JoinMap(FactoriesMap());
    done.tutorialCompleted = [] { return true; };
    eng().Frame(GUARDS_FRAME);
    EXPECT_FALSE(done.enabled());

    bool mapTutorial = true;
    // Captured by reference, so changing the local further down changes what the guard is told
    // without setting the hook again.
    hooks().isMapTutorialQueuedOrRunning = [&] { return mapTutorial; };
    auto& open = factory->gameObject().AddComponent<ForceLocationReselectionUntilTutorialCondition>();
    open.mapLocation = *factory;
    open.JoinMap(FactoriesMap());
    open.tutorialCompleted = [] { return false; };
    open.conditionsMet = [] { return false; };
    eng().Frame(GUARDS_FRAME);
    // The guard's own condition is unmet here, so only the waiting map tutorial can explain why
    // the next Unfocus blocks nothing.
    EXPECT_TRUE(open.ConditionIsUnMet());
    Unfocus(*factory);
    EXPECT_FALSE(Blocked());
    mapTutorial = false;
    Unfocus(*factory);
    EXPECT_TRUE(Blocked());
    eng().RunFrames(10);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(GuardTest, AComponentStaysOnUntilItsLocationJoinsTheNetwork) {
    MapTileLocation& west = CargoCity("West", {5, 8}, "CARGO_WOOD");
    // West was created after SetUp had made its connections, so the registry has to take in the
    // new city before it can be judged unconnected.
    registry->InitialiseLocations();
    registry->MakeConnections();
    auto& target = engine::GameObject::Create("Hint").AddComponent<ForceFactoryReselectionWhenFull>();
    // Starts switched off, so the first expectation shows that the guard turned it on.
    target.SetEnabled(false);
    auto& guard = engine::GameObject::Create("Guard").AddComponent<EnableComponentUntilLocationConnected>();
    guard.componentToEnable = target;
    guard.locationToCheck = west;
    guard.EnableOrDisableComponent();
    EXPECT_TRUE(target.enabled());
    // Tiles (6,8) and (7,8) close the gap from West to the factory, and through it to the starting
    // city.
    Row({6, 8}, 2);
    registry->UpdateConnectedLocations();
    guard.EnableOrDisableComponent();
    EXPECT_FALSE(target.enabled());
}

}  // namespace
}  // namespace shipment_test
