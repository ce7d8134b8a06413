// The trader end to end, headless on the game clock: a map, the drawer, the trade window with its trader,
// and the save as a run that stops at any moment would find it.
#include <gtest/gtest.h>

#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_quick_trade_buttons.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/trader/tile_trader_queue.h"
#include "tiles/trader/tile_trading_machine.h"
#include "tiles/trader/trade_ledger.h"
#include "trader_fixture.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace trader_test {
namespace {

// Plays trades through the drawer, trade window, trader and queue, and checks the slots, the wheel
// and the stored save at chosen moments. Tiles leave the drawer for the trader's slots, either
// through HandIn or fed by the queue; full slots start the wheel, and the collected winner goes to
// the drawer. A test that compares saves fills the drawer and calls CommitStartingTiles before
// opening the trader, because an open trader blocks saving until the exchange is settled. RunUntil
// waits for a condition where the number of frames isn't known.
class TileTraderTest : public TraderTest {
  protected:
    void SetUp() override {
        TraderTest::SetUp();
        engine::Screen::SetSize(800, 600);
        TileDropArea::ClearDraggingTable();
        // Static as well: the stack trades below leave it at QuickRecipe, which would carry over
        // into the next test.
        MapTileTradeSlot::LastSlotAddedMethod = MapTileTradeSlot::TileTradeMethod::Manual;
        MakeMap();
        MakeDrawer();
        // Comes last because it runs frames, and the map and the drawer should be in place by
        // then.
        MakeStates();
    }
    void TearDown() override {
        TileDropArea::ClearDraggingTable();
        TraderTest::TearDown();
    }
    void MakeMap() {
        auto data = std::make_shared<WorldMapData>();
        data->numCols = 12;
        data->numRows = 12;
        // Every cell is set to plain below, so differences in terrain play no part in these tests.
        data->terrainGrid = GridStorage<MapCell::TerrainType>(12, 12);
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r)
                data->terrainGrid.Set(c, r, MapCell::TerrainType::PLAIN);
        map = &engine::GameObject::Create("WorldMap").AddComponent<WorldMap>();
        ASSERT_TRUE(map->Build(data));
        mapData = data;
    }
    void MakeDrawer() {
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        drawer = &TileDrawerScreen::MakeStrip(canvasObject, nullptr);
    }
    // Nests the trader state under the edit mode, so that leaving the trader is a step back to
    // editing. The window and the queue refer to the trader state by name, so both names have to
    // match the object created here.
    void MakeStates() {
        engine::GameObject& root = engine::GameObject::Create("States");
        root.AddComponent<SimpleState>();
        engine::GameObject& editGo = engine::GameObject::Create("EditMode", &root.transform());
        editMode = &editGo.AddComponent<SimpleState>();
        engine::GameObject& traderGo = engine::GameObject::Create("TileTrader", &editGo.transform());
        traderState = &traderGo.AddComponent<SimpleState>();
        states = &root.AddComponent<StateManager>();
        engine::GameObject& windowGo = engine::GameObject::Create("TileTradePanel");
        engine::ui::RectTransform::Of(windowGo);
        window = &windowGo.AddComponent<MapTileTradeWindow>();
        window->activeState.name = "TileTrader";
        queue = &windowGo.AddComponent<TileTraderQueue>();
        queue->tileTraderState.name = "TileTrader";
        // Frames pass before the first ShowState and again after it, so that the new components
        // and then the state change have had time to take effect before a test begins.
        eng().RunFrames(2);
        states->ShowState(*editMode);
        eng().RunFrames(2);
    }
    /// A stack of `count` tiles of a catalogue shape in the drawer.
    void InDrawer(const std::string& shape, int count, TileValue value = TileValue::Wood) {
        drawer->AddTiles(TrackTileBank::CreateTile(Shape(shape), value), count);
    }
    /// The drawer's tiles as the saved list, written.
    void CommitStartingTiles() {
        // Has to run before the trader opens, while saving isn't blocked. What it writes is the
        // list that a run stopped in mid-trade should find again.
        ASSERT_TRUE(TradeLedger::CommitLayout());
        progression->SaveImmediately();
    }
    MapTileTrader& OpenTrader() {
        states->ShowState(*traderState);
        // Forty frames are two thirds of a second of game time, enough for the window to load its
        // trader.
        eng().RunFrames(40);
        // A fatal ASSERT can't be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(window->IsTraderLoaded());
        return *window->tileTrader();
    }
    /// Hands one tile of the value to the trader from the drawer, as a drop on its first open slot.
    void HandIn(MapTileTrader& trader, TileValue value) {
        TrackTilePiece* tile = drawer->PopMostNumerousMostCommonMatchingTile(value);
        // Stops a null tile from being used below. The fatal check leaves just this helper, so the
        // calling test records the failure and carries on.
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(trader.TakeTile(*tile->GetComponent<DragAndDropTile>()));
    }
    /// Frames (of the game's 1/60 s) until `done` holds, at most `limit`; answers whether it did.
    template <typename F>
    bool RunUntil(F&& done, int limit = 3000) {
        // The condition is asked before each frame, so one that already holds costs no frame. The
        // default limit of 3000 frames is 50 seconds of game time.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            eng().RunFrames(1);
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }

    // These pointers refer to components made in SetUp and don't own them.
    WorldMap* map = nullptr;
    std::shared_ptr<WorldMapData> mapData;
    TrackTileDrawer* drawer = nullptr;
    StateManager* states = nullptr;
    SimpleState* editMode = nullptr;
    SimpleState* traderState = nullptr;
    MapTileTradeWindow* window = nullptr;
    TileTraderQueue* queue = nullptr;
};

TEST_F(TileTraderTest, AFullTradeEndsWithTheSavedBankHoldingTheWonTileAndNotTheTradedOnes) {
    // One Wood tile more than the five slots take, and one Iron tile to start with. A finished
    // trade must therefore leave 6 - 5 = 1 Wood and 1 + 1 = 2 Iron, while an unfinished one still
    // shows 6 and 1.
    InDrawer("straight_ns", 6);
    InDrawer("crossing", 1, TileValue::Iron);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    // While this holds, an ordinary save can't store a drawer that lacks the tiles lying in the
    // slots.
    ASSERT_TRUE(progression->IsSavingBlocked());
    TileTradingMachine& machine = *trader.tileMachine;
    for (int i = 0; i < 5; ++i)
        HandIn(trader, TileValue::Wood);
    EXPECT_TRUE(trader.AreAllSlotsFull());
    EXPECT_FALSE(trader.CanTrade());  // the last insertion still runs
    ASSERT_TRUE(RunUntil([&] { return machine.spinning(); }));
    EXPECT_FALSE(trader.CanCancelTrade());

    // A run that stops mid-spin finds all six Wood tiles and no Iron tile won.
    PlayerDataStore stored = StoredSave();
    EXPECT_EQ(Count(stored.PlayerTiles(), "straight_ns", TileValue::Wood), 6);
    EXPECT_EQ(Total(stored.PlayerTiles(), TileValue::Iron), 1);

    // The created tile appears when the wheel comes to rest, which is earlier than the moment it
    // can be collected. The exchange must be in the save by now, before any press.
    ASSERT_TRUE(RunUntil([&] { return machine.createdTile() != nullptr; }));
    // At rest: one write holds the exchange.
    stored = StoredSave();
    EXPECT_EQ(Count(stored.PlayerTiles(), "straight_ns", TileValue::Wood), 1);
    EXPECT_EQ(Total(stored.PlayerTiles(), TileValue::Iron), 2);
    EXPECT_FALSE(progression->IsSavingBlocked());
    // The tile won is one of the day's Iron tiles, as the Wood wheel showed them.
    const TrackTilePiece& won = *machine.createdTile();
    EXPECT_EQ(won.tileValue(), TileValue::Iron);
    // The test can't know which shape wins, so it checks that the winner is among the Iron tiles
    // on offer.
    bool offered = false;
    for (const auto& def : trader.tileTraderData->GetTiles(TileValue::Iron))
        offered = offered || def->IsEquivalent(*won.tileDef);
    EXPECT_TRUE(offered);
    // Taken before the collecting press, since the shape is needed after the restart, when the
    // piece itself is no longer at hand.
    const auto wonShape = won.tileDef;

    // A press once it is on show collects it into the drawer; the window closes.
    ASSERT_TRUE(RunUntil([&] { return machine.IsWinnerOnShow(); }));
    machine.OnClicked();
    eng().RunFrames(40);
    EXPECT_FALSE(trader.IsAnySlotsFull());
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 1);
    EXPECT_EQ(drawer->GetTileCount(TileValue::Iron), 2);
    EXPECT_FALSE(window->IsShowing());
    // An entry still listed as carried after the winner reached the drawer could make the next
    // layout write count that tile twice.
    EXPECT_TRUE(PlayerTileBank::CarriedEntries().empty());

    // The next write of the layout counts the won tile once.
    ASSERT_TRUE(TradeLedger::CommitLayout());
    Restart();
    // The same totals as when the wheel came to rest: collecting moved the winner into the drawer
    // without adding to the count.
    EXPECT_EQ(Total(save().PlayerTiles(), TileValue::Iron), 2);
    EXPECT_EQ(Total(save().PlayerTiles(), TileValue::Wood), 1);
    int wonCount = 0;
    for (const TileDefinition& e : save().PlayerTiles())
        if (PlayerTileBank::Equals(e, {wonShape, TileValue::Iron})) wonCount += e.count;
    // At least one rather than exactly one: if the winner is a crossing, it shares shape and value
    // with the Iron tile from the start, and the count is 2.
    EXPECT_GE(wonCount, 1);
}

// OK trades exactly while every slot holds a settled tile: the button looks enabled then, also when the
// last tile settles after the list last changed, and disabled before.
TEST_F(TileTraderTest, OkLooksEnabledExactlyWhileItWorks) {
    engine::GameObject& okObject = engine::GameObject::Create("OK");
    engine::ui::RectTransform::Of(okObject);
    auto& ok = okObject.AddComponent<engine::ui::Button>();
    // Starts disabled, so that if it is enabled at the end, the window must have done it.
    ok.SetInteractable(false);
    window->btnOK = &ok;
    InDrawer("straight_ns", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    EXPECT_FALSE(ok.interactable());
    for (int i = 0; i < 4; ++i)
        HandIn(trader, TileValue::Wood);
    // Half a second lets the four tiles settle, which leaves the empty fifth slot as the reason
    // for the disabled button.
    eng().RunFrames(30);
    EXPECT_FALSE(ok.interactable()) << "four of five slots";
    HandIn(trader, TileValue::Wood);
    eng().RunFrames(1);
    ASSERT_FALSE(trader.CanTrade());  // the last tile still settles into its slot
    EXPECT_FALSE(ok.interactable());
    ASSERT_TRUE(RunUntil([&] { return trader.CanTrade(); }));
    // The button may follow the trader one frame later, so a frame passes before it is read.
    eng().RunFrames(1);
    EXPECT_TRUE(ok.interactable());
}

TEST_F(TileTraderTest, ATradeStoppedByACrashBeforeTheWheelRestsLosesNothing) {
    // Exactly as many tiles as there are slots, so the drawer is empty during the spin. A save
    // written from the drawer at that point would hold no Wood at all instead of 5.
    InDrawer("curve_ne", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    for (int i = 0; i < 5; ++i)
        HandIn(trader, TileValue::Wood);
    ASSERT_TRUE(RunUntil([&] { return trader.tileMachine->spinning(); }));
    CrashAndRestart();
    EXPECT_EQ(Count(save().PlayerTiles(), "curve_ne", TileValue::Wood), 5);
    EXPECT_EQ(Total(save().PlayerTiles(), TileValue::Iron), 0);
}

TEST_F(TileTraderTest, ClosingTheWindowWhileTheWheelSpinsGrantsTheWinnerAtOnce) {
    InDrawer("curve_es", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    for (int i = 0; i < 5; ++i)
        HandIn(trader, TileValue::Wood);
    ASSERT_TRUE(RunUntil([&] { return trader.tileMachine->spinning(); }));
    states->PopState();  // the player leaves the trader
    eng().RunFrames(40);
    // Unlike the crash in the test before, leaving the trader completes the exchange: the save
    // holds 0 Wood and 1 Iron, not 5 and 0.
    PlayerDataStore stored = StoredSave();
    EXPECT_EQ(Total(stored.PlayerTiles(), TileValue::Wood), 0);
    EXPECT_EQ(Total(stored.PlayerTiles(), TileValue::Iron), 1);
    // The tile won went to the drawer, the handed-in tiles are gone.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Iron), 1);
    EXPECT_FALSE(trader.IsAnySlotsFull());
    EXPECT_FALSE(progression->IsSavingBlocked());
}

TEST_F(TileTraderTest, ConfirmingWhileTheWheelSpinsDecidesNow) {
    InDrawer("curve_sw", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    for (int i = 0; i < 5; ++i)
        HandIn(trader, TileValue::Wood);
    ASSERT_TRUE(RunUntil([&] { return trader.tileMachine->spinning(); }));
    window->HandleOKButtonClick();
    // No frame runs between the press and this read, so the exchange has to be written within the
    // call itself.
    EXPECT_EQ(Total(StoredSave().PlayerTiles(), TileValue::Iron), 1);
    // The winner needs these frames to reach the drawer; the save already counts it.
    eng().RunFrames(40);
    EXPECT_EQ(drawer->GetTileCount(TileValue::Iron), 1);
    EXPECT_EQ(Total(StoredSave().PlayerTiles(), TileValue::Wood), 0);
}

TEST_F(TileTraderTest, TheTraderTakesOneValueAndRefusesAlloy) {
    InDrawer("straight_ew", 3);
    InDrawer("crossing", 2, TileValue::Iron);
    InDrawer("t_nes", 1, TileValue::Alloy);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    // With empty slots the trader stands at Wood, the lowest value it takes in these tests.
    EXPECT_EQ(trader.GetCurrentTileValueTier(), TileValue::Wood);
    TrackTilePiece* alloy = drawer->PopMostNumerousMostCommonMatchingTile(TileValue::Alloy);
    ASSERT_NE(alloy, nullptr);
    EXPECT_FALSE(trader.TakeTile(*alloy->GetComponent<DragAndDropTile>()));
    // The same refused tile, now dropped straight on a slot. This way in must refuse it too, and
    // it also has to send the tile home, since no drag is left to do so.
    trader.tradeInSlots[0]->AddDragAndDropObject(*alloy->GetComponent<DragAndDropTile>());
    EXPECT_FALSE(trader.IsAnySlotsFull());
    EXPECT_EQ(drawer->GetTileCount(TileValue::Alloy), 1);  // back in the drawer
    HandIn(trader, TileValue::Wood);
    HandIn(trader, TileValue::Wood);
    // Refused while two Wood tiles lie in the slots. The test keeps hold of this piece and offers
    // it again at the end.
    TrackTilePiece* iron = drawer->PopMostNumerousMostCommonMatchingTile(TileValue::Iron);
    EXPECT_FALSE(trader.TakeTile(*iron->GetComponent<DragAndDropTile>()));
    // A tile dropped on an occupied slot lands in the first empty one.
    TrackTilePiece* wood = drawer->PopMostNumerousMostCommonMatchingTile(TileValue::Wood);
    // Slots 0 and 1 hold the two tiles handed in above, so a drop aimed at slot 0 ends up in slot
    // 2.
    trader.tradeInSlots[0]->AddDragAndDropObject(*wood->GetComponent<DragAndDropTile>());
    EXPECT_TRUE(trader.tradeInSlots[2]->HasTile());
    // An Iron tile hovered over a partly filled trader empties it.
    trader.tradeInSlots[3]->OnDraggableObjectEnteredArea(*iron->GetComponent<DragAndDropTile>());
    EXPECT_FALSE(trader.IsAnySlotsFull());
    // The two tiles handed in and the one dropped are all back, which makes 3 again.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 3);
    EXPECT_TRUE(trader.TakeTile(*iron->GetComponent<DragAndDropTile>()));
    EXPECT_EQ(trader.GetCurrentTileValueTier(), TileValue::Iron);
}

TEST_F(TileTraderTest, CancelReturnsTheTilesUntilTheSlotsAreFull) {
    InDrawer("straight_ew", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    // Two of five slots are filled, so no spin can start and the trade can still be cancelled.
    HandIn(trader, TileValue::Wood);
    HandIn(trader, TileValue::Wood);
    EXPECT_TRUE(window->ShouldCancelButtonBeActive());
    window->HandleCancelButtonClick();
    eng().RunFrames(40);
    // Three tiles stayed in the drawer and two came back from the slots.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 5);
    EXPECT_FALSE(window->IsShowing());
    // Nothing was lost or written as lost.
    EXPECT_EQ(Total(StoredSave().PlayerTiles(), TileValue::Wood), 5);
}

TEST_F(TileTraderTest, ABulkTradeAskedWhileTheTraderIsClosedOpensItAndFeedsTheTiles) {
    // Neither shape has five tiles, so the feed has to draw on both stacks. Together they make 6,
    // just over the five that a quick trade needs to leave behind, and 1 remains at the end.
    InDrawer("straight_ns", 3);
    InDrawer("curve_ne", 3);
    CommitStartingTiles();
    EXPECT_TRUE(
        MapTileTradeQuickTradeButtons::CanExecuteQuickTrade(engine::FindObjectOfType<TrackTileDrawer>(true)));
    queue->DoBulkTradeTiles(TileValue::Wood);
    // With no trader loaded yet, the queue keeps the request and opens the trader state; the
    // feeding follows once the trader is there.
    EXPECT_TRUE(queue->HasQueuedTiles());
    EXPECT_TRUE(traderState->focused());
    ASSERT_TRUE(
        RunUntil([&] { return window->IsTraderLoaded() && window->tileTrader()->AreAllSlotsFull(); }));
    // Queue-fed tiles spin the wheel at the boosted speed.
    MapTileTrader& trader = *window->tileTrader();
    ASSERT_TRUE(RunUntil([&] { return trader.tileMachine->spinning(); }));
    EXPECT_EQ(trader.tileMachine->CurrentActiveCog()->state(), TileMachineTileCog::State::VERY_FAST);
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 1);
}

TEST_F(TileTraderTest, PickingUpATileStopsABulkFeed) {
    InDrawer("straight_ns", 6);
    CommitStartingTiles();
    OpenTrader();
    eng().RunFrames(60);  // past the delay after loading
    queue->DoBulkTradeTiles(TileValue::Wood);
    ASSERT_TRUE(queue->IsFeeding());
    eng().RunFrames(60);  // two tiles in
    // Raises the pick-up event by hand, without a drag, for a piece that comes from the drawer and
    // so has no map cell.
    TrackTilePiece::OnPiecePickedUpStatic.Invoke(*drawer->filledSlots()[0]->FirstTile(), MapCoord::Invalid());
    // Long enough for an unhindered feed to finish: at about 30 frames a tile, five tiles take
    // some 150 frames, and 260 have passed by the end of this wait.
    eng().RunFrames(200);
    // Checked as a range from 1 to 4, since the exact count depends on which tile was under way
    // when the feed stopped.
    const int filled = 5 - window->tileTrader()->CountOpenSlots();
    EXPECT_GE(filled, 1);
    EXPECT_LT(filled, 5);
}

TEST_F(TileTraderTest, FiveTilesOfOneShapeWinThatShapeOneValueUpAndLeaveTheDaysSetAlone) {
    // Five tiles of one shape form a recipe, so here, unlike in the mixed trades, the winner's
    // shape is known beforehand.
    InDrawer("t_esw", 5);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    // A copy and not a reference, so that it keeps the day's tiles as they were before the trade.
    TileTraderSaveData before = save().tileTraderSaveData;
    for (int i = 0; i < 5; ++i)
        HandIn(trader, TileValue::Wood);
    TileTradingMachine& machine = *trader.tileMachine;
    ASSERT_TRUE(RunUntil([&] { return machine.IsWinnerOnShow(); }));
    EXPECT_EQ(machine.createdTile()->tileDef->name, "t_esw");
    EXPECT_EQ(machine.createdTile()->tileValue(), TileValue::Iron);
    // The recipe's delay lengthened the automatic spin.
    EXPECT_GE(trader.quickAutoSpinTimeBeforeClear, 0.6f + machine.delaySpinAfterMatch);
    machine.OnClicked();
    eng().RunFrames(5);
    EXPECT_EQ(Count(StoredSave().PlayerTiles(), "t_esw", TileValue::Iron), 1);
    // The winner came from the recipe, so the Iron tiles on offer for the day must be the same as
    // before.
    EXPECT_EQ(save().tileTraderSaveData.ironTiles, before.ironTiles);
}

TEST_F(TileTraderTest, TheQuickTradeButtonsNeedEnoughTilesAndNeverOfferAlloy) {
    engine::GameObject& go = engine::GameObject::Create("QuickTrade");
    auto make = [&](const char* name) {
        engine::GameObject& b = engine::GameObject::Create(name, &go.transform());
        engine::ui::RectTransform::Of(b);
        return &b.AddComponent<engine::ui::Button>();
    };
    // Kept inactive while its fields are filled in, so that the component isn't switched on before
    // it knows its buttons, window and queue.
    go.SetActive(false);
    auto& buttons = go.AddComponent<MapTileTradeQuickTradeButtons>();
    buttons.tradeWindow = window;
    buttons.woodTradeButton = make("Wood");
    buttons.ironTradeButton = make("Iron");
    buttons.alloyTradeButton = make("Alloy");
    buttons.tileTraderQueue = queue;
    go.SetActive(true);
    eng().RunFrames(1);
    // Four Wood tiles are one too few, while nine Alloy tiles are plenty. Alloy must stay hidden
    // because of its value, not for lack of tiles.
    InDrawer("straight_ns", 4);
    InDrawer("crossing", 9, TileValue::Alloy);
    EXPECT_FALSE(buttons.woodTradeButton->gameObject().activeSelf());
    // Brings Wood to 4 + 1 = 5 across two shapes. The checks follow without a frame between, so
    // the buttons have to react to the drawer's change itself.
    InDrawer("curve_ne", 1);  // five Wood tiles with no trader loaded
    EXPECT_TRUE(buttons.woodTradeButton->gameObject().activeSelf());
    EXPECT_FALSE(buttons.ironTradeButton->gameObject().activeSelf());
    EXPECT_FALSE(buttons.alloyTradeButton->gameObject().activeSelf());
    EXPECT_FALSE(MapTileTradeQuickTradeButtons::CanExecuteQuickTrade(
        engine::FindObjectOfType<TrackTileDrawer>(true)));  // exactly five is not more than five
}

TEST_F(TileTraderTest, AStacksQuickTradeFeedsThatStackAndMatchesItsRecipe) {
    // These two share the value but not the shape, and must stay behind when the crossing stack is
    // fed. The drawer ends with 2 straights and 6 - 5 = 1 crossing, the 3 Wood tiles checked last.
    InDrawer("straight_ew", 2);
    InDrawer("crossing", 6);
    CommitStartingTiles();
    MapTileTrader& trader = OpenTrader();
    eng().RunFrames(60);  // past the delay after loading
    TrackTileDrawerSlot* stack = drawer->GetDrawerSlotForTile(*Shape("crossing"), TileValue::Wood);
    ASSERT_NE(stack, nullptr);
    // Given a stack instead of a value, the queue feeds that one shape, and the slots record the
    // method as QuickRecipe.
    queue->DoBulkTradeTiles(*stack);
    ASSERT_TRUE(RunUntil([&] { return trader.tileMachine->spinning(); }));
    EXPECT_EQ(MapTileTradeSlot::LastSlotAddedMethod, MapTileTradeSlot::TileTradeMethod::QuickRecipe);
    EXPECT_EQ(trader.tileMachine->CurrentActiveCog()->state(), TileMachineTileCog::State::VERY_FAST);
    EXPECT_TRUE(
        trader.tileMachine->CurrentActiveCog()->MatchesCurrentTiles({Shape("crossing"), TileValue::Iron}));
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 3);
}

TEST_F(TileTraderTest, AStackOfFiveOffersItsQuickTradeOnlyWhileTheDrawerIsExtendedForTrading) {
    // One of the conditions for the offer, next to five tiles in the stack and an extended drawer.
    // It is set first so that the others can be tried one at a time.
    save().tutorialProgress.tutorialFlags = TutorialCompleteFlags::HasCompletedTileTrade;
    InDrawer("crossing", 4);
    TrackTileDrawerSlot* stack = drawer->GetDrawerSlotForTile(*Shape("crossing"), TileValue::Wood);
    ASSERT_NE(stack, nullptr);
    stack->tileTraderQueue = queue;
    eng().RunFrames(1);
    int changes = 0;
    // Counts changes of this stack alone. The subscription is held in a local so that it lasts
    // until the test ends.
    engine::Subscription counted = TrackTileDrawerSlot::OnTradePotentialChanged.Subscribe(
        [&](TrackTileDrawerSlot& s) { changes += &s == stack ? 1 : 0; });
    engine::GameObject& button = stack->quickTradeButton->gameObject();

    drawer->DockTileDrawer(TrackTileDrawer::DockType::Extended);
    EXPECT_FALSE(stack->IsShowingQuickTrade()) << "four are too few";
    EXPECT_FALSE(button.activeSelf());
    InDrawer("crossing", 1);
    EXPECT_TRUE(stack->IsShowingQuickTrade());
    EXPECT_TRUE(button.activeSelf());
    // A refresh with nothing changed, which must not raise the event again.
    stack->UpdateLabel();
    EXPECT_EQ(changes, 1) << "raised once per change, not per refresh";

    drawer->DockTileDrawer(TrackTileDrawer::DockType::Normal);
    EXPECT_FALSE(button.activeSelf()) << "a docked drawer offers no trades";
    // Docking hides the button but leaves the stack's own answer as it was, so it isn't counted as
    // a change.
    EXPECT_TRUE(stack->IsShowingQuickTrade());
    // Extended again, so that the missing tutorial flag is the one reason left for hiding the
    // button.
    drawer->DockTileDrawer(TrackTileDrawer::DockType::Extended);
    save().tutorialProgress.tutorialFlags = TutorialCompleteFlags::NONE;
    stack->UpdateLabel();
    EXPECT_FALSE(button.activeSelf()) << "not before the player's first trade";
    // One change for the fifth tile and one for the cleared flag; the docking in between added
    // none.
    EXPECT_EQ(changes, 2);

    // Pressed, the whole stack goes into the trader, which opens for it.
    save().tutorialProgress.tutorialFlags = TutorialCompleteFlags::HasCompletedTileTrade;
    stack->UpdateLabel();
    CommitStartingTiles();
    stack->quickTradeButton->onClick.Invoke();
    // Checks for a trader before using it, since the press has to open the window and load one
    // first.
    ASSERT_TRUE(
        RunUntil([&] { return window->tileTrader() && window->tileTrader()->tileMachine->spinning(); }));
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 0);
    EXPECT_EQ(MapTileTradeSlot::LastSlotAddedMethod, MapTileTradeSlot::TileTradeMethod::QuickRecipe);
}

TEST_F(TileTraderTest, TheTraderIsLaidOutByItsTemplateAndABadOneIsLoggedNotFatal) {
    // The file must exist before the trader opens. It asks for 40 wheel positions, more than
    // allowed, so the wheel gets 24 and one error is logged, while the 3 slots are taken as
    // written.
    data().Write("tiles/TileTraderThree.json",
                 R"({"type": "TileTraderTemplate", "slots": 3, "wheelPositions": 40, "wheelRadius": 3})");
    window->tileTraderRef = MapTileTraderReference("tiles/TileTraderThree");
    MapTileTrader& trader = OpenTrader();
    EXPECT_EQ(trader.tradeInSlots.size(), 3u);
    EXPECT_EQ(trader.tileMachine->CurrentActiveCog()->attachpoints.size(), 24u) << "the most allowed";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "wheelPositions"), 1);
}

TEST_F(TileTraderTest, WithoutItsTemplateTheTraderStillOpensInItsUsualLayout) {
    // Names a template that doesn't exist. The trader falls back to five slots, and the log names
    // what wasn't found.
    window->tileTraderRef = MapTileTraderReference("tiles/NoSuchTrader");
    MapTileTrader& trader = OpenTrader();
    EXPECT_EQ(trader.tradeInSlots.size(), 5u);
    EXPECT_TRUE(log.Contains("tiles/NoSuchTrader"));
}

// The parameter pairs the number of Wood tiles at the start with whether the trader should be open
// again after one bulk trade.
class BulkReopenTest : public TileTraderTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(BulkReopenTest, AfterABulkTradeTheTraderOpensAgainWhileMoreThanFiveTilesRemain) {
    CoroutineRunner::CreateInstance();
    engine::GameObject& go = engine::GameObject::Create("OpenTrader");
    engine::ui::RectTransform::Of(go);
    go.AddComponent<engine::ui::Button>();
    // This button is set up but not pressed here: once the winner is collected, the trader has to
    // come back without a further press.
    auto& open = go.AddComponent<OpenTileTradeButton>();
    open.state.name = "TileTrader";
    open.editMode.name = "EditMode";
    InDrawer("straight_ns", GetParam().first);
    CommitStartingTiles();
    // Gives the new button a frame to start before the trade begins.
    eng().RunFrames(1);
    queue->DoBulkTradeTiles(TileValue::Wood);
    ASSERT_TRUE(RunUntil(
        [&] { return window->IsTraderLoaded() && window->tileTrader()->tileMachine->IsWinnerOnShow(); }));
    // Collects the winner, which ends the trade; the few frames after it are for closing and,
    // where due, opening again.
    window->tileTrader()->tileMachine->OnClicked();
    eng().RunFrames(3);
    EXPECT_EQ(traderState->focused(), GetParam().second) << GetParam().first - 5 << " left";
}

// The two sides of the limit: 11 - 5 = 6 tiles are more than five and reopen the trader, while 10
// - 5 = 5 are not. The Iron tile won doesn't add to the Wood that is left.
INSTANTIATE_TEST_SUITE_P(TilesLeft, BulkReopenTest,
                         testing::Values(std::pair{11, true}, std::pair{10, false}));

}  // namespace
}  // namespace trader_test
