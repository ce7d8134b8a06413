// Tiles given while the shipped World scene is open (a shop purchase): they are in the drawer at once, the
// received-tiles window then announces them over the map, and its button closes it without adding any
// tile a second time. A giver that shows and places its tile itself (a bag's reveal) is left alone.
#include "edit_mode_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "playerdata/player_progression.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/player_tile_bank.h"
#include "tiles/received/received_tiles_screen.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/received/tile_collection_animator.h"
#include "tiles/received/track_tile_notification.h"
#include "tiles/track_tile_bank.h"

namespace mapscreens_test {
namespace {

class ReceivedTilesWorldTest : public EditModeSceneTest {
  protected:
    static sy::ReceivedTilesScreen* Screen() { return engine::FindObjectOfType<sy::ReceivedTilesScreen>(); }
    static sy::TrackTileDrawer* Drawer() { return engine::FindObjectOfType<sy::TrackTileDrawer>(true); }
    static sy::TileValueDefinition Shape(const char* name, sy::TileValue value) {
        const auto catalogue = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
        return {catalogue ? catalogue->FindByName(name) : nullptr, value};
    }
    static std::string TopState() {
        const sy::SimpleState* top = sy::StateManager::instance()->GetTopState();
        return top ? top->name() : "";
    }
};

TEST_F(ReceivedTilesWorldTest, TilesGivenWhileTheMapIsOpenAreInTheDrawerAtOnceThenAnnounced) {
    OpenWorld();
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Drawer(), nullptr);
    const int saved = sy::PlayerTileBank::GetTotalTileCount();
    const int inDrawer = Drawer()->GetTileCount();
    const int iron = Drawer()->GetTileCount(sy::TileValue::Iron);

    sy::PlayerTileBank::GiveNewTilesToPlayer(
        {Shape("straight_ns", sy::TileValue::Iron), Shape("curve_ne", sy::TileValue::Iron)});
    EXPECT_EQ(Drawer()->GetTileCount(sy::TileValue::Iron), iron + 2) << "in the drawer at once";
    EXPECT_EQ(sy::PlayerTileBank::GetTotalTileCount(), saved + 2);
    EXPECT_TRUE(sy::PlayerTileBank::CarriedEntries().empty()) << "the drawer's tiles stand for them now";

    // The window opens over the map a moment later, the two tiles in its cloud.
    ASSERT_TRUE(StepUntil([] { return Screen()->window()->IsShowing(); }, 2.0f));
    EXPECT_EQ(TopState(), "TilesReceived");
    EXPECT_EQ(Screen()->animator()->tileCloud->tiles().size(), 2u);
    Tap(CentreOf(*Screen()->window()->btnOK));
    ASSERT_TRUE(StepUntil([] { return !Screen()->window()->IsShowing(); }, 3.0f));
    EXPECT_EQ(TopState(), "Map");
    EXPECT_FALSE(Screen()->animator()->tileCloud->HasTiles());
    EXPECT_EQ(Drawer()->GetTileCount(), inDrawer + 2) << "the announcement adds nothing";

    // The next rebuild of the list from the map and the drawer counts each given tile once.
    Edit().EnterEditLayoutMode();
    Step(2);
    EXPECT_TRUE(Edit().ValidateAndSaveLayout());
    Step(2);
    EXPECT_EQ(sy::PlayerTileBank::GetTotalTileCount(), saved + 2);
}

TEST_F(ReceivedTilesWorldTest, TilesGivenDuringEditingWaitForTheEditStateAndKeepItOpen) {
    OpenWorld();
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    sy::PlayerTileBank::GiveNewTilesToPlayer({Shape("straight_ew", sy::TileValue::Wood)});
    ASSERT_TRUE(StepUntil([] { return Screen()->window()->IsShowing(); }, 2.0f));
    Tap(CentreOf(*Screen()->window()->btnOK));
    ASSERT_TRUE(StepUntil([] { return !Screen()->window()->IsShowing(); }, 3.0f));
    EXPECT_EQ(TopState(), "EditLayout");
    EXPECT_TRUE(Edit().isInEditingMode());
}

TEST_F(ReceivedTilesWorldTest, AGiverThatShowsItsOwnTileIsLeftAlone) {
    OpenWorld();
    const int inDrawer = Drawer()->GetTileCount();
    {
        const sy::PlayerTileBank::GiverPresents shown(sy::PlayerTileBank::GivenTilesPresenter::Giver);
        sy::PlayerTileBank::GiveNewTilesToPlayer({Shape("straight_ew", sy::TileValue::Iron)});
    }
    Step(8);
    EXPECT_EQ(Drawer()->GetTileCount(), inDrawer);
    EXPECT_FALSE(Screen()->window()->IsShowing());
    EXPECT_TRUE(Screen()->waiting().empty());
}

}  // namespace
}  // namespace mapscreens_test
