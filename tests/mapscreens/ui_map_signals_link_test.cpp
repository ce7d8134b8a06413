// The UI kit's map blockers and leaderboard button in the shipped World scene, once the map signals are
// linked: "Edit tracks" makes a layout-guarded button usable, a tile dragged out of the drawer shuts a
// panel until it lands, and focusing Mons gives the location leaderboard button Mons's board.
#include "mapscreens/ui_map_signals_link.h"
#include "edit_mode_fixture.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "ui/buttons/social_buttons.h"
#include "ui/events/map_blockers.h"
#include "ui/events/ui_map_signals.h"
#include "ui/events/ui_platform_hooks.h"

namespace mapscreens_test {
namespace {

// Adds UI kit components to the shipped scene and checks that they follow the map through the
// linked signals, with nothing in the tests telling them about the map directly.
class UIMapSignalsLinkTest : public EditModeSceneTest {
  protected:
    // The signal sources and platform hooks are static and would outlive the test, including the
    // sign-in hook that one test sets. They are reset while the scene still exists, before the
    // base class takes it down.
    void TearDown() override {
        sy::UIMapSignals::ResetSources();
        sy::UIPlatformHooks::Reset();
        EditModeSceneTest::TearDown();
    }
    // The Button goes on first so that T finds it on its own object when it is added. The object
    // has no parent canvas, which is enough here because its state is read and it is never
    // clicked.
    template <class T>
    static T& WithButton(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.AddComponent<engine::ui::Button>();
        return go.AddComponent<T>();
    }
};

TEST_F(UIMapSignalsLinkTest, EditTracksFreesTheGuardedButtonAndADraggedTileShutsThePanel) {
    OpenWorld();
    auto& guard = WithButton<sy::DisableButtonWhileEditModeHasChanges>("TradeButton");
    engine::ui::Button& trade = *guard.GetComponent<engine::ui::Button>();
    // Switched off by hand first, so the usable button seen once edit mode is open must be the
    // guard's doing and not a default.
    trade.SetInteractable(false);
    engine::GameObject& panelObject = engine::GameObject::Create("Panel");
    auto& panel = panelObject.AddComponent<engine::ui::CanvasGroup>();
    panelObject.AddComponent<sy::DisableCanvasWhileDraggingTiles>();
    Step();
    EXPECT_TRUE(sy::UIMapSignals::IsCurrentLayoutValid()) << "a new save's layout is whole";

    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    EXPECT_TRUE(trade.interactable());
    Step(4);
    // The slot's position is read next and turned into a screen point, so the layout has to be up
    // to date or the press would miss the tile.
    engine::ui::Canvas::ForceUpdateCanvases();

    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_FALSE(drawer->filledSlots().empty());
    const engine::Vector2 lifted = Lift(Screen(drawer->filledSlots().front()->transform().position()));
    EXPECT_FALSE(panel.interactable) << "the tile is in the hand";
    EXPECT_FALSE(panel.blocksRaycasts);
    // The release is only queued and takes effect in the steps that follow. It happens where Lift
    // left the pointer, so the tile is let go without being dragged further.
    engine::Input::QueueMouseButton(0, false, lifted);
    Step(8);
    EXPECT_TRUE(panel.interactable) << "the tile was let go";
    EXPECT_TRUE(panel.blocksRaycasts);
}

TEST_F(UIMapSignalsLinkTest, FocusingMonsGivesTheLeaderboardButtonItsBoard) {
    // Set before the scene is opened and the button is made, so whatever asks on waking already
    // gets this answer.
    sy::UIPlatformHooks::Get().socialCanLogin = [] { return true; };  // a platform that offers sign-in
    OpenWorld();
    auto& board = WithButton<sy::OpenLocationLeaderboardButton>("LeaderboardButton");
    Step();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());

    // The number comes from Mons's own data in the shipped scene, so it must change here, and in
    // the focus check below, if that data does.
    EXPECT_EQ(board.leaderboard, 9);
    EXPECT_TRUE(board.gameObject().activeSelf());
    const std::optional<sy::UILocationFocus> focus = sy::UIMapSignals::FocusedLocation();
    ASSERT_TRUE(focus.has_value());
    EXPECT_TRUE(focus->isCity);
    EXPECT_EQ(focus->leaderboard, 9);

    DetailState()->ClearFocus();
    // No step is run after the focus is cleared: the button has to hear of it within the call. -1
    // stands for no board, just as the focus signal turns empty.
    EXPECT_EQ(board.leaderboard, -1);
    EXPECT_FALSE(sy::UIMapSignals::FocusedLocation().has_value());
}

}  // namespace
}  // namespace mapscreens_test
