// The trader's gates in the shipped World scene, once linked to the map's screens: the trade button opens
// the trader while the layout is whole, and refuses while the layout is invalid.
#include "mapscreens/map_screen_gates_link.h"
#include "edit_mode_fixture.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/map_screen_gates.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"

namespace mapscreens_test {
namespace {

class MapScreenGatesLinkTest : public EditModeSceneTest {
  protected:
    void SetUp() override {
        EditModeSceneTest::SetUp();
        sy::MapScreenGatesLink::Install();
        // These tests play a player past the start, whose tiles may be traded (a new player's trader
        // stays closed: below).
        startingTilesNeeded_ = sy::MapScreenGates::startingTilesNeeded;
        sy::MapScreenGates::startingTilesNeeded = nullptr;
    }
    std::function<bool()> startingTilesNeeded_;
    void TearDown() override {
        sy::MapScreenGatesLink::Uninstall();
        EditModeSceneTest::TearDown();
    }
    static bool TraderShows() {
        const sy::TileTradeScreen* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
        return screen && screen->window() && screen->window()->IsShowing();
    }
};

TEST_F(MapScreenGatesLinkTest, TheTradeButtonRefusesWhileTheLayoutIsInvalid) {
    OpenWorld();
    PastTheFirstTradeTutorial();
    Step();
    EXPECT_FALSE(sy::MapScreenGates::IsMapTutorialRunning());
    EXPECT_TRUE(sy::MapScreenGates::allBridgesCommitted());
    EXPECT_TRUE(sy::MapScreenGates::layoutValidForTrade());
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    sy::OpenTileTradeButton* trade = screen->tradeButton();
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(trade->interactable());

    // A shipment train that lost its way makes the layout invalid: the trader stays shut.
    sy::MapContext* map = sy::MapTileEditMode::instance()->context();
    ASSERT_NE(map, nullptr) << "the map assembly joins the World scene's edit mode";
    map->editModeHooks.anyShipmentPathBroken = [] { return true; };
    EXPECT_FALSE(sy::MapScreenGates::layoutValidForTrade());
    Tap(CentreOf(*trade));
    Step(4);
    EXPECT_FALSE(TraderShows());
    EXPECT_FALSE(trade->interactable());
}

TEST_F(MapScreenGatesLinkTest, TheTradeButtonOpensTheTraderWhileTheLayoutIsWhole) {
    OpenWorld();
    PastTheFirstTradeTutorial();
    Step();
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    Tap(CentreOf(*screen->tradeButton()));
    Step(8);
    EXPECT_TRUE(TraderShows());
}

// The trade button stays out of sight and out of reach until the first-trade tutorial shows the trader.
TEST_F(MapScreenGatesLinkTest, ANewPlayersTradeButtonAppearsWithTheFirstTradeTutorial) {
    OpenWorld();
    Step();
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    sy::OpenTileTradeButton* trade = screen->tradeButton();
    ASSERT_NE(trade, nullptr);
    const auto* group = trade->gameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the World scene's flagged buttons reach the trade button";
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
    sy::MapScreenGates::startingTilesNeeded = startingTilesNeeded_;
    OpenWorld();
    Step();
    ASSERT_TRUE(sy::MapScreenGates::startingTilesNeeded());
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
    EXPECT_FALSE(sy::MapScreenGates::startingTilesNeeded());
    sy::WorldMapLocations::OnNewLocationAddedToNetwork().Invoke(*bruges);
    Step();
    EXPECT_TRUE(trade->gameObject().activeSelf());
}

}  // namespace
}  // namespace mapscreens_test
