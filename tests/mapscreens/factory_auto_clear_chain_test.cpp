// The location window's chain of factory clears on a hand-made map of two factories beside one city: a big
// clear moves on by itself to the other factory with a tall stack, half a second after the first ends, and
// the run ends when none is left; a small clear starts no run. Every clear that ends leaves saving free,
// even with other listeners of the clear's end about.
#include <gtest/gtest.h>

#include "mapscreens/location/factory_auto_clear_chain.h"
#include "playerdata/player_progression.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map/world_map_factories.h"
#include "shipments/shipment_fixture.h"
#include "ui/events/ui_map_signals.h"

namespace {

using namespace shipment_test;

// Seconds per simulated frame. The waits below are counted in these: 0.4 s is 20 frames, 1 s is
// 50.
constexpr double FRAME = 0.02;

class AutoClearChainTest : public FactoryMapTest {
  protected:
    void SetUp() override {
        FactoryMapTest::SetUp();
        near = &Factory("Near", {10, 10});
        far = &Factory("Far", {16, 10});
        CargoCity("East", {13, 10}, "CARGO_COAL", true);
        // The two rows fill the gaps in the line: x 11-12 between Near at 10 and the city at 13, x
        // 14-15 between the city and Far at 16.
        Row({11, 10}, 2);
        Row({14, 10}, 2);
        for (MapLocationFactory* f : {near, far})
            WorldMapFactories::BuildFactoryLooks(*f);
        eng().Frame(FRAME);
        registry->InitialiseConnections();
        for (MapLocationFactory* f : {near, far})
            f->CheckForNewShipmentRoutes();
        // The location view: the factory gone to is the one focused.
        hooks().focusedLocation = [this] { return focused; };
        hooks().hasLocationView = [] { return true; };
        // Going to a location only changes `focused`, which the first hook reads back at each
        // call. A test sets it by hand for the player's own choice, so any later change came
        // through this hook.
        hooks().goToLocation = [this](MapTileLocation& l) { focused = &l; };
        engine::GameObject& go = engine::GameObject::Create("Window");
        chain = &go.AddComponent<FactoryAutoClearChain>();
        subs += UIMapSignals::OnAutoClearStarted().Subscribe([this] { ++started; });
        subs += UIMapSignals::OnAutoClearFinished().Subscribe([this] { ++finished; });
        subs += MapLocationFactory::OnFactoryCargoCleared().Subscribe(
            [this](MapLocationFactory& f, int) { cleared.push_back(f.GetLocationName()); });
        eng().Frame(FRAME);
    }
    void Fill(MapLocationFactory& f, int units) {
        f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), units);
        f.UpdateStacks();
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
            eng().Frame(FRAME);
    }
    // With no PlayerProgression instance this answers false, as if saving were free. The first
    // test's check for true in mid-run also proves that the instance exists.
    static bool SavingBlocked() {
        return PlayerProgression::instance() && PlayerProgression::instance()->IsSavingBlocked();
    }

    MapLocationFactory* near = nullptr;
    MapLocationFactory* far = nullptr;
    MapTileLocation* focused = nullptr;
    FactoryAutoClearChain* chain = nullptr;
    int started = 0, finished = 0;
    std::vector<std::string> cleared;
    // Declared last, so it is destroyed first, while the counters and the list its callbacks write
    // to still exist.
    engine::SubscriptionSet subs;
};

TEST_F(AutoClearChainTest, ABigClearMovesOnToTheOtherTallStackThenTheRunEnds) {
    ASSERT_TRUE(registry->IsLocationInNetwork(near) && registry->IsLocationInNetwork(far));
    // 25 here and 15 at Far are the smallest amounts tested that start a run; the next test shows
    // that 24 here, or 14 there, does not.
    Fill(*near, 25);
    Fill(*far, 15);
    EXPECT_EQ(chain->GetNextAutoClearFactory(*near), far);
    focused = near;
    ASSERT_TRUE(near->AttemptClearFactory());
    EXPECT_TRUE(chain->isAutoClearing());
    EXPECT_EQ(started, 1);
    // Stops on the very frame the first clear ends, so the half second is measured from there. The
    // limit of 2000 frames (40 s) turns a clear that never ends into a failed check, not a hang.
    for (int i = 0; i < 2000 && cleared.empty(); ++i)
        eng().Frame(FRAME);
    ASSERT_EQ(cleared, (std::vector<std::string>{"Near"}));
    EXPECT_TRUE(services().IsCameraBlocked(FactoryMapServices::FACTORY)) << "held between the two clears";
    EXPECT_TRUE(SavingBlocked()) << "saving waits for the run";
    RunFor(0.4);
    EXPECT_EQ(focused, near) << "the next clear waits half a second";
    // 20 + 10 frames make 0.6 s since the clear ended, just past the half second.
    RunFor(0.2);
    EXPECT_EQ(focused, far);
    for (int i = 0; i < 2000 && cleared.size() < 2; ++i)
        eng().Frame(FRAME);
    EXPECT_EQ(cleared, (std::vector<std::string>{"Near", "Far"}));
    // No frame runs after the second clear is reported, so the run must end, and its blocks lift,
    // within that same frame.
    EXPECT_FALSE(chain->isAutoClearing());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_FALSE(services().IsCameraBlocked());
    EXPECT_EQ(far->factoryData->WaitingUnits(cargo::Make("CARGO_COAL")), 0);
}

TEST_F(AutoClearChainTest, ASmallClearOrNoTallStackElsewhereStartsNoRunAndLeavesSavingFree) {
    struct Case {
        int nearUnits;
        int farUnits;
    };
    // Each case misses one bound by a single unit while the other amount is ample: 24 cleared with
    // 30 elsewhere, then 40 cleared with 14 elsewhere.
    for (const Case c : {Case{24, 30}, Case{40, 14}}) {
        SCOPED_TRACE(c.nearUnits);
        Fill(*near, c.nearUnits);
        Fill(*far, c.farUnits);
        focused = near;
        // Both cases share one fixture, so the list is emptied for each. `started` and `finished`
        // are not reset: zero must hold across both.
        cleared.clear();
        ASSERT_TRUE(near->AttemptClearFactory());
        EXPECT_FALSE(chain->isAutoClearing());
        for (int i = 0; i < 2000 && cleared.empty(); ++i)
            eng().Frame(FRAME);
        ASSERT_EQ(cleared, (std::vector<std::string>{"Near"}));
        EXPECT_FALSE(SavingBlocked()) << "the clear's end lifts its save block";
        // Twice the half second after which a run would have moved on.
        RunFor(1.0);
        EXPECT_EQ(cleared.size(), 1u) << "nothing else is cleared";
        EXPECT_EQ(started, 0);
        EXPECT_EQ(finished, 0);
        // Nothing cleared Far, so its 30 units would still stand there in the second case and make
        // its stack tall, where 14 must be too few.
        far->factoryData->ShipmentCargo()->cargoList.clear();
        far->UpdateStacks();
    }
}

}  // namespace
