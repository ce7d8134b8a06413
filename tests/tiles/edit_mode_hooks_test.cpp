// The edit mode's window against its state and the hooks of the subsystems above it: it shows while its
// state is on the stack (also under a state pushed over it) and OK pops that state; the tiles on the map
// stay put outside it; the deal of the day by the local date; the broken-network button's cursor over
// the disconnected-city indicators; the tutorials tried on focus and on trade potential; the commit a
// bought container pack makes; Cancel held while the camera is busy; the diagnostic connection test.
#include "bridge_fixture.h"
#include "core/time/zintu_time.h"
#include "economy/shop/tabbed_shop_item_data_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/log/log.h"
#include "tiles/editmode/container_pack_purchase_link.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {
namespace {

constexpr const char* STARTING_TILES = R"([
    {"tile": "straight_ew", "tileValue": 0, "startsOnMap": true, "startingPosition": {"c": 2, "r": 3}},
    {"tile": "straight_ew", "tileValue": 0, "startsOnMap": true, "startingPosition": {"c": 3, "r": 3}},
    {"tile": "straight_ew", "tileValue": 2}, {"tile": "straight_ns", "tileValue": 0}])";

class FixedClock : public IUnbiasedClock {
  public:
    explicit FixedClock(DateTime at) : at_(at) {}
    DateTime DeviceUtcNow() const override { return at_; }
    double OffsetSeconds() const override { return 0.0; }

  private:
    DateTime at_;
};

class EditModeHooksTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        MakeChannelScene(9, 7, {5});
        City("Mons", {1, 3}, true);
        LoadStartingTiles(STARTING_TILES);
        registry->InitialiseConnections();
        Frames(0.1f);
    }
    void TearDown() override {
        EditModeHooks() = {};  // the hooks hold the test's locals
        Edit().ExitEditLayoutMode();
        ZintuTime::SetClock(nullptr);
        BridgeTest::TearDown();
    }
    /// A Root -> Map -> EditLayout (-> Window) state tree with the window bound to EditLayout.
    void MakeStates() {
        engine::GameObject& root = engine::GameObject::Create("Root");
        root.AddComponent<SimpleState>();
        mapState = &State("Map", root);
        editState = &State("EditLayout", mapState->gameObject());
        overState = &State("Window", editState->gameObject());
        manager = &root.AddComponent<StateManager>();
        editMode->activeState.name = "EditLayout";
        Frames(0.05f);
        manager->ShowState(*mapState);
    }
    SimpleState& State(const char* name, engine::GameObject& parent) {
        return engine::GameObject::Create(name, &parent.transform()).AddComponent<SimpleState>();
    }
    TrackTilePiece* TileAt(MapCoord at) const {
        for (TrackTilePiece* t : bank->TilesOnMap())
            if (t->coordinate() == at) return t;
        return nullptr;
    }

    StateManager* manager = nullptr;
    SimpleState* mapState = nullptr;
    SimpleState* editState = nullptr;
    SimpleState* overState = nullptr;
};

TEST_F(EditModeHooksTest, TheWindowFollowsItsStateAndOkPopsIt) {
    MakeStates();
    ASSERT_EQ(manager->GetTopState(), mapState);
    EXPECT_FALSE(Edit().isInEditingMode());
    // Outside the edit state the laid tiles refuse to move.
    ASSERT_NE(TileAt({3, 3}), nullptr);
    EXPECT_TRUE(TileAt({3, 3})->IsInteractionBlocked(InteractionBlockReason::MAP_STATE_BLOCK));

    Edit().EnterEditLayoutMode();
    EXPECT_EQ(manager->GetTopState(), editState);
    EXPECT_TRUE(Edit().isInEditingMode());
    EXPECT_FALSE(TileAt({3, 3})->IsInteractionBlocked(InteractionBlockReason::MAP_STATE_BLOCK));

    // A state over the edit state keeps the editing open; losing the focus is told.
    int lostFocus = 0;
    auto lost = editMode->OnLayoutModeLostFocus.Subscribe([&] { ++lostFocus; });
    manager->ShowState(*overState);
    EXPECT_EQ(lostFocus, 1);
    EXPECT_TRUE(editMode->isShowing());
    manager->PopState();
    EXPECT_EQ(manager->GetTopState(), editState);

    // A moved tile offers OK; OK commits and pops the edit state.
    DragFromDrawerTo(*drawer->filledSlots().back()->FirstTile(), {2, 5});
    Frames(0.5f);
    ASSERT_TRUE(editMode->buttons().okShown);
    int commits = 0;
    auto counted = Edit().OnCommitMapChanges.Subscribe([&] { ++commits; });
    editMode->HandleOKButtonClick();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(manager->GetTopState(), mapState);
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_TRUE(TileAt({3, 3})->IsInteractionBlocked(InteractionBlockReason::MAP_STATE_BLOCK));
}

TEST_F(EditModeHooksTest, TheDealOfTheDayFollowsTheLocalDateAndItsStock) {
    // The date number mod the deal count: the 18th of December 2026 with three deals is index 1.
    struct Case {
        int year, month, day, deals, index;
    };
    for (const Case& c :
         {Case{2026, 12, 18, 3, 1}, Case{2026, 12, 19, 3, 2}, Case{2027, 1, 1, 7, 20270101 % 7},
          Case{2026, 12, 18, 1, 0}, Case{2026, 12, 18, 0, -1}})
        EXPECT_EQ(MapTileEditMode::DailyDealIndex(c.year, c.month, c.day, c.deals), c.index)
            << c.year << "-" << c.month << "-" << c.day << " over " << c.deals;

    ZintuTime::SetClock(std::make_shared<FixedClock>(DateTime::FromCivil(2026, 12, 18, 12)));
    std::vector<int> offered;
    bool initialised = false;
    bool inStock = false;
    EditModeHooks().dailyDeal.isInitialised = [&] { return initialised; };
    EditModeHooks().dailyDeal.dealCount = [] { return 3; };
    EditModeHooks().dailyDeal.hasStock = [&](int) { return inStock; };
    EditModeHooks().dailyDeal.initialise = [&](int index) {
        offered.push_back(index);
        initialised = true;
    };
    Edit().EnterEditLayoutMode();  // sold out: nothing offered
    Edit().ExitEditLayoutMode();
    inStock = true;
    Edit().EnterEditLayoutMode();
    Edit().ExitEditLayoutMode();
    Edit().EnterEditLayoutMode();  // already offered
    EXPECT_EQ(offered, std::vector<int>{1});
}

TEST_F(EditModeHooksTest, TheBrokenNetworkButtonVisitsIndicatorsFromIndexOne) {
    std::vector<int> tapped;
    EditModeHooks().disconnectedCities.activeCount = [] { return 3; };
    EditModeHooks().disconnectedCities.tap = [&](int i) { tapped.push_back(i); };
    Edit().EnterEditLayoutMode();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(editMode->HandleBrokenNetworkButtonClick(), nullptr);
    EXPECT_EQ(tapped, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(EditModeHooksTest, TutorialsAreTriedOnFocusAndOnTradePotential) {
    std::vector<std::string> tries;
    bool heldBack = false;
    auto& hooks = EditModeHooks().tutorials;
    hooks.focusTutorialsHeldBack = [&] { return heldBack; };
    hooks.tryTutorials = [&](bool tradeOnly) {
        tries.push_back(tradeOnly ? "trade" : "focus");
        return false;
    };
    hooks.alloyTutorialShown = [] { return false; };
    hooks.triggerAlloyTutorial = [&] { tries.push_back("alloy"); };
    Edit().EnterEditLayoutMode();  // the drawer holds an Alloy tile
    TrackTileDrawerSlot::OnTradePotentialChanged.Invoke(*drawer->filledSlots().front());
    heldBack = true;
    TrackTileDrawerSlot::OnTradePotentialChanged.Invoke(*drawer->filledSlots().front());
    editMode->HandleOnEditStateGainedFocus();
    EXPECT_EQ(tries, (std::vector<std::string>{"focus", "alloy", "trade"}));
}

TEST_F(EditModeHooksTest, ALevelUpOverTheEditModeHidesItsButtonsAndHoldsTheTutorials) {
    MakeStates();
    bool levelUp = false;
    bool wanted = false;
    EditModeHooks().locationLevelUpShowing = [&](bool orWanted) { return levelUp || (orWanted && wanted); };
    int tries = 0;
    EditModeHooks().tutorials.tryTutorials = [&](bool) { return ++tries, false; };
    Edit().EnterEditLayoutMode();
    EXPECT_EQ(tries, 1);
    levelUp = true;
    manager->ShowState(*overState);
    EXPECT_TRUE(editMode->hiddenForLevelUp());
    manager->PopState();  // the edit state has the focus again, the level-up still showing
    EXPECT_FALSE(editMode->hiddenForLevelUp());
    EXPECT_EQ(tries, 1);
    levelUp = false;
    wanted = true;  // a level-up only wanted holds the trade tutorials back too
    TrackTileDrawerSlot::OnTradePotentialChanged.Invoke(*drawer->filledSlots().front());
    EXPECT_EQ(tries, 1);
    // A pending factory change keeps trades back though the layout is valid.
    EXPECT_TRUE(Edit().IsCurrentLayoutValidForTrade());
    EditModeHooks().factoryBubblesPending = [] { return true; };
    EXPECT_FALSE(Edit().IsCurrentLayoutValidForTrade());
}

TEST_F(EditModeHooksTest, ABrokenNetworkAtOpeningQueuesItsTutorialWithTheCutOffCity) {
    // The saved network joins Bruges; the layout lost the tile that joined it.
    MapTileLocation& bruges = City("Bruges", {4, 3});
    registry->InitialiseConnections();
    ASSERT_TRUE(bruges.IsLocationConnected());
    TrackTilePiece* link = TileAt({3, 3});
    ASSERT_NE(link, nullptr);
    link->RemoveFromBoard();
    registry->MakeConnections();
    std::vector<std::string> queued;
    EditModeHooks().tutorials.queueBrokenNetworkTutorial = [&](MapTileLocation& l) {
        queued.push_back(l.GetLocationName());
    };
    Edit().EnterEditLayoutMode();
    EXPECT_EQ(queued, std::vector<std::string>{"Bruges"});
    EXPECT_TRUE(editMode->buttons().brokenNetworkShown);
    // With the shop waiting to return to an item nothing is queued.
    Edit().ExitEditLayoutMode();
    EditModeHooks().tutorials.shopWaitingToReturn = [] { return true; };
    Edit().EnterEditLayoutMode();
    EXPECT_EQ(queued.size(), 1u);
}

TEST_F(EditModeHooksTest, ABoughtContainerPackCommitsOnlyWhileEditing) {
    int commits = 0;
    auto counted = Edit().OnCommitMapChanges.Subscribe([&] { ++commits; });
    editMode->HandleContainerPackPurchased();
    EXPECT_EQ(commits, 0);
    Edit().EnterEditLayoutMode();
    editMode->HandleContainerPackPurchased();
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(editMode->isShowing());  // the window stays open
}

TEST_F(EditModeHooksTest, TheShopsContainerPackCommitsTheLayoutOnceLinked) {
    int commits = 0;
    auto counted = Edit().OnCommitMapChanges.Subscribe([&] { ++commits; });
    EditModeHooks();  // makes the edit mode's context
    ContainerPackPurchaseLink::Install(*editMode->context());
    Edit().EnterEditLayoutMode();
    economy::TabbedShopItemData_Containers pack;
    economy::TabbedShopItemData_Currency coins;
    economy::TabbedShopItemData::OnPurchasedItem.Invoke(coins);  // what the shop raises for any sale
    EXPECT_EQ(commits, 0) << "only a container pack commits";
    economy::TabbedShopItemData::OnPurchasedItem.Invoke(pack);
    EXPECT_EQ(commits, 1);
    engine::DestroyImmediate(editMode->context());  // the map goes: the link with it
    economy::TabbedShopItemData::OnPurchasedItem.Invoke(pack);
    EXPECT_EQ(commits, 1);
}

TEST_F(EditModeHooksTest, CancelWaitsWhileTheCameraMayNotBeControlled) {
    bool cameraFree = false;
    EditModeHooks().cameraMayBeControlled = [&] { return cameraFree; };
    Edit().EnterEditLayoutMode();
    EXPECT_FALSE(editMode->ProcessCancelButton());
    cameraFree = true;
    EXPECT_TRUE(editMode->ProcessCancelButton());
}

TEST_F(EditModeHooksTest, TheConnectionTestNeedsTwoLocationsAndLogsAMissingPath) {
    EXPECT_FALSE(Edit().RunConnectionTest());  // Mons alone
    City("Bruges", {4, 3});
    registry->InitialiseConnections();
    std::vector<std::pair<MapCoord, MapCoord>> asked;
    EditModeHooks().shipmentPaths.findPath = [&](MapCoord from, MapCoord to) {
        asked.emplace_back(from, to);
        return std::vector<MapCoord>{};
    };
    engine::LogCapture log;
    EXPECT_FALSE(Edit().RunConnectionTest());
    EXPECT_TRUE(log.Contains("NO PATH TO DEST"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].first, asked[0].second);
    float seconds = -1.0f;
    EditModeHooks().shipmentPaths.findPath = [](MapCoord from, MapCoord to) {
        return std::vector<MapCoord>{from, to};
    };
    EditModeHooks().shipmentPaths.secondsForPath = [&](const std::vector<MapCoord>& p) {
        return seconds = static_cast<float>(p.size());
    };
    EXPECT_TRUE(Edit().RunConnectionTest());
    EXPECT_EQ(seconds, 2.0f);
}

}  // namespace
}  // namespace network_test
