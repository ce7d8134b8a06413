// The trader's gates in the shipped World scene, once linked to the map's screens: the trade button opens
// the trader while the layout is whole, refuses while the layout is invalid, and looks again at each cost
// of the edited layout and each step of a map tutorial.
#include <memory>

#include "edit_mode_fixture.h"
#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/map_screen_gates.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/flagged/tutorial_flagged_button.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/windows/tutorial_window.h"
#include "ui/windows/state_manager.h"

namespace mapscreens_test {
namespace {

class MapScreenGatesLinkTest : public EditModeSceneTest {
  protected:
    static sy::MapContext& Context() {
        sy::MapContext* map = Map();
        EXPECT_TRUE(map && map->editMode()) << "the map assembly joins the World scene's edit mode";
        return *map;
    }
    static sy::MapScreenGates& Gates() { return Context().screenGates; }
    /// Opens the World scene as a player past the start, whose tiles may be traded (a new player's trader
    /// stays closed: below); the trade button as the map shows it.
    sy::OpenTileTradeButton* OpenWorldPastTheStart() {
        OpenWorld();
        PastTheFirstTradeTutorial();
        Step();
        LetTheStartingTilesBeTraded();
        const auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
        return screen ? screen->tradeButton() : nullptr;
    }
    static bool TraderShows() {
        const sy::TileTradeScreen* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
        return screen && screen->window() && screen->window()->IsShowing();
    }
};

TEST_F(MapScreenGatesLinkTest, TheTradeButtonRefusesWhileTheLayoutIsInvalid) {
    sy::OpenTileTradeButton* trade = OpenWorldPastTheStart();
    ASSERT_NE(trade, nullptr);
    EXPECT_FALSE(Gates().IsMapTutorialRunning());
    EXPECT_TRUE(Gates().allBridgesCommitted());
    EXPECT_TRUE(Gates().layoutValidForTrade());
    ASSERT_TRUE(trade->interactable());

    // A shipment train that lost its way makes the layout invalid: the trader stays shut.
    Context().editModeHooks.anyShipmentPathBroken = [] { return true; };
    EXPECT_FALSE(Gates().layoutValidForTrade());
    Tap(CentreOf(*trade));
    Step(4);
    EXPECT_FALSE(TraderShows());
    EXPECT_FALSE(trade->interactable());
}

TEST_F(MapScreenGatesLinkTest, TheTradeButtonOpensTheTraderWhileTheLayoutIsWhole) {
    sy::OpenTileTradeButton* trade = OpenWorldPastTheStart();
    ASSERT_NE(trade, nullptr);
    Tap(CentreOf(*trade));
    Step(8);
    EXPECT_TRUE(TraderShows());
}

// The edit mode tells the map each cost of the layout: the trade button is off while the edited layout
// is broken, and on again once the map has the focus back with a whole layout.
TEST_F(MapScreenGatesLinkTest, TheTradeButtonFollowsTheEditedLayoutsCostAndIsBackAfterEditing) {
    sy::OpenTileTradeButton* trade = OpenWorldPastTheStart();
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(trade->interactable());
    bool broken = true;
    Context().editModeHooks.anyShipmentPathBroken = [&broken] { return broken; };
    sy::MapTileEditMode* editMode = Context().editMode();
    editMode->UpdateCostAndButtons();
    EXPECT_FALSE(trade->interactable()) << "a broken layout's cost switches the trade button off";
    broken = false;
    editMode->UpdateCostAndButtons();
    EXPECT_TRUE(trade->interactable()) << "a whole layout's cost switches it on";

    // Costs heard while the layout is edited (the map's state has lost the focus) switch it off.
    Edit().EnterEditLayoutMode();
    Step(2);
    ASSERT_TRUE(Edit().isInEditingMode());
    EXPECT_FALSE(trade->interactable());
    Edit().ExitEditLayoutMode();
    Step(2);
    ASSERT_FALSE(Edit().isInEditingMode());
    EXPECT_TRUE(trade->interactable()) << "back on the map with a whole layout, the trader may open";
    Tap(CentreOf(*trade));
    Step(8);
    EXPECT_TRUE(TraderShows());
}

// Each step the map's tutorial runner starts is told to the map: the trade button looks again (off while
// the tutorial runs, on once it has gone).
TEST_F(MapScreenGatesLinkTest, EachMapTutorialStepMakesTheTradeButtonLookAgain) {
    sy::OpenTileTradeButton* trade = OpenWorldPastTheStart();
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(trade->interactable());
    auto* window = engine::FindObjectOfType<sy::TutorialWindow>(true);
    ASSERT_TRUE(window && window->tutorialRunner.context.events);
    bool running = true;
    Gates().mapTutorialRunning = [&running] { return running; };
    int heard = 0;
    const engine::Subscription counted = Gates().OnTutorialStepStarted.Subscribe([&heard] { ++heard; });
    auto tutorial = std::make_shared<sy::TutorialData>();
    window->tutorialRunner.context.events->OnTutorialStepStarted.Invoke(*tutorial, 0, 0);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(trade->interactable());
    running = false;
    window->tutorialRunner.context.events->OnTutorialStepStarted.Invoke(*tutorial, 0, 1);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(trade->interactable());
}

// The trade button stays out of sight and out of reach until the first-trade tutorial shows the trader.
TEST_F(MapScreenGatesLinkTest, ANewPlayersTradeButtonAppearsWithTheFirstTradeTutorial) {
    OpenWorld();
    // The flagged buttons are attached as the scene starts and look at their flags as they start.
    Step(3);
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    sy::OpenTileTradeButton* trade = screen->tradeButton();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(trade->gameObject().GetComponent<sy::TutorialFlaggedButton>(), nullptr)
        << "the World scene's flagged buttons reach the trade button";
    const auto* group = trade->gameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the flagged button looks at its flags though the screens keep it off";
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    Tap(CentreOf(*trade));
    Step(8);
    EXPECT_FALSE(TraderShows());
    PastTheFirstTradeTutorial();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
}

// On the shipped map the starting tiles are just enough to reach Bruges, and one trade takes five of them:
// until a second location is connected the trader stays away, so they cannot be traded away.
TEST_F(MapScreenGatesLinkTest, ANewPlayersTraderStaysClosedUntilASecondLocationIsConnected) {
    OpenWorld();
    Step();
    ASSERT_TRUE(Gates().startingTilesNeeded());
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    sy::OpenTileTradeButton* trade = screen->tradeButton();
    ASSERT_NE(trade, nullptr);
    EXPECT_FALSE(trade->gameObject().activeSelf());
    EXPECT_FALSE(trade->CanEnterTradeMode());
    trade->OnClicked();
    Step(8);
    EXPECT_FALSE(TraderShows());

    // Bruges joins the network (recorded only: its track is the next test's): the button is back.
    sy::MapTileLocation* bruges = City("Bruges");
    ASSERT_NE(bruges, nullptr);
    bruges->locationData->SetConnectedToNetwork(true);
    EXPECT_FALSE(Gates().startingTilesNeeded());
    sy::WorldMapLocations::OnNewLocationAddedToNetwork().Invoke(*bruges);
    Step();
    EXPECT_TRUE(trade->gameObject().activeSelf());
}

// The first-trade tutorial played to its trader step, by taps: the trader's button shows over the tutorial
// and works once for it (a second press in the same step opens nothing more); the step is done once the
// player has pressed it.
TEST_F(MapScreenGatesLinkTest, TheFirstTradeTutorialLetsItsButtonOpenTheTraderOnce) {
    sy::OpenTileTradeButton* trade = OpenWorldPastTheStart();
    ASSERT_NE(trade, nullptr);
    auto* window = engine::FindObjectOfType<sy::TutorialWindow>(true);
    ASSERT_NE(window, nullptr);
    const auto tutorial = sy::TutorialsRoundLink::Load("tutorials/Tute_MapIntro_FirstTrade");
    ASSERT_NE(tutorial, nullptr);
    sy::TutorialQueue::QueueTutorial(tutorial);
    ASSERT_TRUE(StepUntil([&] { return window->tutorialRunner.IsTutorialRunning(); }, 5.0f));
    // Its two talking steps: a tap finishes the typing, the next one (past the minimum) moves on.
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    for (int taps = 0; taps < 30 && window->tutorialRunner.stepIndex() < 2; ++taps) {
        engine::ui::Canvas::ForceUpdateCanvases();  // the window's canvas is laid out as it is drawn
        Tap(middle);
        Step(3);
    }
    ASSERT_EQ(window->tutorialRunner.stepIndex(), 2) << "at the trader step";
    ASSERT_TRUE(Gates().tutorialAllowsTraderOpen());
    EXPECT_FALSE(TraderShows());
    int traderShown = 0;
    const engine::Subscription shown = sy::StateManager::OnStateChanged().Subscribe([&](sy::SimpleState& s) {
        if (s.gameObject().name == trade->state.name) ++traderShown;
    });
    Step();  // the trader button comes into sight over the tutorial
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*trade));
    Tap(CentreOf(*trade));
    Step(8);
    EXPECT_TRUE(TraderShows()) << "the tutorial's press opens the trader";
    EXPECT_EQ(traderShown, 1) << "once";
    EXPECT_FALSE(Gates().tutorialAllowsTraderOpen()) << "the button is the tutorial's no longer";
    for (const auto& component : window->tutorialRunner.activeStep().stepComponents)
        EXPECT_TRUE(component->IsFinished()) << "the step may end: the player has pressed the button";
}

}  // namespace
}  // namespace mapscreens_test
