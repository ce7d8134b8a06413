// Clearing a factory's waiting cargo: the stacks' timed sequence on fixed frames, and the blocks a clearing
// sets and lifts (also when it is refused or its factory goes away).
#include <gtest/gtest.h>

#include <optional>

#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "shipment_fixture.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map/world_map_factories.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "ui/localisation/language/localisation.h"

namespace shipment_test {
namespace {

// Runs clearings of a factory's waiting cargo frame by frame and checks their timing, what gets
// banked, and which blocks are held meanwhile. Most tests take a factory joined to three cities,
// give its stacks cargo or a height, start a clearing through the factory or on the stacks
// directly, and step the engine by this fixed time until an event reports the end. The blocks on
// saving, camera and interaction are set when a factory clearing starts, and the tests follow them
// through a normal end, a refusal and the loss of the factory. Labels, hidden cargo and the layout
// editor's effect on the drawn stacks are checked as well.
constexpr double CLEARING_FRAME = 0.01;

class ClearingTest : public FactoryMapTest {
  protected:
    /// A factory with three cities next to it, stacks built, routes made.
    MapLocationFactory& StackedFactory() {
        MapLocationFactory& f = Factory("Works", {10, 10});
        CargoCity("East", {13, 10}, "CARGO_COAL", true);
        Row({11, 10}, 2);
        CargoCity("West", {7, 10}, "CARGO_WOOD");
        Row({8, 10}, 2);
        CargoCity("North", {10, 13}, "CARGO_CHICKEN");
        Tile({10, 11}, "NS");
        Tile({10, 12}, "NS");
        WorldMapFactories::BuildFactoryLooks(f);
        eng().Frame(CLEARING_FRAME);
        // Order matters here: the tiles and cities must be in place before the connections are
        // made, and the routes are looked for on those connections.
        registry->InitialiseConnections();
        f.CheckForNewShipmentRoutes();
        return f;
    }
    static int Units(WaitingCargoStacks& s, const char* cargoKey) {
        WaitingCargoStack* stack = s.GetCargoStack(cargo::Make(cargoKey));
        // -1 tells a cargo without a stack from a stack that is there but empty, which gives 0.
        return stack ? stack->cargoCount : -1;
    }
    static bool SavingBlocked() {
        // Without a progression instance nothing can be blocked, so that case reads as not
        // blocked.
        return PlayerProgression::instance() && PlayerProgression::instance()->IsSavingBlocked();
    }
};

TEST_F(ClearingTest, StacksTakeTheirCitiesCargoAndHeights) {
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 7);
    f.UpdateStacks();
    WaitingCargoStacks& s = *f.cargoStack.Get();
    EXPECT_EQ(Units(s, "CARGO_COAL"), 7);
    // A city without waiting cargo still has its stack, at height 0.
    EXPECT_EQ(Units(s, "CARGO_WOOD"), 0);
    EXPECT_TRUE(s.GetCargoStack(cargo::Make("CARGO_COAL"))->labelShown());
    // Slots 3 and beyond hold no city: their stacks show the empty base; only the snapshot's slots stand.
    EXPECT_FALSE(s.stacks[3].Get()->IsAssigned());
    EXPECT_TRUE(s.stacks[3].Get()->showsEmptyBase());
    EXPECT_TRUE(s.stacks[5].Get()->lockShown());
    EXPECT_EQ(s.GetTallestWaitingStack()->cargoCount, 7);
    EXPECT_TRUE(f.HasStackWithAtLeast(7));
    // The bound is inclusive: a stack of 7 satisfies 7 but not 8.
    EXPECT_FALSE(f.HasStackWithAtLeast(8));
}

TEST_F(ClearingTest, AStackIsLabelledWithItsCitysAbbreviation) {
    // East has an abbreviation noun; West has none and shows its first three letters.
    auto localisation = std::make_shared<Localisation>();
    localisation->enabledLanguages = {LanguageId::English};
    auto nouns = std::make_shared<Language>();
    nouns->language = LanguageId::English;
    nouns->Add("East_Abbrv", "EST");
    localisation->languages.languages = {std::make_shared<Language>()};
    localisation->languageNouns.languages = {nouns};
    // Set before the factory is built, so the labels are made with these nouns. The current
    // localisation is shared, so the test resets it at the end.
    Localisation::SetCurrentForTest(localisation);
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 3);
    f.factoryData->DeliverCargo(cargo::Make("CARGO_WOOD"), 3);
    f.UpdateStacks();
    WaitingCargoStacks& s = *f.cargoStack.Get();
    EXPECT_EQ(s.GetCargoStack(cargo::Make("CARGO_COAL"))->labelText(), "EST");
    EXPECT_EQ(s.GetCargoStack(cargo::Make("CARGO_WOOD"))->labelText(), "WES");
    Localisation::SetCurrentForTest(nullptr);
}

TEST_F(ClearingTest, AStackWhoseRouteHidesItsCargoKeepsItsCountButShowsNoLabel) {
    auto& c = engine::GameObject::Create("ShipmentController").AddComponent<ShipmentController>();
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 7);
    f.UpdateStacks();
    // {13, 10} is East, the city that takes coal.
    ShipmentTransitHelper* route = c.GetRouteFromFactoryToCity(f, *registry->GetLocationAtCoord({13, 10}));
    ASSERT_NE(route, nullptr);
    route->SetCargoHidden(true);  // the factory hears it and rearranges its stacks
    const WaitingCargoStack* stack = f.cargoStack.Get()->GetCargoStack(cargo::Make("CARGO_COAL"));
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->IsAssigned());
    EXPECT_FALSE(stack->labelShown());
    EXPECT_EQ(stack->cargoCount, 7);
}

// At 0.042 s a box, the 10 needs 0.42 s and runs from 0.2 to 0.62 s, and the 4 needs 0.168 s and
// runs from 0.452 to the same 0.62 s. The 6 needs 0.252 s and runs from 0.168 to 0.42 s, one gap
// of 0.2 s earlier.
TEST_F(ClearingTest, TheWorkedExampleLinesTheStacksUpToFinishTogether) {
    // 4, 10 and 6 units: d = 0.042 s a box, gap 0.2 s; the 6 starts at 0.168 s, the 10 at 0.2 s, the 4 at
    // 0.452 s; the end comes about 0.62 s and a frame after the start.
    MapLocationFactory& f = StackedFactory();
    WaitingCargoStacks& s = *f.cargoStack.Get();
    const char* keys[3] = {nullptr, nullptr, nullptr};
    int n = 0;
    for (const auto& r : s.stacks)
        if (WaitingCargoStack* st = r.Get(); st && st->assignedCargo && n < 3) keys[n++] = nullptr;
    ASSERT_EQ(n, 3);
    int units[3] = {4, 10, 6};
    std::vector<WaitingCargoStack*> order;
    // Keeps the stacks in slot order, so units[i] belongs to the i-th assigned slot. The check
    // above for three assigned stacks makes the indices 0 to 2 valid.
    for (const auto& r : s.stacks)
        if (WaitingCargoStack* st = r.Get(); st && st->assignedCargo) order.push_back(st);
    for (int i = 0; i < 3; ++i)
        order[static_cast<std::size_t>(i)]->SetHeight(units[i]);
    (void)keys;
    std::optional<double> began[3];
    std::optional<double> finished;
    int finishedWith[3] = {-1, -1, -1};
    engine::Subscription done = s.OnClearStacksFinished.Subscribe([&](int biggest, int count, bool) {
        finishedWith[0] = biggest;
        finishedWith[1] = count;
        // Serves just as a flag, because the callback does not know the time. The loop below
        // replaces it with the time of the frame in which it was set.
        finished = 0.0;
    });
    s.ClearStack();
    double t = 0.0;
    // Catches a stack that loses a box within ClearStack itself, before any frame has run.
    for (int i = 0; i < 3; ++i)
        if (order[static_cast<std::size_t>(i)]->cargoCount < units[i]) began[i] = t;
    for (int frame = 0; frame < 200 && !finished; ++frame) {
        eng().Frame(CLEARING_FRAME);
        t += CLEARING_FRAME;
        // A start is seen at the first frame that ends with a lower count, so it can be noted up
        // to a frame late. The tolerance of 0.021 s allows two frames of 0.01 s and a little
        // rounding.
        for (int i = 0; i < 3; ++i)
            if (!began[i] && order[static_cast<std::size_t>(i)]->cargoCount < units[i]) began[i] = t;
        if (finished) finished = t;
    }
    ASSERT_TRUE(finished);
    ASSERT_TRUE(began[0] && began[1] && began[2]);
    EXPECT_NEAR(*began[2], 0.168, 0.021);
    EXPECT_NEAR(*began[1], 0.2, 0.021);
    EXPECT_NEAR(*began[0], 0.452, 0.021);
    EXPECT_NEAR(*finished, 0.62 + CLEARING_FRAME, 0.021);
    // The event reports the height of the biggest stack before clearing, not the 0 it has by now,
    // and then the number of stacks cleared.
    EXPECT_EQ(finishedWith[0], 10);
    EXPECT_EQ(finishedWith[1], 3);
    for (WaitingCargoStack* st : order)
        EXPECT_EQ(st->cargoCount, 0);
    EXPECT_FALSE(s.isRunningClearAnimation());
}

TEST_F(ClearingTest, ASingleStackOfFortyTakesItsBoxesAndAFrame) {
    MapLocationFactory& f = StackedFactory();
    WaitingCargoStacks& s = *f.cargoStack.Get();
    // Removes the wood and chicken stacks so that coal alone sets the length of the clearing.
    for (const auto& r : s.stacks)
        if (WaitingCargoStack* st = r.Get();
            st && st->assignedCargo && st->assignedCargo->name() != "CARGO_COAL")
            st->RemoveAndClear();
    s.GetCargoStack(cargo::Make("CARGO_COAL"))->SetHeight(40);
    std::optional<double> finished;
    std::optional<WaitingCargoStacks::ShakeType> shake;
    engine::Subscription a = s.OnClearStacksFinished.Subscribe([&](int, int, bool) { finished = 0.0; });
    engine::Subscription b = WaitingCargoStacks::OnAllStacksCleared().Subscribe(
        [&](WaitingCargoStacks::ShakeType k) { shake = k; });
    s.ClearStack();
    double t = 0.0;
    for (int frame = 0; frame < 400 && !finished; ++frame) {
        eng().Frame(CLEARING_FRAME);
        t += CLEARING_FRAME;
    }
    ASSERT_TRUE(finished);
    // 40 boxes at 0.034 s take 1.36 s, and one closing frame makes 1.37 s. A box takes less time
    // here than the 0.042 s it took when the biggest stack was 10.
    EXPECT_NEAR(t, 40 * 0.034 + CLEARING_FRAME, 0.021);
    ASSERT_TRUE(shake);
    EXPECT_EQ(*shake, WaitingCargoStacks::ShakeType::TINY);
}

TEST_F(ClearingTest, ClearingWithNoAssignedStackEndsOneFrameLater) {
    engine::GameObject& go = engine::GameObject::Create("Stacks");
    auto& s = go.AddComponent<WaitingCargoStacks>();
    // Builds three slots but assigns no cargo to them, so there is nothing to animate.
    s.Build(3);
    eng().Frame(CLEARING_FRAME);
    int frames = -1;
    bool allFull = false;
    engine::Subscription a = s.OnClearStacksFinished.Subscribe([&](int, int count, bool full) {
        EXPECT_EQ(count, 0);
        allFull = full;
    });
    s.ClearStack();
    for (int i = 0; i < 5 && s.isRunningClearAnimation(); ++i) {
        eng().Frame(CLEARING_FRAME);
        frames = i + 1;
    }
    // The end must not come inside ClearStack: the loop would then not run and frames would stay
    // at -1.
    EXPECT_EQ(frames, 1);
    // With no stack to contradict it, "all full" comes out true.
    EXPECT_TRUE(allFull);
}

TEST_F(ClearingTest, ATapClearsTheFactoryBanksItsCargoAndLiftsEveryBlock) {
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);
    f.UpdateStacks();
    int cleared = -1;
    engine::Subscription c = MapLocationFactory::OnFactoryCargoCleared().Subscribe(
        [&](MapLocationFactory&, int biggest) { cleared = biggest; });
    EXPECT_TRUE(f.HandleClickOnLocation());
    // No frame has run since the tap, so the blocks are set within the click and not by the
    // animation.
    EXPECT_TRUE(SavingBlocked());
    EXPECT_TRUE(services().IsCameraBlocked(FactoryMapServices::FACTORY));
    EXPECT_TRUE(f.IsInteractionBlocked(InteractionBlockReason::LOCATION_DETAIL));
    EXPECT_TRUE(f.IsClearing());
    // The negative start value marks an event not yet heard. The limit is 300 × 0.01 = 3 s of
    // engine time.
    for (int i = 0; i < 300 && cleared < 0; ++i)
        eng().Frame(CLEARING_FRAME);
    EXPECT_EQ(cleared, 5);
    EXPECT_EQ(f.factoryData->WaitingUnits(cargo::Make("CARGO_COAL")), 0);
    EXPECT_FALSE(services().IsCameraBlocked());
    EXPECT_FALSE(f.IsInteractionBlocked(InteractionBlockReason::LOCATION_DETAIL));
    // The location window lifts the save block when it hears of the clearing.
    PlayerProgression::instance()->UnblockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
    EXPECT_FALSE(SavingBlocked());
}

TEST_F(ClearingTest, ARefusedClearLiftsTheBlocksAnEarlierClearingSet) {
    MapLocationFactory& f = StackedFactory();
    MapLocationFactory& other = Factory("Other", {2, 2});
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);
    MapTileLocation* focused = &f;
    hooks().focusedLocation = [&] { return focused; };
    // Accepted because the focus is on this factory. No frame runs before the second attempt, so
    // the first clearing is still under way by then.
    ASSERT_TRUE(f.AttemptClearFactory());
    ASSERT_TRUE(SavingBlocked());
    focused = &other;  // the player moved on before the stacks finished
    // The focus is now elsewhere and the attempt returns false, yet it must still release what the
    // first attempt set, or saving and camera would stay blocked.
    EXPECT_FALSE(f.AttemptClearFactory());
    EXPECT_FALSE(SavingBlocked());
    EXPECT_FALSE(services().IsCameraBlocked());
    EXPECT_FALSE(f.IsInteractionBlocked(InteractionBlockReason::LOCATION_DETAIL));
}

TEST_F(ClearingTest, AFactoryThatGoesAwayMidClearingLiftsItsBlocks) {
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);
    ASSERT_TRUE(f.AttemptClearFactory());
    ASSERT_TRUE(SavingBlocked());
    // The save and camera blocks are kept outside the factory and outlive it, so its destruction
    // has to lift them. No frame runs afterwards to do it later.
    engine::DestroyImmediate(&f.gameObject());
    EXPECT_FALSE(SavingBlocked());
    EXPECT_FALSE(services().IsCameraBlocked());
}

TEST_F(ClearingTest, AQuickClearBanksSmallStacksAtOnce) {
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);
    f.UpdateStacks();
    // No frame is run after this call, so the 5 units must be banked and any block released before
    // it returns.
    f.QuickClearFactory();
    EXPECT_EQ(f.factoryData->WaitingUnits(cargo::Make("CARGO_COAL")), 0);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_FALSE(services().IsCameraBlocked());
}

TEST_F(ClearingTest, InTheEditorAStackSinksToNothingAndGrowsBackAfterwards) {
    MapLocationFactory& f = StackedFactory();
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 12);
    f.UpdateStacks();
    WaitingCargoStack& stack = *f.cargoStack.Get()->GetCargoStack(cargo::Make("CARGO_COAL"));
    // At 24 boxes a second, 12 boxes take 0.5 s, which is the 25 frames of 0.02 s run below.
    f.cargoStack.Get()->editModeCargoTransitionSpeed = 24.0f;
    Edit().EnterEditLayoutMode();
    for (int i = 0; i < 25; ++i)
        eng().Frame(0.02);  // half a second
    EXPECT_EQ(stack.currentCargoCount(), 0);
    EXPECT_EQ(stack.cargoCount, 12);  // the count stays; only the drawing sinks
    // Further frames in the editor must neither bring the stack back nor take it below 0.
    for (int i = 0; i < 10; ++i)
        eng().Frame(0.02);
    EXPECT_EQ(stack.currentCargoCount(), 0);
    Edit().ExitEditLayoutMode();
    // One frame more than the way down, 0.52 s in all, so that the growth has finished and the
    // transition has ended.
    for (int i = 0; i < 26; ++i)
        eng().Frame(0.02);
    EXPECT_EQ(stack.currentCargoCount(), 12);
    EXPECT_FALSE(stack.IsTransitioning());
}

}  // namespace
}  // namespace shipment_test
