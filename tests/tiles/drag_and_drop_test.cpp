// Dragging tiles with scripted pointers: lifting out of the drawer versus scrolling it, the refusals of a
// drop in their order and what the tile does for each, the glide onto the map, and the dragging table.
#include <cmath>

#include "drag_fixture.h"
#include "engine/log/log.h"
#include "tiles/map_context.h"
#include "worldmap/fog/world_map_fog_of_war.h"

namespace network_test {
namespace {

using R = TileRelocationReason;

// Each test here plays a scripted pointer against a real drawer, map and edit mode, then reads the
// outcome from the tile, the drawer's tile count, the raised events or the shared dragging table.
// A drag normally runs as press and first move, leaving the drawer, a move over a cell, then the
// release; tests that need to look between those steps call them one by one. The dragging table
// and the static events outlive a single tile, so the fixture clears the table around every test.
// Time passes only through Frames, so whatever is checked before a Frames call happened inside the
// pointer call itself.
class DragAndDropTest : public DragTest {
  protected:
    // The scene has to exist before edit mode is entered, and TearDown leaves edit mode while that
    // scene is still there.
    void SetUp() override {
        DragTest::SetUp();
        MakeScene(9, 7);
        Edit().EnterEditLayoutMode();
    }
    void TearDown() override {
        Edit().ExitEditLayoutMode();
        DragTest::TearDown();
    }
    // MakeScene has already built the cells, so the terrain is written both to the map data and to
    // the live cell; changing only one would leave the two disagreeing.
    void SetTerrain(MapCoord c, T terrain) {
        mapData->terrainGrid.Set(c.c, c.r, terrain);
        map->GetCell(c)->terrainType = terrain;
    }
    // Asks the tile for its verdict directly, with no drag and no drop, so nothing is laid and one
    // tile can be tried on many cells.
    R ReasonFor(TrackTilePiece& tile, MapCoord at) {
        return tile.GetComponent<DragAndDropTile>()->GetTileRelocationReason(map->GetCell(at));
    }
};

TEST_F(DragAndDropTest, ASidewaysMoveScrollsTheDrawerAndAMoveUpwardsLiftsTheTile) {
    TrackTilePiece& shown = InDrawer("WE", 3);
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    ASSERT_TRUE(drag.isInDropZone());
    const glm::vec2 press{400.0f, 60.0f};
    // Flat: more than 53 degrees from vertical, so the strip scrolls.
    PressAndMove(drag, press, {press + glm::vec2(30.0f, 10.0f), press + glm::vec2(60.0f, 20.0f)});
    EXPECT_FALSE(drag.dragging());
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"begin", "drag", "drag"}));
    EXPECT_EQ(drawer->GetTileCount(), 3);
    // 20 pixels above the press is not yet enough; 21 lifts the tile and ends the scroll.
    PressAndMoveOn(drag, press + glm::vec2(70.0f, 20.0f), press);
    EXPECT_FALSE(drag.dragging());
    PressAndMoveOn(drag, press + glm::vec2(70.0f, 21.0f), press);
    EXPECT_TRUE(drag.dragging());
    EXPECT_EQ(receiver->events.back(), "end");
    EXPECT_EQ(drawer->GetTileCount(), 2);
    EXPECT_TRUE(TileDropArea::AreAnyTilesBeingDragged());
    // Being lifted is not the same as being over the map: the pointer has not left the drawer yet,
    // so the fall has not begun.
    EXPECT_EQ(drag.fallState(), DragAndDropTile::FallState::InTileDrawer) << drag.isInDropZone();
    // The stack shows a new copy; the lifted tile left it.
    EXPECT_NE(drawer->filledSlots()[0]->FirstTile(), &shown);
}

TEST_F(DragAndDropTest, AFirstMoveWithinFiftyThreeDegreesOfVerticalLiftsAtOnce) {
    struct Case {
        glm::vec2 move;
        bool lifts;
    };
    // The angles from vertical are 0 degrees, about 34 (20 across, 30 up) and about 56 (30 across,
    // 20 up), so only the third is too flat. The last is exactly vertical but points down, which
    // shows that direction counts as well as angle.
    for (const Case& c : {Case{{0.0f, 30.0f}, true}, Case{{20.0f, 30.0f}, true}, Case{{30.0f, 20.0f}, false},
                          Case{{0.0f, -30.0f}, false}}) {
        TrackTilePiece& shown = InDrawer("NS");
        DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
        const glm::vec2 press{400.0f, 60.0f};
        PressAndMove(drag, press, {press + c.move});
        EXPECT_EQ(drag.dragging(), c.lifts) << c.move.x << "," << c.move.y;
        // Ends the drag and empties the drawer so that the next case starts with a single fresh
        // stack. A tile that was not lifted still sits in its slot, hence the extra removal.
        drag.ForceEndDrag();
        if (!c.lifts) drawer->RemoveTile(shown);
        drawer->RemoveAllTilesFromDrawer();
    }
}

TEST_F(DragAndDropTest, DropReasonsComeInTheirOrder) {
    TrackTilePiece& wood = NewTile("WE");
    TrackTilePiece& junction = NewTile("WE,NS");
    TrackTilePiece& platinumJunction = NewTile("WE,NS", TileValue::Platinum);
    SetTerrain({1, 1}, T::WATER);
    SetTerrain({2, 1}, T::FOREST);  // needs Iron
    SetTerrain({3, 1}, T::CLOUDS);  // takes no tiles
    City("Mons", {4, 1});
    struct Case {
        TrackTilePiece* tile;
        MapCoord at;
        R want;
    };
    const Case cases[] = {
        {&wood, {0, 0}, R::None},
        {&wood, {1, 1}, R::None},  // one connection may lie on water
        {&junction, {1, 1}, R::NoBranchesOnWater},
        {&platinumJunction, {1, 1}, R::None},
        {&wood, {2, 1}, R::HigherTileRequiredToBuild},
        {&wood, {3, 1}, R::ImpossibleTerrain},
        {&wood, {4, 1}, R::CellContainsObjects},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReasonFor(*c.tile, c.at), c.want) << MapCoordUtils::ToString(c.at);
    // A null cell stands for a position off the map and gives the same reason as a fogged one.
    EXPECT_EQ(wood.GetComponent<DragAndDropTile>()->GetTileRelocationReason(nullptr), R::NotVisible);

    // A tutorial rule comes before the cell's objects; the fog before everything.
    sy::MapContext* context = sy::MapContext::Of(*map);
    ASSERT_NE(context, nullptr);
    // Blocks every placement, so the city cell that answered CellContainsObjects above now answers
    // TutorialRequired. That change is what proves the order of the two checks.
    context->tutorialBlocksPlacement = [](const MapCell&, const TrackTilePiece&) { return true; };
    EXPECT_EQ(ReasonFor(wood, {4, 1}), R::TutorialRequired);
    map->gameObject().AddComponent<WorldMapFogOfWar>().UpdateFog();  // nothing connected: all fogged
    EXPECT_EQ(ReasonFor(wood, {4, 1}), R::NotVisible);
    // This cell accepted the same tile earlier, so the fog alone is enough to refuse it.
    EXPECT_EQ(ReasonFor(wood, {0, 0}), R::NotVisible);
}

// Mons at column 2 starts connected and Bruges at column 4 does not. A WE tile on column 3 closes
// the gap, so the connected count goes from 1 to 2 without the test rebuilding the connections.
TEST_F(DragAndDropTest, ADropOnAFreeCellLaysTheTileAndJoinsTheNetwork) {
    City("Mons", {2, 3}, true);
    City("Bruges", {4, 3});
    registry->InitialiseConnections();
    ASSERT_EQ(registry->GetConnectedLocations().size(), 1u);
    TrackTilePiece& shown = InDrawer("WE", 2);
    int finished = 0, dropped = 0;
    auto f = TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([&](TrackTilePiece&) { ++finished; });
    auto d =
        DragAndDropTile::OnTileDroppedEvent.Subscribe([&](DragAndDropTile&, const DroppedTileEventData& r) {
            ++dropped;
            // These checks run only if the event is raised; the count of one dropped tile further
            // down makes sure that they did.
            EXPECT_EQ(r.coordinate, (MapCoord{3, 3}));
            EXPECT_EQ(r.relocationReason, R::None);
        });
    DragFromDrawerTo(shown, {3, 3});
    EXPECT_EQ(shown.coordinate(), (MapCoord{3, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(TileDropArea::AreAnyTilesBeingDragged());
    EXPECT_EQ(drawer->GetTileCount(), 1);
    EXPECT_EQ(registry->GetConnectedLocations().size(), 2u);
}

TEST_F(DragAndDropTest, ADropOnALocationMovesToTheNearestBuildableCell) {
    City("Mons", {4, 3});
    TrackTilePiece& shown = InDrawer("WE");
    DragFromDrawerTo(shown, {4, 3});
    const MapCoord at = shown.coordinate();
    ASSERT_TRUE(at.IsValid());
    // A distance of 1 in columns plus rows allows any of the four side neighbours, such as (3, 3)
    // or (4, 2), but no diagonal. The test does not fix which one is chosen.
    EXPECT_EQ(std::abs(at.c - 4) + std::abs(at.r - 3), 1);
    EXPECT_EQ(drawer->GetTileCount(), 0);
}

TEST_F(DragAndDropTest, ARefusedTerrainWaitsOnTheMapThenFliesBack) {
    // Mountains need Platinum in this scene, so the Wood tile is refused although the cell is
    // visible and empty.
    SetTerrain({3, 3}, T::MOUNTAIN);
    TrackTilePiece& shown = InDrawer("WE");
    int finished = 0;
    auto f = TrackTilePiece::OnPieceFinishedDragStatic.Subscribe([&](TrackTilePiece&) { ++finished; });
    DragFromDrawerTo(shown, {3, 3});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(shown.isPlacedInWorld());
    EXPECT_TRUE(shown.IsRunningWarning());
    // While it waits, the tile is neither placed nor counted in the drawer.
    EXPECT_EQ(drawer->GetTileCount(), 0);
    // 0.45 seconds is 27 frames and the next 0.1 adds 6, so the return must fall between frames 27
    // and 33. The finished event is raised a second time on that return.
    Frames(0.45f);
    EXPECT_EQ(drawer->GetTileCount(), 0);
    Frames(0.1f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(drawer->GetTileCount(), 1);
    EXPECT_FALSE(shown.IsRunningWarning());
}

TEST_F(DragAndDropTest, ADropOffTheMapGoesStraightBack) {
    TrackTilePiece& shown = InDrawer("WE");
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    const glm::vec2 press{400.0f, 60.0f};
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    LeaveDrawer(press);
    // Column -3 lies left of the map, so there is no cell under the pointer.
    const glm::vec2 off = ScreenOf({-3, 3});
    PressAndMoveOn(drag, off, press);
    R reason = R::None;
    auto d = DragAndDropTile::OnTileDroppedEvent.Subscribe(
        [&](DragAndDropTile&, const DroppedTileEventData& r) { reason = r.relocationReason; });
    Release(drag, off);
    EXPECT_EQ(reason, R::NotVisible);
    // No frame has run since the release: unlike a refused terrain, there is no wait before the
    // tile is counted again.
    EXPECT_EQ(drawer->GetTileCount(), 1);
}

TEST_F(DragAndDropTest, LeavingTheDrawerGlidesOntoTheMapInThreeTenths) {
    TrackTilePiece& shown = InDrawer("WE");
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    const glm::vec2 press{400.0f, 60.0f};
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    // Gives the glide a start well away from its target, so that the halfway check has a distance
    // to measure.
    shown.transform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));  // hanging over the drawer
    LeaveDrawer(press);
    PressAndMoveOn(drag, ScreenOf({5, 4}), press);
    EXPECT_EQ(drag.fallState(), DragAndDropTile::FallState::Falling);
    const glm::vec3 target = WorldMap::GetCellPosition({5, 4});
    Frames(0.15f);
    EXPECT_EQ(drag.fallState(), DragAndDropTile::FallState::Falling);
    EXPECT_GT(glm::length(shown.transform().position() - target), 0.01f);
    // Together with the first 9 frames this makes 21, or 0.35 seconds, just past the end of the
    // 0.3 second glide.
    Frames(0.2f);
    EXPECT_EQ(drag.fallState(), DragAndDropTile::FallState::OnMap);
    EXPECT_LT(glm::length(shown.transform().position() - target), 1e-3f);
    EXPECT_EQ(shown.transform().localScale, glm::vec3(1.0f));
    // From now on it follows the finger exactly.
    PressAndMoveOn(drag, ScreenOf({6, 4}), press);
    // No frame runs after the move, so the tile must have been placed by the drag event itself.
    EXPECT_LT(glm::length(shown.transform().position() - WorldMap::GetCellPosition({6, 4})), 1e-3f);
    Release(drag, ScreenOf({6, 4}));
}

TEST_F(DragAndDropTest, EndingOverTheDrawerRaisesNoDropAndPutsTheTileBack) {
    TrackTilePiece& shown = InDrawer("WE", 2);
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    int dropped = 0;
    auto d = DragAndDropTile::OnTileDroppedEvent.Subscribe(
        [&](DragAndDropTile&, const DroppedTileEventData&) { ++dropped; });
    const glm::vec2 press{400.0f, 60.0f};
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    EXPECT_EQ(drawer->GetTileCount(), 1);
    // LeaveDrawer was never called, so the pointer still counts as over the drawer when the drag
    // ends.
    Release(drag, press);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(drawer->GetTileCount(), 2);
    Frames(0.5f);  // the tile flies in and vanishes into its stack
    // One slot means that the tile rejoined its old stack instead of opening a second one.
    EXPECT_EQ(drawer->GetTileSlotCount(), 1);
    EXPECT_EQ(drawer->GetTileCount(), 2);
}

TEST_F(DragAndDropTest, ACancelledTouchIsJudgedAtTheLastHoveredCell) {
    TrackTilePiece& shown = InDrawer("WE");
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    const glm::vec2 press{400.0f, 60.0f};
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    LeaveDrawer(press);
    PressAndMoveOn(drag, ScreenOf({2, 2}), press);
    // A cancel carries no pointer position, so the cell hovered by the last move decides, and here
    // the tile is laid there.
    drag.CancelActiveTouches();
    EXPECT_EQ(shown.coordinate(), (MapCoord{2, 2}));
    EXPECT_FALSE(drag.dragging());
}

TEST_F(DragAndDropTest, ASecondRegistrationOfAPointerOnlyLogs) {
    engine::LogCapture log;
    TrackTilePiece& a = InDrawer("WE");
    TrackTilePiece& b = InDrawer("NS");
    PointerEventData e = Pointer({0.0f, 0.0f}, {0.0f, 0.0f}, 7);
    TileDropArea::RegisterTileDragging(e, *a.GetComponent<DragAndDropTile>());
    TileDropArea::RegisterTileDragging(e, *b.GetComponent<DragAndDropTile>());
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Dragging tiles already watching this pointer ID + 7  - [7]"),
        1);
    // The first tile keeps the pointer. Ending the drag of the second, which never got an entry,
    // must leave the first one's entry in place.
    EXPECT_EQ(TileDropArea::DraggedBy(7), a.GetComponent<DragAndDropTile>());
    TileDropArea::EndTileDragging(*b.GetComponent<DragAndDropTile>());
    EXPECT_TRUE(TileDropArea::AreAnyTilesBeingDragged());
    TileDropArea::EndTileDragging(*a.GetComponent<DragAndDropTile>());
    EXPECT_FALSE(TileDropArea::AreAnyTilesBeingDragged());
}

TEST_F(DragAndDropTest, ABlockedTileHandsItsDragOn) {
    TrackTilePiece& shown = InDrawer("WE");
    shown.BlockInteraction(InteractionBlockReason::TUTORIAL);
    DragAndDropTile& drag = *shown.GetComponent<DragAndDropTile>();
    const glm::vec2 press{400.0f, 60.0f};
    // Straight up by 40 pixels, a move that lifts an unblocked tile at once, so only the block can
    // explain that the tile stays in the drawer.
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    EXPECT_FALSE(drag.dragging());
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(drawer->GetTileCount(), 1);
}

}  // namespace
}  // namespace network_test
