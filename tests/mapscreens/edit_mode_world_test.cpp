// The map's edit mode in the shipped World scene, played with the mouse: the "Edit tracks" button opens
// it (the drawer comes out), a tile dragged from the drawer onto a cell beside Mons stays there, and OK
// writes it into the save and closes the editing; a second edit whose tile is cancelled leaves the save
// and the map as they were.
#include <algorithm>

#include "edit_mode_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/player_tile_bank.h"
#include "tiles/received/received_tiles_screen.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/badges/notification_circle.h"
#include "worldmap/drawing/tiles/map_tile_view.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class EditModeWorldTest : public EditModeSceneTest {
  protected:
    static sy::MapEditModeButtons& Buttons() { return *engine::FindObjectOfType<sy::MapEditModeButtons>(); }
    static bool Shown(const engine::ui::Button* b) { return b && b->gameObject().activeInHierarchy(); }
    static std::string TopState() {
        const sy::SimpleState* top = sy::StateManager::instance()->GetTopState();
        return top ? top->name() : "";
    }
    /// An empty plain cell next to Mons that a Wood tile may take.
    static sy::MapCoord FreeCellBeside(const sy::MapTileLocation& city) {
        const sy::WorldMap& map = *sy::WorldMap::instance();
        for (int dr = -2; dr <= 2; ++dr)
            for (int dc = -2; dc <= 2; ++dc) {
                const sy::MapCoord at{city.coordinate().c + dc, city.coordinate().r + dr};
                const sy::MapCell* cell = map.GetCell(at);
                if (cell && cell->IsEmpty() && cell->terrainType == sy::MapCell::TerrainType::PLAIN &&
                    map.CanBuildTileOnTerrainType(*cell, sy::TileValue::Wood))
                    return at;
            }
        return sy::MapCoord::Invalid();
    }
    static int TilesOnMapInSave() {
        const auto& tiles = sy::PlayerProgression::instance()->activePlayerData()->tiles;
        return static_cast<int>(
            std::count_if(tiles.begin(), tiles.end(), [](const sy::TileDefinition& t) { return t.isOnMap; }));
    }
    static sy::TrackTileDrawerSlot* AnyWoodStack() {
        sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
        if (!drawer) return nullptr;
        for (sy::TrackTileDrawerSlot* slot : drawer->filledSlots())
            if (sy::TrackTilePiece* t = slot->FirstTile(); t && t->tileValue() == sy::TileValue::Wood)
                return slot;
        return nullptr;
    }
};

TEST_F(EditModeWorldTest, EditTracksThenDragATileAndPressOkByMouse) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    sy::MapEditModeButtons& buttons = Buttons();
    ASSERT_TRUE(Shown(buttons.openButton()));
    EXPECT_FALSE(Shown(buttons.okButton()));
    EXPECT_FALSE(Edit().isInEditingMode());
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(drawer->gameObject().activeInHierarchy());  // browsing: the drawer is away

    Tap(CentreOf(*buttons.openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    EXPECT_EQ(TopState(), "EditLayout");
    EXPECT_TRUE(drawer->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(buttons.openButton()));
    EXPECT_TRUE(Shown(buttons.cancelButton()));
    EXPECT_FALSE(Shown(buttons.okButton()));  // nothing moved yet
    Step(4);
    engine::ui::Canvas::ForceUpdateCanvases();

    const int before = TilesOnMapInSave();
    const sy::MapCoord target = FreeCellBeside(*mons);
    ASSERT_TRUE(target.IsValid());
    sy::TrackTileDrawerSlot* stack = AnyWoodStack();
    ASSERT_NE(stack, nullptr);
    Drag(Screen(stack->transform().position()), Screen(target));
    const sy::MapCell* cell = sy::WorldMap::instance()->GetCell(target);
    ASSERT_NE(cell->GetCellObject<sy::TrackTilePiece>(), nullptr) << "the tile did not land on the cell";
    ASSERT_TRUE(Shown(buttons.okButton()));
    EXPECT_EQ(TilesOnMapInSave(), before);  // not kept until OK

    Tap(CentreOf(*buttons.okButton()));
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_EQ(TopState(), "Map");
    EXPECT_EQ(TilesOnMapInSave(), before + 1);
    EXPECT_TRUE(Shown(buttons.openButton()));
    EXPECT_FALSE(drawer->gameObject().activeInHierarchy());
    // Browsing again: the laid tile stays put.
    EXPECT_TRUE(cell->GetCellObject<sy::TrackTilePiece>()->IsInteractionBlocked(
        sy::InteractionBlockReason::MAP_STATE_BLOCK));

    // A second edit, cancelled: the tile goes back and nothing is kept.
    Tap(CentreOf(*buttons.openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(4);
    engine::ui::Canvas::ForceUpdateCanvases();
    sy::MapCoord second = FreeCellBeside(*mons);
    ASSERT_TRUE(second.IsValid());
    stack = AnyWoodStack();
    ASSERT_NE(stack, nullptr);
    Drag(Screen(stack->transform().position()), Screen(second));
    ASSERT_NE(sy::WorldMap::instance()->GetCell(second)->GetCellObject<sy::TrackTilePiece>(), nullptr);
    Tap(CentreOf(*buttons.cancelButton()));
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_EQ(TopState(), "Map");
    Step(8);
    EXPECT_EQ(sy::WorldMap::instance()->GetCell(second)->GetCellObject<sy::TrackTilePiece>(), nullptr);
    EXPECT_EQ(TilesOnMapInSave(), before + 1);
}

// Track that does not carry the network shows in warm tints while the layout is edited, and not once the
// layout is kept and the map browsed again.
TEST_F(EditModeWorldTest, TrackShowsTheEditLookOnlyWhileTheLayoutIsEdited) {
    OpenWorld();
    auto* view = engine::FindObjectOfType<sy::MapTileView>();
    ASSERT_NE(view, nullptr);
    const auto editPieces = [view] {
        return view->PiecesDrawnWith("TrackEditHalf") + view->PiecesDrawnWith("TrackEditLoose");
    };
    Step(2);
    EXPECT_EQ(editPieces(), 0) << "browsing";
    sy::MapEditModeButtons& buttons = Buttons();
    Tap(CentreOf(*buttons.openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(4);
    engine::ui::Canvas::ForceUpdateCanvases();
    const sy::MapCoord target = FreeCellBeside(*City("Mons"));
    ASSERT_TRUE(target.IsValid());
    sy::TrackTileDrawerSlot* stack = AnyWoodStack();
    ASSERT_NE(stack, nullptr);
    Drag(Screen(stack->transform().position()), Screen(target));
    ASSERT_NE(sy::WorldMap::instance()->GetCell(target)->GetCellObject<sy::TrackTilePiece>(), nullptr);
    Step(2);
    EXPECT_GT(editPieces(), 0) << "the starting track and the new tile are not all on a path";
    ASSERT_TRUE(Shown(buttons.okButton()));
    Tap(CentreOf(*buttons.okButton()));
    ASSERT_FALSE(Edit().isInEditingMode());
    Step(2);
    EXPECT_EQ(editPieces(), 0) << "kept and browsed again";
}

// While tiles given to the player are announced over the edit mode its Cancel and OK buttons are
// withdrawn; they come back when the window goes.
TEST_F(EditModeWorldTest, TheButtonsGoWhileReceivedTilesShow) {
    OpenWorld();
    sy::MapEditModeButtons& buttons = Buttons();
    Tap(CentreOf(*buttons.openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(4);
    ASSERT_TRUE(Shown(buttons.cancelButton()));

    const auto catalogue = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
    ASSERT_NE(catalogue, nullptr);
    sy::PlayerTileBank::GiveNewTilesToPlayer({{catalogue->FindByName("straight_ew"), sy::TileValue::Iron}});
    auto* received = engine::FindObjectOfType<sy::ReceivedTilesScreen>();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(StepUntil([&] { return received->window()->IsShowing(); }, 2.0f));
    Step(2);
    EXPECT_FALSE(Shown(buttons.cancelButton())) << "withdrawn under the received tiles";
    Tap(CentreOf(*received->window()->btnOK));
    ASSERT_TRUE(StepUntil([&] { return !received->window()->IsShowing(); }, 3.0f));
    Step(2);
    EXPECT_TRUE(Shown(buttons.cancelButton()));
}

// The edit button carries the count of the drawer's tiles; once the player has opened the drawer the
// badge no longer calls for a look.
TEST_F(EditModeWorldTest, TheEditButtonCountsTheDrawersTiles) {
    OpenWorld();
    sy::MapEditModeButtons& buttons = Buttons();
    sy::NotificationCircle* badge = buttons.drawerBadge();
    ASSERT_NE(badge, nullptr);
    Tap(CentreOf(*buttons.openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(2);
    const sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_GT(drawer->GetTileCount(), 0);
    ASSERT_NE(badge->number.Get(), nullptr);
    EXPECT_EQ(badge->number->text(), std::to_string(drawer->GetTileCount()));
    EXPECT_FALSE(badge->IsActivated()) << "the player has looked at the drawer";
}

}  // namespace
}  // namespace mapscreens_test
