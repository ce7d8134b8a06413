// The tile drawer's stacks: merging, sorting, removal of emptied stacks, the content hash, the queries
// the trader and tutorials ask, the gap a carried tile opens, dropping in at the bottom edge, and the
// opening scroll position, the glow for received tiles and the docking places.
#include "drag_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "playerdata/player_progression.h"
#include "tiles/drawer/tile_drawer_two_state_button.h"
#include "tiles/drawer/track_tile_container_ui.h"
#include "tiles/drawer/track_tile_deal_panel.h"
#include "tiles/drawer/ui_open_tile_drawer_button.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "ui/badges/notification_circle.h"
#include "ui/layout/zintu_scroll_rect.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {
namespace {

// Adds two helpers to the drag fixture: one fills the drawer, the other turns its stacks into text
// that can be compared. There is no TearDown here, so a test that enters edit layout mode has to
// leave it again at its own end.
class TileDrawerTest : public DragTest {
  protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the base has to be called by hand, and before
        // the scene is made on top of it.
        DragTest::SetUp();
        MakeScene(9, 7);
    }
    // Gives one string per filled stack in display order, so a single comparison checks merging,
    // sorting and counts together. A stack of four Wood tiles with bank order 2 becomes "Wood 2
    // x4". The first tile is used without a null check, so a filled stack must hold at least one
    // tile.
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (TrackTileDrawerSlot* slot : drawer->filledSlots()) {
            const TrackTilePiece* t = slot->FirstTile();
            // Indexed by the numeric value of TileValue, so the names must stand in the enum's
            // order, starting at 0. A new value needs a new name here, or the lookup reads past
            // the end of the array.
            static const char* const NAMES[] = {"Wood", "Iron", "Alloy", "Platinum"};
            out.push_back(std::string(NAMES[static_cast<int>(t->tileValue())]) + " " +
                          std::to_string(t->tileDef->orderInBank) + " x" + std::to_string(slot->tileCount()));
        }
        return out;
    }
    // The returned reference is the object that was passed in. Keep it only when the tile opens a
    // new stack: a tile that joins an existing stack is used up by the merge, and the reference
    // then points to an object that is gone.
    TrackTilePiece& Add(const std::string& connections, TileValue value, int order, int count = 1) {
        TrackTilePiece& tile = NewTile(connections, value, order);
        drawer->AddTiles(tile, count);
        return tile;
    }
};

TEST_F(TileDrawerTest, IdenticalTilesShareAStackAndStacksSortByValueThenBankOrder) {
    int added = 0;
    // The lambda holds a reference to the counter. As the counter is declared first, it is
    // destroyed after the subscription.
    auto sub = TrackTileDrawer::OnNewTileAddedToDrawer.Subscribe([&] { ++added; });
    Add("WE", TileValue::Alloy, 3);
    Add("NS", TileValue::Wood, 9);
    TrackTilePiece& firstWood = Add("WE", TileValue::Wood, 2);
    Add("WE", TileValue::Wood, 2, 2);  // same shape and value: into the same stack, object gone
    Add("EW", TileValue::Wood, 2);     // the same connection written the other way round
    Add("WE", TileValue::Iron, 1);
    Add("WE", TileValue::Platinum, 0);
    // The event fires once per call, not once per tile: seven calls bring in eight tiles, because
    // one of them adds two at a time.
    EXPECT_EQ(added, 7);
    // Wood 2 collects 1 + 2 + 1 = 4 tiles. Value comes before bank order, which is why Platinum
    // stands last although its bank order 0 is the lowest.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Wood 2 x4", "Wood 9 x1", "Iron 1 x1", "Alloy 3 x1",
                                                 "Platinum 0 x1"}));
    // A merge keeps the object that opened the stack; later arrivals only raise the count.
    EXPECT_EQ(drawer->filledSlots()[0]->FirstTile(), &firstWood);
    EXPECT_EQ(drawer->GetTileCount(), 8);
    // Four tiles in the first Wood stack and one in the second.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Wood), 5);
    EXPECT_EQ(drawer->GetTileSlotCount(), 5);
    EXPECT_TRUE(drawer->HasAnyTileOfValue(TileValue::Iron));
    // Display order is sibling order.
    const auto slots = drawer->filledSlots();
    for (std::size_t i = 1; i < slots.size(); ++i)
        EXPECT_LT(slots[i - 1]->transform().GetSiblingIndex(), slots[i]->transform().GetSiblingIndex());
    // The saved list follows the display order.
    const auto saved = drawer->GetTilesToSave();
    // An assertion that stops the test, because the next lines index into the list.
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[0].first, &firstWood);
    EXPECT_EQ(saved[0].second, 4);
}

TEST_F(TileDrawerTest, TakingTheLastTileRemovesItsStackAndOneOfFiveLeavesFour) {
    TrackTilePiece& five = Add("WE", TileValue::Wood, 1, 5);
    TrackTilePiece& one = Add("NS", TileValue::Wood, 2);
    // The tile passed in is the very object the stack was showing, so the stack has to find
    // something else to show for the remaining four.
    drawer->RemoveTile(five);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Wood 1 x4", "Wood 2 x1"}));
    TrackTilePiece* copy = drawer->filledSlots()[0]->FirstTile();
    EXPECT_NE(copy, &five);  // a fresh copy is shown; the taken object left with the finger
    // The replacement has to count as lying in the drawer, just as a tile that was added the
    // normal way.
    EXPECT_TRUE(copy->GetComponent<DragAndDropTile>()->isInDropZone());
    drawer->RemoveTile(one);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Wood 1 x4"}));

    engine::LogCapture log;
    // This tile was never added and no stack holds its shape. The removal must leave the counts
    // alone and say so in the log.
    TrackTilePiece& stranger = NewTile("NE");
    drawer->RemoveTile(stranger);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Did not find slot to match tile"), 1);
    EXPECT_EQ(drawer->GetTileCount(), 4);
}

TEST_F(TileDrawerTest, TheHashFollowsStacksAndCounts) {
    // An empty drawer hashes to exactly zero.
    EXPECT_EQ(drawer->GetTileHash(), 0);
    TrackTilePiece& a = Add("WE", TileValue::Wood, 1, 2);
    TrackTilePiece& b = Add("NS", TileValue::Iron, 2, 3);
    // Unsigned arithmetic wraps around on overflow, while signed overflow is undefined, so the
    // expected value is computed unsigned and cast back only at the end.
    const std::uint32_t ha = static_cast<std::uint32_t>(a.tileDef->GetHashCode());
    const std::uint32_t hb = static_cast<std::uint32_t>(b.tileDef->GetHashCode());
    // For each stack in display order the running value is multiplied by 31 and the tile's hash
    // times its count is added. Starting from 0, Wood gives ha * 2, then Iron gives (ha * 2) * 31
    // + hb * 3. The order of the stacks therefore matters as well as their contents.
    EXPECT_EQ(drawer->GetTileHash(), static_cast<std::int32_t>(hb * 3u + (ha * 2u) * 31u));
    const std::int32_t before = drawer->GetTileHash();
    Add("WE", TileValue::Wood, 1);
    // Raising the Wood count from 2 to 3 moves the hash by ha * 31, so a change of count alone is
    // enough to be noticed.
    EXPECT_NE(drawer->GetTileHash(), before);
}

TEST_F(TileDrawerTest, StackQueriesForTradesAndTutorials) {
    Add("WE", TileValue::Wood, 1, 3);
    Add("NS", TileValue::Wood, 2, 3);
    Add("WE,NS", TileValue::Wood, 3, 1);
    Add("SE", TileValue::Iron, 4, 2);
    // By value and bank order the stacks are: 0 is WE with three tiles, 1 is NS with three, 2 is
    // WE,NS with one, and 3 is the Iron SE with two. The indices below rely on this.
    const auto slots = drawer->filledSlots();
    // Of equal counts the earlier wins.
    EXPECT_EQ(drawer->GetSlotWithNumerousMatchingTile(TileValue::Wood), slots[0]);
    EXPECT_EQ(drawer->GetSlotWithNumerousMatchingTile(TileValue::Alloy), nullptr);
    EXPECT_EQ(drawer->GetSlotWithNumerousMostCommonMatchingTileWith(TileValue::Wood), slots[0]);
    // Shape and value must both fit: the same connection asked for in Alloy is not found.
    EXPECT_TRUE(drawer->FindTileMatching({CompassDirection::SOUTH, CompassDirection::EAST}, TileValue::Iron));
    EXPECT_FALSE(
        drawer->FindTileMatching({CompassDirection::SOUTH, CompassDirection::EAST}, TileValue::Alloy));
    // An exact set wins wherever it stands; else the best partial match; else the first of the value.
    EXPECT_EQ(drawer->FindSimilarSlot(TileValue::Wood, Connections("WE")), slots[0]);
    // Stacks 0 and 1 come earlier and each share one connection, but stack 2 has both. The order
    // in which the connections are written makes no difference.
    EXPECT_EQ(drawer->FindSimilarSlot(TileValue::Wood, Connections("NS,WE")), slots[2]);
    // NS occurs in stack 1 and in stack 2, and neither has NE. With one shared connection each,
    // stack 1 is the answer.
    EXPECT_EQ(drawer->FindSimilarSlot(TileValue::Wood, Connections("NS,NE")), slots[1]);
    // No Wood stack has NE, so the search falls back to the first Wood stack. Without any stack of
    // the value, as with Platinum below, the result is null.
    EXPECT_EQ(drawer->FindSimilarSlot(TileValue::Wood, Connections("NE")), slots[0]);
    EXPECT_EQ(drawer->FindSimilarSlot(TileValue::Platinum, Connections("WE")), nullptr);
    // Popping takes one from the chosen stack and hands over the object it showed.
    TrackTilePiece* shown = slots[0]->FirstTile();
    EXPECT_EQ(drawer->PopMostNumerousMostCommonMatchingTile(TileValue::Wood), shown);
    EXPECT_EQ(drawer->filledSlots()[0]->tileCount(), 2);
    // The popped tile no longer counts as lying in the drawer.
    EXPECT_FALSE(shown->GetComponent<DragAndDropTile>()->isInDropZone());
}

TEST_F(TileDrawerTest, OutsideEditModeADroppedTileIsAddedAtOnceAndInsideItFliesIn) {
    TrackTilePiece& first = Add("WE", TileValue::Wood, 1);
    TrackTilePiece& loose = NewTile("WE", TileValue::Wood, 1);
    // Outside edit mode no frame has to pass: the count is checked straight after the call.
    drawer->AddTileAnimated(loose, true);
    EXPECT_EQ(drawer->GetTileCount(), 2);

    Edit().EnterEditLayoutMode();
    TrackTilePiece& flying = NewTile("WE", TileValue::Wood, 1);
    flying.transform().SetPosition({20.0f, 0.0f, 5.0f});
    drawer->AddTileAnimated(flying, true);
    // The count already includes the tile when its flight starts, so code that reads it does not
    // have to wait for the landing.
    EXPECT_EQ(drawer->GetTileCount(), 3);
    // While it flies the tile cannot be handled; the block carries its own reason, so it can be
    // lifted without touching blocks set for other reasons.
    EXPECT_TRUE(flying.IsInteractionBlocked(InteractionBlockReason::ANIMATING));
    // Half a second is long enough for the flight to end.
    Frames(0.5f);
    // It landed and went back to the pool; the stack still shows its first tile.
    EXPECT_EQ(drawer->filledSlots()[0]->FirstTile(), &first);
    EXPECT_EQ(drawer->GetTileSlotCount(), 1);

    // A new kind opens a stack of its own that grows to full width.
    TrackTilePiece& newKind = NewTile("NS", TileValue::Iron, 1);
    drawer->AddTileAnimated(newKind, true);
    TrackTileDrawerSlot* stack = drawer->GetDrawerSlotForTile(newKind);
    // The tile must get a stack of its own and not the slot that serves as the gap. The checks
    // below would mean nothing on the gap, so the test stops here if it fails.
    ASSERT_NE(stack, drawer->openSlot.Get());
    Frames(0.5f);
    EXPECT_EQ(stack->FirstTile(), &newKind);
    EXPECT_FLOAT_EQ(stack->slotWidth(), TrackTileDrawerSlot::HAS_TILE_WIDTH);
    // The block set for the flight has to be lifted on landing, or the tile could not be picked up
    // again.
    EXPECT_FALSE(newKind.IsInteractionBlocked());
    Edit().ExitEditLayoutMode();
}

TEST_F(TileDrawerTest, PickingUpOpensTheGapAndFinishingClosesIt) {
    Edit().EnterEditLayoutMode();
    TrackTilePiece& five = Add("WE", TileValue::Wood, 1, 5);
    TrackTilePiece& single = Add("NS", TileValue::Wood, 2);
    TrackTileDrawerSlot& gap = *drawer->openSlot;
    // One of five: no gap.
    drawer->RemoveTile(five);
    // The events are raised by hand, without a pointer. An invalid coordinate stands for a tile
    // that did not come from a map cell.
    TrackTilePiece::OnPiecePickedUpStatic.Invoke(five, MapCoord::Invalid());
    EXPECT_FALSE(gap.gameObject().activeSelf());
    // The last of a stack: the gap opens.
    drawer->RemoveTile(single);
    TrackTilePiece::OnPiecePickedUpStatic.Invoke(single, MapCoord::Invalid());
    EXPECT_TRUE(gap.gameObject().activeSelf());
    TrackTilePiece::OnPieceFinishedDragStatic.Invoke(single);
    // The gap shrinks over several frames and is switched off only at the end, so time has to pass
    // before both checks.
    Frames(0.3f);
    EXPECT_FALSE(gap.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(gap.slotWidth(), 0.0f);
    // From the map: always.
    TrackTilePiece::OnPiecePickedUpStatic.Invoke(single, MapCoord{2, 2});
    EXPECT_TRUE(gap.gameObject().activeSelf());
    Edit().ExitEditLayoutMode();
}

TEST_F(TileDrawerTest, ATileCarriedIntoTheBottomBandDropsInByItself) {
    Edit().EnterEditLayoutMode();
    TrackTilePiece& tile = NewTile("WE");
    tile.PlaceOnMapAtCellCoord({4, 4});
    DragAndDropTile& drag = *tile.GetComponent<DragAndDropTile>();
    const glm::vec2 press = ScreenOf({4, 4});
    PointerEventData down = Pointer(press, press);
    drag.OnPointerDown(down);
    // The finger moves 30 pixels down from the press, which is enough to start a drag but still
    // far above the band.
    PointerEventData e = Pointer(press + glm::vec2(0.0f, -30.0f), press);
    drag.OnBeginDrag(e);
    drag.OnDrag(e);
    ASSERT_TRUE(drag.dragging());
    // The tile leaves its cell as soon as the drag starts, not when it is dropped.
    EXPECT_FALSE(tile.isPlacedInWorld());
    // 96% down the screen: inside the band (the bottom 5%).
    PointerEventData low = Pointer({400.0f, SCREEN_H * 0.04f}, press);
    // This one move ends the drag and adds the tile. No pointer-up is sent, so the drop cannot
    // depend on the finger being lifted.
    drag.OnDrag(low);
    EXPECT_FALSE(drag.dragging());
    EXPECT_EQ(drawer->GetTileCount(), 1);
    // The finger goes on moving after the drop: the rest of its drag does not scroll the drawer.
    auto* scroll = dynamic_cast<sy::ZintuScrollRect*>(drawer->tileContainerRect.Get());
    ASSERT_NE(scroll, nullptr) << "the drawer scrolls with the game's own scroll view";
    EXPECT_TRUE(scroll->preventsInteraction());
    Edit().ExitEditLayoutMode();
}

TEST_F(TileDrawerTest, ATilePickedUpInsideTheBandMustLeaveItFirst) {
    Edit().EnterEditLayoutMode();
    TrackTilePiece& tile = NewTile("WE");
    tile.PlaceOnMapAtCellCoord({4, 0});  // the map's bottom row is inside the band on this screen
    ASSERT_GT(1.0f - camera->WorldToViewportPoint(tile.transform().position()).y, 0.95f - 1.0f);
    DragAndDropTile& drag = *tile.GetComponent<DragAndDropTile>();
    // Screen heights count from the bottom, so 0.02 is well inside the lowest 5%.
    const glm::vec2 low{400.0f, SCREEN_H * 0.02f};
    // The tile is put under the finger by hand, so that the press and the tile both start in the
    // band.
    tile.transform().SetPosition(camera->ScreenToWorldPoint({low.x, low.y, 40.0f}));
    PointerEventData down = Pointer(low, low);
    drag.OnPointerDown(down);
    // Sideways movement only: the drag begins while the height stays at 2%.
    PointerEventData e = Pointer(low + glm::vec2(5.0f, 0.0f), low);
    drag.OnBeginDrag(e);
    drag.OnDrag(e);
    EXPECT_TRUE(drag.dragging());  // started in the band: carried on
    // Half way up the screen is outside the band. From here on the drag is treated like one that
    // started elsewhere.
    PointerEventData up = Pointer({400.0f, SCREEN_H * 0.5f}, low);
    drag.OnDrag(up);
    EXPECT_TRUE(drag.dragging());
    PointerEventData back = Pointer({400.0f, SCREEN_H * 0.03f}, low);
    drag.OnDrag(back);
    EXPECT_FALSE(drag.dragging());  // left the band and came back: in
    EXPECT_EQ(drawer->GetTileCount(), 1);
    Edit().ExitEditLayoutMode();
}

// The place is found from the horizontal position alone in these cases; the height stays the same
// throughout.
TEST_F(TileDrawerTest, TheGapMovesToWhereTheCarriedTileWouldLand) {
    Add("WE", TileValue::Wood, 1);
    Add("NS", TileValue::Wood, 2);
    Add("NE", TileValue::Wood, 3);
    Frames(0.05f);
    // Three stacks over an 800-pixel strip: four places of 200 pixels.
    struct Case {
        float x;
        int index;
    };
    // Each position is divided by the place width of 200: 250 gives 1.25 and lands at 1, 650 gives
    // 3.25 and lands at 3. Positions off either end are clamped, so -10 becomes 0 and 900, which
    // would be 4.5, becomes 3, the place after the last stack.
    for (const Case& c :
         {Case{-10.0f, 0}, Case{50.0f, 0}, Case{250.0f, 1}, Case{650.0f, 3}, Case{900.0f, 3}}) {
        const glm::vec3 world = camera->ScreenToWorldPoint({c.x, 300.0f, 40.0f});
        EXPECT_EQ(drawer->GetSiblingIndexFromWorldPosition(world), c.index) << c.x;
    }
}

TEST_F(TileDrawerTest, MoreThanSevenTilesOpenScrolledLeftElseCentred) {
    // The two counts lie on either side of the limit.
    for (int count : {7, 8}) {
        // Both rounds share one scene, so the tiles of the first must go before the second is
        // filled.
        drawer->RemoveAllTilesFromDrawer();
        // Eight different shapes keep the tiles from merging, so the number of tiles equals the
        // number of stacks. A higher count in the loop would need more shapes here.
        const char* const shapes[] = {"WE", "NS", "NE", "NW", "SE", "SW", "WE,NS", "NE,SW"};
        for (int i = 0; i < count; ++i)
            Add(shapes[i], TileValue::Wood, i);
        drawer->gameObject().SetActive(false);
        drawer->gameObject().SetActive(true);
        Frames(0.05f);
        // Neither of the expected positions, so the check below can pass only if opening the
        // drawer sets the position again.
        scroll->SetHorizontalNormalizedPosition(0.3f);
        drawer->gameObject().SetActive(false);
        drawer->gameObject().SetActive(true);
        Frames(0.05f);
        // Seven stacks of 120 already overflow the 800-pixel strip, so both positions can be told apart.
        ASSERT_GT(scroll->content->rect().width,
                  engine::ui::RectTransform::Of(scroll->gameObject()).rect().width);
        // The limit itself still counts as few: seven tiles open centred at 0.5, eight open at the
        // left end, 0.
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), count > 7 ? 0.0f : 0.5f, 1e-3f) << count;
    }
}

TEST_F(TileDrawerTest, ASecondDrawerIsRefused) {
    // Capturing starts before the component is added, since the refusal is logged while it is
    // being added.
    engine::LogCapture log;
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<TrackTileDrawer>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Created too many TrackTileDrawers"), 1);
    // The search still yields the first drawer, so code that looks the drawer up is not handed the
    // refused one.
    EXPECT_EQ(engine::FindObjectOfType<TrackTileDrawer>(true), drawer);
}

TEST_F(TileDrawerTest, TheRewardGlowFadesInOnlyWhileTheDrawerIsOnScreen) {
    engine::ui::Image* glow = drawer->rewardGlowCanvas.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color().a, 0.0f);
    // Asked for while the drawer is switched off, the glow must not start a fade. The request is
    // made again once the drawer is back.
    drawer->gameObject().SetActive(false);
    drawer->ShowRewardGlow();
    EXPECT_FALSE(drawer->IsGlowFading());
    drawer->gameObject().SetActive(true);
    drawer->ShowRewardGlow();
    eng().RunFrames(15);  // a quarter of a second: on its way
    EXPECT_GT(glow->color().a, 0.2f);
    EXPECT_LT(glow->color().a, drawer->rewardAlpha);
    // Together with the 15 frames before, this makes 45 frames or three quarters of a second, by
    // which time the fade has ended exactly on its target.
    eng().RunFrames(30);
    EXPECT_FLOAT_EQ(glow->color().a, drawer->rewardAlpha);
    EXPECT_FALSE(drawer->IsGlowFading());
}

TEST_F(TileDrawerTest, DockingMovesTheStripAndATradeSendsItAwayUntilItEnds) {
    auto& strip = engine::ui::RectTransform::Of(drawer->gameObject());
    // Sixty frames are one second, long enough for the strip to finish moving before its position
    // is read.
    const auto settle = [&] { eng().RunFrames(60); };
    settle();
    // Measured after settling and used as the reference for the later checks, so the test does not
    // depend on where the layout puts the strip.
    const float normal = strip.anchoredPosition().y;
    drawer->DockTileDrawer(TrackTileDrawer::DockType::Extended);
    settle();
    EXPECT_GT(strip.anchoredPosition().y, normal) << "lifted while it offers trades";
    EXPECT_TRUE(drawer->TradingIsEnabled());
    drawer->DockTileDrawer(TrackTileDrawer::DockType::Hidden);
    settle();
    // Lower by more than the strip's own height, so no part of it stays where it was.
    EXPECT_LT(strip.anchoredPosition().y, normal - TileDrawerScreen::STRIP_HEIGHT);
    EXPECT_FALSE(drawer->TradingIsEnabled());
    drawer->DockTileDrawer(TrackTileDrawer::DockType::Normal);
    settle();
    EXPECT_FLOAT_EQ(strip.anchoredPosition().y, normal);

    // The trade window is not opened; raising its events is enough, because the drawer listens to
    // them. It moves away as it does for Hidden and returns to the normal place when the trade
    // ends.
    MapTileTradeWindow::OnBeganTileTrade.Invoke();
    settle();
    EXPECT_LT(strip.anchoredPosition().y, normal - TileDrawerScreen::STRIP_HEIGHT);
    MapTileTradeWindow::OnFinishedTradingTiles.Invoke();
    settle();
    EXPECT_FLOAT_EQ(strip.anchoredPosition().y, normal);
}

TEST_F(TileDrawerTest, TheDrawerButtonsBadgeCountsTilesUntilViewedAndOpeningCanBeBlocked) {
    SimpleState& drawerState = MakeStates("Drawer");
    // The tiles are there before the button exists, so the badge has to read the drawer's contents
    // and cannot rely on add events alone.
    Add("WE", TileValue::Wood, 1, 2);
    Add("NS", TileValue::Iron, 2, 1);

    engine::GameObject& badgeObject = engine::GameObject::Create("Badge");
    auto& badge = badgeObject.AddComponent<NotificationCircle>();
    badge.saveKey = "TileDrawerButton";
    engine::GameObject& buttonObject = engine::GameObject::Create("OpenDrawer");
    engine::ui::RectTransform::Of(buttonObject);
    auto& uiButton = buttonObject.AddComponent<engine::ui::Button>();
    auto& open = buttonObject.AddComponent<UIOpenTileDrawerButton>();
    open.notificationBadge = &badge;
    open.tileDrawerState.name = "Drawer";
    open.flagToSetWhenNewTilesAvailable = TutorialCompleteFlags::PlacedTiles;
    // The fields above are set before the first frame, so the button finds its badge and state
    // when it starts.
    eng().RunFrames(2);
    EXPECT_EQ(badge.currentCount(), 3) << "every tile of every stack";
    EXPECT_TRUE(badge.IsActivated());
    // Looks the flag up in the player data on each call, so the later checks see the current
    // value.
    const auto flagged = [] {
        return PlayerProgression::instance()->activePlayerData()->tutorialProgress.IsSet(
            TutorialCompleteFlags::PlacedTiles);
    };
    EXPECT_TRUE(flagged());

    uiButton.onClick.Invoke();
    EXPECT_TRUE(drawerState.focused());
    // Closing the state, not opening it, marks the tiles as viewed: the badge goes out and the
    // tutorial flag is cleared with it.
    states->PopState();
    EXPECT_FALSE(badge.IsActivated()) << "viewed when its state lost the focus";
    EXPECT_FALSE(flagged());
    Add("WE", TileValue::Wood, 1, 1);
    open.UpdateDisplay();
    // The badge shows the whole contents, 3 + 1 = 4, and not just the one tile that is new.
    EXPECT_EQ(badge.currentCount(), 4);
    EXPECT_TRUE(badge.IsActivated()) << "new content shows again";

    engine::LogCapture log;
    // A blocked click opens nothing and leaves one warning. Lifting the block with the same reason
    // makes the next click work.
    open.BlockInteraction(UIOpenTileDrawerButton::BlockedReason::ContainerUI);
    uiButton.onClick.Invoke();
    EXPECT_FALSE(drawerState.focused());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, UIOpenTileDrawerButton::BLOCKED_WARNING), 1);
    open.AllowInteraction(UIOpenTileDrawerButton::BlockedReason::ContainerUI);
    uiButton.onClick.Invoke();
    EXPECT_TRUE(drawerState.focused());
}

TEST_F(TileDrawerTest, APanelsTileGridStacksByKindAndTakesItsRowsFromTheStackCount) {
    engine::GameObject& go = engine::GameObject::Create("DealTiles");
    engine::ui::RectTransform::Of(go);
    auto& grid = go.AddComponent<engine::ui::GridLayoutGroup>();
    auto& container = go.AddComponent<TrackTileContainerUI>();
    container.gridLayout = &grid;
    container.openSlot = &TrackTileDrawerSlot::Create(go.transform(), "OpenSlot");
    // Each entry gives a range of stack counts, the number of rows and the cell size: one or two
    // stacks use one row of 120, three to six use two rows of 90.
    container.gridLayoutRows = {{{1, 2}, 1, {120.0f, 120.0f}}, {{3, 6}, 2, {90.0f, 90.0f}}};
    eng().RunFrames(1);
    EXPECT_FALSE(container.openSlot->gameObject().activeSelf());

    container.AddTile(NewTile("WE", TileValue::Wood, 1));
    container.AddTile(NewTile("WE", TileValue::Wood, 1));
    EXPECT_EQ(container.slots().size(), 1u) << "one stack per kind";
    // Two tiles, but only one stack, so the first range applies. Rows follow the stacks and not
    // the tiles.
    EXPECT_EQ(grid.constraintCount, 1);
    container.AddTile(NewTile("NS", TileValue::Wood, 2));
    container.AddTile(NewTile("NE", TileValue::Iron, 3));
    EXPECT_EQ(container.slots().size(), 3u);
    // The third stack moves the grid into the range 3 to 6, which changes rows and cell size
    // together.
    EXPECT_EQ(grid.constraintCount, 2);
    EXPECT_EQ(grid.cellSize, engine::Vector2(90.0f, 90.0f));
    EXPECT_EQ(container.GetTileCount(), 4);

    // A container's stack stays when emptied; a tile it does not hold is only reported.
    TrackTilePiece& probe = NewTile("NS", TileValue::Wood, 2);
    // The probe is a separate object that was never added. It is matched by its kind, so one NS
    // tile is taken out and the total drops from 4 to 3.
    container.RemoveTile(probe);
    EXPECT_EQ(container.slots().size(), 3u);
    EXPECT_EQ(container.GetTileCount(), 3);
    engine::LogCapture log;
    container.RemoveTile(NewTile("SW", TileValue::Alloy, 4));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Did not find slot to match tile"), 1);
    container.RemoveAllTilesFromContainer();
    eng().RunFrames(1);
    EXPECT_TRUE(container.slots().empty());
    EXPECT_EQ(container.GetTileCount(), 0);
}

TEST_F(TileDrawerTest, TheDealPanelShowsItsTilesBlockedForInput) {
    engine::GameObject& go = engine::GameObject::Create("Deal");
    engine::ui::RectTransform::Of(go);
    auto& container = go.AddComponent<TrackTileContainerUI>();
    container.openSlot = &TrackTileDrawerSlot::Create(go.transform(), "OpenSlot");
    auto& panel = go.AddComponent<TrackTileDealPanel>();
    panel.tileUI = &container;
    eng().RunFrames(1);
    EXPECT_FALSE(panel.IsInitialised());
    const TrackTilePiece& a = NewTile("WE", TileValue::Iron, 1);
    const TrackTilePiece& b = NewTile("NS", TileValue::Alloy, 2);
    // A deal entry is a definition and a value, so the two tiles above only supply these. The
    // third entry has no definition and is skipped, which leaves two stacks.
    panel.ShowDeal({{a.tileDef, a.tileValue()}, {b.tileDef, b.tileValue()}, {nullptr, TileValue::Wood}});
    ASSERT_EQ(container.slots().size(), 2u);
    for (TrackTileDrawerSlot* slot : container.slots())
        EXPECT_TRUE(slot->FirstTile()->IsInteractionBlocked(InteractionBlockReason::SHOP_TILE));
    // Adding to the first deal would give three tiles; the panel clears the container before it
    // fills it again.
    panel.ShowDeal({{a.tileDef, a.tileValue()}});
    eng().RunFrames(1);
    EXPECT_EQ(container.GetTileCount(), 1) << "shown afresh, not added";
}

TEST_F(TileDrawerTest, TheTwoStateButtonsFlagsWaitForItsAnimator) {
    engine::GameObject& go = engine::GameObject::Create("DrawerButton");
    auto& animator = go.AddComponent<engine::Animator>();
    auto& button = go.AddComponent<TileDrawerTwoStateButton>();
    button.buttonAnimator = &animator;
    button.downParam = engine::Animator::StringToHash("Down");
    button.altStateParam = engine::Animator::StringToHash("Alt");
    engine::ui::PointerEventData e;
    button.ShowAltState();  // no controller yet: nothing happens, nothing breaks
    button.OnPointerDown(e);
    // Without a controller there is no parameter to hold the state, so the earlier call leaves no
    // trace and has to be repeated later.
    EXPECT_FALSE(button.IsInAltState());

    auto controller = std::make_shared<engine::AnimatorController>();
    // The button addresses its parameters by hash, so each one needs the hash of the same name
    // that was given to the button, and the Bool type it sets.
    for (const char* name : {"Down", "Alt"}) {
        engine::AnimatorControllerParameter p;
        p.name = name;
        p.nameHash = engine::Animator::StringToHash(name);
        p.type = engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(p);
    }
    controller->states.emplace_back();
    animator.SetController(controller);
    button.ShowAltState();
    EXPECT_TRUE(button.IsInAltState());
    button.OnPointerDown(e);
    // The parameter is true only while the button is held down; the alternative state is kept
    // separately and is not touched by the press.
    EXPECT_TRUE(animator.GetBool(button.downParam));
    button.OnPointerUp(e);
    EXPECT_FALSE(animator.GetBool(button.downParam));
    button.HideAltState();
    EXPECT_FALSE(button.IsInAltState());
}

}  // namespace
}  // namespace network_test
