// The map tutorials' step components and triggers that decide by themselves: which cells a placement step
// lets a tile be dropped on (on its own map, while it runs), when a notification request is made (or a
// tutorial queued instead), what the next purchase still misses, that a save block of one reason leaves the
// others, and the components that are finished when there is nothing for them to wait on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_definition.h"
#include "tiles/track_tile_piece.h"
#include "tutorial_test_support.h"
#include "tutorials/mapsteps/tutorial_step_component_fast_forward_shipments.h"
#include "tutorials/mapsteps/tutorial_step_component_port_slots_tut_step.h"
#include "tutorials/mapsteps/tutorial_step_component_require_tiles.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "tutorials/steps/tutorial_step_component_player_services.h"
#include "tutorials/steps/tutorial_step_component_step_texts.h"
#include "tutorials/triggers/request_push_notifications_on_event.h"
#include "ui/localisation/language/localisation.h"

namespace {

using sy::TutorialCompleteFlags;

// Points the resources at the shipped data, from which the purchase tests load the tile pack and
// the localisation; the other tests build what they need by hand.
class StepComponentsTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    }
};

// Keeps the order of its arguments as from and to. The placement test relies on this to list a
// connection the opposite way round from the tile's own.
sy::SquareGridConnection Joining(sy::CompassDirection a, sy::CompassDirection b) {
    sy::SquareGridConnection c;
    c.from = a;
    c.to = b;
    return c;
}

// Asks the static check directly with a list of cells, so the rule is tested without a map or a
// running step.
TEST_F(StepComponentsTest, APlacementStepLetsTilesDownOnlyOnItsCellsAndWithItsConnection) {
    using D = sy::CompassDirection;
    using Placement = sy::TutorialStepComponentRequireTilePlacementOnCoords;
    auto straight = std::make_shared<sy::TrackTileDefinition>();
    straight->name = "straight_ns";
    straight->connections = {Joining(D::NORTH, D::SOUTH)};
    sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    const std::vector<Placement::SpecificTile> northSouthAt5x6{{{5, 6}, Joining(D::SOUTH, D::NORTH)}};
    const std::vector<Placement::SpecificTile> eastWestAt5x6{{{5, 6}, Joining(D::EAST, D::WEST)}};
    const std::vector<Placement::SpecificTile> none;
    // The list is held by pointer so that null, for no running step, can be told apart from an
    // empty list.
    struct Case {
        const std::vector<Placement::SpecificTile>* active;
        sy::MapCoord cell;
        bool blocked;
    };
    const Case cases[] = {
        {nullptr, {5, 6}, false},           // no placement step runs
        {&none, {1, 1}, false},             // a step listing no cells blocks none
        {&northSouthAt5x6, {5, 6}, false},  // the listed cell, joined as listed (either way round)
        {&northSouthAt5x6, {5, 7}, true},   // any other cell
        {&eastWestAt5x6, {5, 6}, true},     // the listed cell, but the tile does not join those sides
    };
    for (const Case& c : cases)
        EXPECT_EQ(Placement::IsCellBlockedForTile(c.active, c.cell, tile), c.blocked)
            << "cell [" << c.cell.c << "," << c.cell.r << "]";
    // The bank made the tile and the test gives it back by hand. The loop above uses EXPECT, which
    // does not return early, so this line is reached even when a case fails.
    sy::TrackTileBank::DestroyTile(tile);
}

TEST_F(StepComponentsTest, APlacementStepHoldsTheCellsOfItsMapOnlyWhileItRuns) {
    sy::MapContext& map = sy::MapContext::On(engine::GameObject::Create("Map"));
    // A second map that no step is given, to show that the hold belongs to one map and is not
    // global.
    sy::MapContext& otherMap = sy::MapContext::On(engine::GameObject::Create("OtherMap"));
    auto step = std::make_shared<sy::TutorialStepComponentRequireTilePlacementOnCoords>();
    step->specificTiles = {{{5, 6}, {}}};
    sy::TutorialStepContext context;
    // The step learns which map to hold from its context, so this must be filled before
    // StepStarted.
    context.map = engine::Ref<sy::MapContext>(&map);
    step->StepStarted(context);
    EXPECT_TRUE(map.tutorialBlocksPlacement) << "the tiles of its map ask it";
    EXPECT_FALSE(otherMap.tutorialBlocksPlacement);
    step->StepEnded(context);
    EXPECT_FALSE(map.tutorialBlocksPlacement) << "nothing is held after the step";
}

TEST_F(StepComponentsTest, ANotificationRequestWaitsForItsFlagsTheDeviceAndTheTimeSinceTheLastOne) {
    // Stands in for the device: one callback records each request, the other records the time span
    // it was asked about and answers with mayRequest. The trigger keeps only a pointer to it.
    sy::TutorialRunnerEvents events;
    std::vector<int> requested;
    std::vector<std::int64_t> askedSpans;
    bool mayRequest = true;
    events.requestNotifications = [&requested](int type) { requested.push_back(type); };
    events.notificationsMayBeRequested = [&](std::int64_t seconds) {
        askedSpans.push_back(seconds);
        return mayRequest;
    };
    auto& trigger = engine::GameObject::Create("Trigger").AddComponent<sy::RequestPushNotificationsOnEvent>();
    trigger.runnerEvents = &events;
    trigger.noteType = 1;
    trigger.timeBetween = {1, 2, 3};
    trigger.conditionMustBeSet.flagOperatorPairs = {
        {sy::FlagOperatorPair::Operator::And, TutorialCompleteFlags::PlacedTiles}};

    EXPECT_FALSE(trigger.HandleEvent()) << "the flags do not hold yet";
    // No span was asked for, so the flags are checked before the device is consulted.
    EXPECT_TRUE(askedSpans.empty());
    Progress().AddFlag(TutorialCompleteFlags::PlacedTiles);
    mayRequest = false;  // registered already, or asked too lately
    EXPECT_FALSE(trigger.HandleEvent());
    EXPECT_TRUE(requested.empty());
    mayRequest = true;
    EXPECT_TRUE(trigger.HandleEvent());
    EXPECT_EQ(requested, std::vector<int>{1});
    ASSERT_FALSE(askedSpans.empty());
    // Days, hours and minutes become seconds: 1 * 24 + 2 is 26 hours, 26 * 60 + 3 is 1563 minutes,
    // and 1563 * 60 is 93780 seconds.
    EXPECT_EQ(askedSpans.back(), ((1 * 24 + 2) * 60 + 3) * 60) << "a day, two hours and three minutes";

    // With a tutorial to play instead, another tutorial waiting loses the event: nothing is asked.
    trigger.playTutorialInsteadOfRequesting = "tutorials/Tute_FreightWaiting";
    // The flags still hold and mayRequest is still true, so the waiting tutorial is the one thing
    // left that can turn the event down.
    sy::TutorialQueue::QueueTutorial(tutorial_test::MakeTutorial("Waiting"));
    ASSERT_TRUE(sy::TutorialQueue::HasTutorialQueued());
    EXPECT_FALSE(trigger.HandleEvent());
    EXPECT_EQ(requested.size(), 1u);
    EXPECT_EQ(sy::TutorialQueue::queuedTutorial()->tutorialData->name(), "Waiting");
}

TEST_F(StepComponentsTest, TheNextPurchaseTextShowsWhatIsStillMissingAndZeroWhenAffordable) {
    const auto pack = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/tile_pack_wood");
    ASSERT_NE(pack, nullptr);
    const std::int32_t price = pack->GetVirtualCurrencyPrice().value;
    // The price comes from the shipped data, so the balances below are set relative to it; this
    // keeps price - 40 above zero.
    ASSERT_GT(price, 40);
    sy::TutorialRunnerEvents events;
    sy::TutorialStepContext context;
    context.events = &events;
    sy::TutorialStepComponentNextPurchaseCostText text;
    text.itemToBuy = pack;
    // With 40 coins too few the text shows 40, and with the exact price 0. With 500 too many the
    // plain difference would be -500, so the result must be held at 0.
    for (const auto& [balance, shown] :
         {std::pair<std::int64_t, std::string>{price - 40, "40"}, {price, "0"}, {price + 500, "0"}}) {
        progression->SetBalance("Coins", balance);
        text.StepStarted(context);
        // The whole list is compared, so a parameter left over from the previous balance would
        // fail as well as a wrong number.
        EXPECT_EQ(events.tutorialTextParamaters, std::vector<std::string>{shown}) << "balance " << balance;
        text.StepEnded(context);
        EXPECT_TRUE(events.tutorialTextParamaters.empty()) << "the step's end takes the parameters back";
    }
}

TEST_F(StepComponentsTest, WithItsPhrasesTheNextPurchaseTextNeverSaysZeroMore) {
    const auto pack = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/tile_pack_wood");
    ASSERT_NE(pack, nullptr);
    const std::int32_t price = pack->GetVirtualCurrencyPrice().value;
    auto localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
    ASSERT_TRUE(localisation);
    // The current localisation is static state shared by all tests, which is why the end of this
    // test sets it back to null.
    sy::Localisation::SetCurrentForTest(localisation);
    ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
    sy::TutorialRunnerEvents events;
    sy::TutorialStepContext context;
    context.events = &events;
    sy::TutorialStepComponentNextPurchaseCostText text;
    text.itemToBuy = pack;
    // With both keys set the parameter is a whole phrase instead of a bare number. At price - 40
    // the missing phrase carries the 40; at the exact price the affordable phrase is used, which
    // has no number in it.
    text.missingTextKey = "TUTE_NEXT_PACK_MISSING";
    text.affordableTextKey = "TUTE_NEXT_PACK_AFFORDABLE";
    for (const auto& [balance, shown] :
         {std::pair<std::int64_t, std::string>{price - 40, "40 more buys your next tile pack."},
          {price, "you have enough for your next tile pack already."}}) {
        progression->SetBalance("Coins", balance);
        text.StepStarted(context);
        EXPECT_EQ(events.tutorialTextParamaters, std::vector<std::string>{shown}) << "balance " << balance;
        text.StepEnded(context);
    }
    sy::Localisation::SetCurrentForTest(nullptr);
}

// Saving stays blocked while at least one reason remains. The reasons here go from the trader
// alone, to trader and tutorial, back to the trader, and then to none.
TEST_F(StepComponentsTest, LiftingOneSaveBlockLeavesTheOthers) {
    using P = sy::PlayerProgression;
    sy::TutorialStepContext context;
    progression->BlockSavingOfPlayerData(P::RUNNING_TILE_TRADER);
    sy::TutorialStepComponentPreventSavingPlayerData block;
    block.blockMask = P::RUNNING_ALLOY_TILES_TUTORIAL;
    block.savingState = sy::TutorialStepComponentPreventSavingPlayerData::BlockState::BLOCKED;
    block.StepStarted(context);
    block.StepEnded(context);
    EXPECT_TRUE(progression->IsSavingBlocked()) << "the block outlives its step";
    sy::TutorialStepComponentPreventSavingPlayerData lift;
    // The lifting step must name the same reason as the blocking one, since it clears that reason
    // and no other.
    lift.blockMask = P::RUNNING_ALLOY_TILES_TUTORIAL;
    lift.savingState = sy::TutorialStepComponentPreventSavingPlayerData::BlockState::ALLOWED;
    lift.StepStarted(context);
    EXPECT_TRUE(progression->IsSavingBlocked()) << "the trader's block stays";
    progression->UnblockSavingOfPlayerData(P::RUNNING_TILE_TRADER);
    // This also proves that the tutorial's reason was cleared: had the lifting step left it in
    // place, saving would still be blocked here.
    EXPECT_FALSE(progression->IsSavingBlocked());
}

TEST_F(StepComponentsTest, StepsWithNothingToWaitOnAreFinishedAtOnce) {
    // Left unfilled on purpose: the step must start, finish and end without being given a map or
    // runner events.
    sy::TutorialStepContext context;
    sy::TutorialStepComponentFastForwardShipments hurry;
    hurry.StepStarted(context);
    EXPECT_TRUE(hurry.IsFinished()) << "no delivery train runs";
    hurry.StepEnded(context);
    sy::TutorialStepComponent_PortSlotsTutStep slots;
    // Asks for a condition on slots, which would normally be something to wait for. IsFinished is
    // called without StepStarted, so the answer rests on there being no focused factory.
    slots.HasAnySlots = true;
    EXPECT_TRUE(slots.IsFinished()) << "no factory is focused";
}

}  // namespace
