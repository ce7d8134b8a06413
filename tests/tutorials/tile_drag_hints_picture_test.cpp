// The map's tile-drag hints on the shipped World scene, drawn by the OpenGL device on the SDL "offscreen"
// driver: in the edit mode the hand drags from the drawer's Wood stack to the cell above Mons, stops while a
// tile is held and comes back soon after it is let go; in the trader it drags from that stack into the
// trader's first empty slot. Each picture, taken mid-drag, is kept under artefacts/tutorials/. Skipped,
// with the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "../mapscreens/edit_mode_fixture.h"
#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "support/offscreen_gl.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_slot.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/tutorial_step_component_handy_hint_place_tile.h"
#include "tutorials/hints/tutorial_step_component_handy_hint_trade_tile.h"
#include "tutorials/windows/tutorial_window_builder.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class TileDragHintsPictureTest
    : public testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                                 EditModeSceneTest::HEIGHT> {
  protected:
    /// A screen point in the hand's own rectangle, where it is drawn.
    static engine::Vector3 OnHandArea(const sy::HandyHint& hand, engine::Vector2 screen) {
        engine::Vector2 local{0.0f};
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::ui::RectTransform::Of(hand.gameObject()), screen, nullptr, local);
        return {local, 0.0f};
    }
    static engine::Vector3 OnHandArea(const sy::HandyHint& hand, const engine::Transform& shown) {
        return OnHandArea(hand, sy::TileDragHintStep::ScreenPointOf(shown));
    }
    /// Runs until the hand is pressed and has moved half way from `from` to `to`, then draws the picture.
    void DragSeenMidway(sy::HandyHint& hand, engine::Vector3 from, engine::Vector3 to, const char* picture) {
        ASSERT_TRUE(StepUntil([&] { return hand.pressed() && hand.visible(); }, 8.0f)) << "the hand presses";
        EXPECT_LT(glm::distance(hand.position(), from), 12.0f) << "pressed on the drawer's stack";
        ASSERT_TRUE(StepUntil(
            [&] { return glm::distance(hand.position(), from) > glm::distance(from, to) * 0.5f; }, 3.0f));
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Image out = DrawScene(testing_support::ArtefactPath("tutorials", picture));
        ASSERT_GT(out.width, 0);
        ASSERT_TRUE(StepUntil([&] { return !hand.pressed(); }, 3.0f));
        EXPECT_LT(glm::distance(hand.position(), to), 12.0f) << "let go over the target";
    }

    /// What the map's tutorial window hands a step: the delayed calls on the drawer, the hand on a
    /// tutorial canvas of its own (the map's window is closed here).
    static sy::TutorialStepContext HintContext() {
        sy::TutorialStepContext c;
        auto* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
        c.routineOwner = engine::Ref<engine::Behaviour>(drawer);
        c.map = engine::Ref<sy::MapContext>(sy::MapContext::Of(*drawer));
        engine::GameObject& canvas = sy::TutorialWindowBuilder::Canvas(nullptr, "HintCanvas");
        const engine::Ref<engine::Transform> at(&canvas.transform());
        c.makeHandyHint = [at]() -> sy::HandyHint* {
            engine::Transform* t = at.Get();
            return t ? sy::TutorialWindowBuilder::MakeHandyHint(*t, engine::Camera::main()) : nullptr;
        };
        return c;
    }
};

TEST_F(TileDragHintsPictureTest, InTheEditModeTheHandDragsFromTheDrawerToTheCellAboveMons) {
    OpenWorld();
    Step(4);
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(StepUntil([] { return Edit().isInEditingMode(); }, 3.0f)) << "Edit tracks";
    Step(6);
    const sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    sy::TutorialStepComponentHandyHintPlaceTile hint;
    hint.coordToPlaceTile = {mons->coordinate().c, mons->coordinate().r - 1};
    hint.firstDelay = 1.0f;
    const sy::TutorialStepContext context = HintContext();
    Step(2);
    hint.StepStarted(context);
    engine::ui::Canvas::ForceUpdateCanvases();
    sy::HandyHint* hand = hint.handyHint();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hint.tileDrawer(), nullptr);
    sy::TrackTileDrawerSlot* stack = hint.tileDrawer()->GetSlotWithNumerousMatchingTile(sy::TileValue::Wood);
    ASSERT_NE(stack, nullptr);
    DragSeenMidway(*hand, OnHandArea(*hand, *sy::TileDragHintStep::StackPoint(stack)),
                   OnHandArea(*hand, Screen(hint.coordToPlaceTile)), "first_tile_drag_hint");
    EXPECT_EQ(hand->dragsShown(), 1);
    // A tile picked up stops the hand at once; the map dragged likewise.
    ASSERT_TRUE(StepUntil([&] { return hand->pressed(); }, 8.0f)) << "the hint comes again";
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(*stack->FirstTile(), hint.coordToPlaceTile);
    EXPECT_FALSE(hand->visible());
    Step(40);
    EXPECT_FALSE(hand->visible()) << "not again while the tile is held";
    sy::TrackTilePiece::OnPieceFinishedDragStatic.Invoke(*stack->FirstTile());
    EXPECT_TRUE(StepUntil([&] { return hand->pressed(); }, 2.0f)) << "soon after the tile is let go";
    hint.StepEnded(context);
    EXPECT_EQ(hint.handyHint(), nullptr);
}

TEST_F(TileDragHintsPictureTest, InTheTraderTheHandDragsFromTheDrawerIntoItsFirstEmptySlot) {
    OpenWorld();
    LetTheStartingTilesBeTraded();
    Step(4);
    auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->tradeButton(), nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*screen->tradeButton()));
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<sy::MapTileTrader>() != nullptr; }, 5.0f));
    Step(16);
    const auto* trader = engine::FindObjectOfType<sy::MapTileTrader>();
    ASSERT_FALSE(trader->tradeInSlots.empty());
    sy::MapTileTradeSlot* first = trader->tradeInSlots.front().Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsEmpty());
    sy::TutorialStepComponentHandyHintTradeTile hint;
    hint.firstDelay = 1.0f;
    const sy::TutorialStepContext context = HintContext();
    Step(2);
    hint.StepStarted(context);
    engine::ui::Canvas::ForceUpdateCanvases();
    sy::HandyHint* hand = hint.handyHint();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hint.tileDrawer(), nullptr);
    sy::TrackTileDrawerSlot* stack = hint.tileDrawer()->GetSlotWithNumerousMatchingTile(sy::TileValue::Wood);
    ASSERT_NE(stack, nullptr);
    DragSeenMidway(*hand, OnHandArea(*hand, *sy::TileDragHintStep::StackPoint(stack)),
                   OnHandArea(*hand, *first->attachpoint), "first_trade_drag_hint");
    hint.StepEnded(context);
}

}  // namespace
}  // namespace mapscreens_test
