// The edit mode as one transaction against a real save file: open, drop an Alloy tile on water (a ghost
// bridge), build it, then OK writes the tile list and the bridge in one save, and Cancel puts tiles,
// bridges and paths back and writes nothing. Also destroying a saved bridge, a commit cut off by a kill,
// the buttons, and what blocks OK and Cancel.
#include "bridge_fixture.h"
#include "engine/log/log.h"

namespace network_test {
namespace {

// Mons on the west bank; two Wood straights lead east to a one-cell channel in column 4.
constexpr const char* EDIT_STARTING_TILES = R"([
    {"tile": "straight_ew", "tileValue": 0, "startsOnMap": true, "startingPosition": {"c": 2, "r": 3}},
    {"tile": "straight_ew", "tileValue": 0, "startsOnMap": true, "startingPosition": {"c": 3, "r": 3}},
    {"tile": "straight_ew", "tileValue": 2}, {"tile": "straight_ew", "tileValue": 2},
    {"tile": "straight_ns", "tileValue": 0}])";

// Sets up a 9 × 7 map with water in column 4, Mons at (1,3), Wood straights on (2,3) and (3,3),
// and a drawer of two Alloy straights and one Wood straight. An Alloy tile dropped on (4,3)
// therefore continues the track as a bridge. The tests change this layout through the edit mode
// and the bridge controller, then compare the board, the drawer and the save file.
class EditModeTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        MakeChannelScene(9, 7, {4});
        City("Mons", {1, 3}, true);
        LoadStartingTiles(EDIT_STARTING_TILES);
        // The network is worked out from what lies on the map, so this follows the city and the
        // tiles.
        registry->InitialiseConnections();
        Frames(0.1f);
    }
    // Leaves the edit mode before the base fixture goes down, also when an ASSERT ended the test
    // early. After OK or Cancel the mode is already closed, and the call is made all the same.
    void TearDown() override {
        Edit().ExitEditLayoutMode();
        BridgeTest::TearDown();
    }
    // Looks at the first tile of each filled slot. ADD_FAILURE records the failure but does not
    // stop the test, so a reference must still be returned: the fallback is the first filled
    // slot's tile, which needs a drawer that is not empty.
    TrackTilePiece& AlloyInDrawer() {
        for (TrackTileDrawerSlot* slot : drawer->filledSlots())
            if (slot->FirstTile()->tileValue() == TileValue::Alloy) return *slot->FirstTile();
        ADD_FAILURE() << "no Alloy tile in the drawer";
        return *drawer->filledSlots()[0]->FirstTile();
    }
    /// Opens the edit mode, drags an Alloy straight onto the channel and builds the ghost bridge.
    TileBridge& OpenDropAndBuild() {
        Edit().EnterEditLayoutMode();
        DragFromDrawerTo(AlloyInDrawer(), {4, 3});
        Frames(0.5f);
        EXPECT_EQ(controller->ghostBridges().size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so after a failed count
        // at(0) throws rather than reading past the end.
        TileBridge& ghost = *controller->ghostBridges().at(0);
        // Waiting to be built: not valid, no OK, the broken-network button instead.
        EXPECT_FALSE(editMode->buttons().okShown);
        EXPECT_TRUE(editMode->buttons().brokenNetworkShown);
        // The refusal leaves the edit mode open, so the ghost can still be built and the layout
        // committed later.
        EXPECT_FALSE(Edit().ValidateAndSaveLayout());
        // Building makes the bridge part of the layout being edited. The file is not written until
        // OK, which is why Cancel can still take the bridge back.
        EXPECT_TRUE(controller->CommitBridge(ghost));
        EXPECT_TRUE(editMode->buttons().okShown);
        return ghost;
    }
    // Sorted so that the bank's own order does not matter to a comparison. The column alone
    // settles the order because the tiles laid in these tests are all in row 3; two tiles in one
    // column would come out in no fixed order.
    std::vector<MapCoord> LaidTiles() const {
        std::vector<MapCoord> out;
        for (TrackTilePiece* t : bank->TilesOnMap())
            out.push_back(t->coordinate());
        std::sort(out.begin(), out.end(), [](MapCoord a, MapCoord b) { return a.c < b.c; });
        return out;
    }
    // Each text reads count x value, then the cell if the tile is laid, then its connections:
    // 1x0@[2,3]<EW> is one Wood straight on (2,3), and 1x2<EW> is one Alloy straight in the
    // drawer.
    static std::vector<std::string> TileTexts(const nlohmann::json& save) {
        std::vector<std::string> out;
        for (const auto& t : save["tiles"])
            out.push_back(t["T"].get<std::string>());
        return out;
    }
};

TEST_F(EditModeTest, OpenDropAndOkWritesTheTilesAndTheBridgeInOneSave) {
    TileBridge& bridge = OpenDropAndBuild();
    // Read after the bridge is built, so the difference found later comes from OK and not from the
    // building.
    const std::string before = SaveFileText();
    int writes = 0;
    // Raised for each save, so a count of one shows that tiles and bridges did not go out in two
    // writes, between which the file would hold half a layout.
    auto counting = PlayerProgression::OnDataWillSave.Subscribe([&](PlayerProgression&) { ++writes; });
    engine::LogCapture log;
    editMode->HandleOKButtonClick();
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_NE(SaveFileText(), before);
    EXPECT_TRUE(log.Contains("Added New Bridge([4,3]:EW)"));

    // Two Alloy straights began in the drawer and one went into the bridge, so the drawer's entry
    // must read 1x2<EW>. A list that also named (4,3) would count that tile twice.
    const nlohmann::json save = WrittenSave();
    // The bridge's tile belongs to the bridge: the tile list has the two laid tiles and the drawer.
    EXPECT_EQ(TileTexts(save),
              (std::vector<std::string>{"1x0@[2,3]<EW>", "1x0@[3,3]<EW>", "1x0<NS>", "1x2<EW>"}));
    const nlohmann::json& bridges = save["builtTileBridges"]["_bridges"];
    ASSERT_EQ(bridges.size(), 1u);
    EXPECT_EQ(bridges[0]["value"], "Alloy");
    EXPECT_EQ(bridges[0]["style"], "Timber");
    EXPECT_EQ(bridges[0]["cells"],
              nlohmann::json::parse(R"([{"mc": {"c": 4, "r": 3}, "cnx": {"from": "EAST", "to": "WEST"}}])"));
    // Compared by address: the ghost itself becomes the active bridge, it is not replaced by a new
    // object.
    EXPECT_EQ(controller->activeBridges(), (std::vector<TileBridge*>{&bridge}));
    EXPECT_TRUE(controller->ghostBridges().empty());
}

TEST_F(EditModeTest, OpenDropAndCancelRestoresTilesBridgesAndPathsAndWritesNothing) {
    const std::string before = SaveFileText();
    const std::vector<MapCoord> laid = LaidTiles();
    OpenDropAndBuild();
    int writes = 0;
    auto counting = PlayerProgression::OnDataWillSave.Subscribe([&](PlayerProgression&) { ++writes; });
    editMode->HandleCancelButtonClick();
    // Time passes before the checks, so a save or a leftover object that turns up some frames
    // after the click is caught too.
    Frames(1.5f);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(SaveFileText(), before);
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_TRUE(controller->ghostBridges().empty());
    EXPECT_TRUE(controller->activeBridges().empty());
    EXPECT_TRUE(map->GetCell({4, 3})->IsEmpty());
    EXPECT_EQ(LaidTiles(), laid);
    // The tile built into the bridge is back: two Alloy and one Wood make the three tiles of the
    // start.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Alloy), 2);
    EXPECT_EQ(drawer->GetTileCount(), 3);
    EXPECT_EQ(registry->GetConnectedLocations().size(), 1u);
    // Searches the scene and not the controller's lists, so a bridge dropped from the lists but
    // left standing would be found.
    EXPECT_TRUE(engine::FindObjectsOfType<TileBridge>().empty());
}

TEST_F(EditModeTest, ACommitCutOffBeforeTheFileIsReplacedLeavesTheOldLayoutWhole) {
    OpenDropAndBuild();
    const nlohmann::json old = WrittenSave();
    // The new content reaches the temporary file but never takes the place of the real one, as if
    // the game were killed between the two steps.
    engine::Settings::Main().StopSavesAfterForTest(engine::settings_file::SaveStep::TempWritten);
    // True says that the layout was accepted; it does not say that the file was replaced.
    EXPECT_TRUE(Edit().ValidateAndSaveLayout());
    // Put back at once because the stop is set on the main Settings, and later saves must run to
    // their end.
    engine::Settings::Main().StopSavesAfterForTest(engine::settings_file::SaveStep::None);
    const nlohmann::json after = WrittenSave();
    // Both parts must be the old ones. The new tile list beside the old bridges would lose a tile:
    // one Alloy in the drawer and no bridge holding the other.
    EXPECT_EQ(TileTexts(after), TileTexts(old));
    EXPECT_EQ(after["builtTileBridges"], old["builtTileBridges"]);
}

// Starts from a bridge that is already in the save file, with the edit mode open a second time.
// Cancel must therefore bring the bridge back, where in EditModeTest it takes it away.
class SavedBridgeTest : public EditModeTest {
  protected:
    void SetUp() override {
        EditModeTest::SetUp();
        saved = &OpenDropAndBuild();
        editMode->HandleOKButtonClick();
        Edit().EnterEditLayoutMode();
    }
    // Once the bridge is destroyed, the tests use this as an address to compare with and no longer
    // follow it.
    TileBridge* saved = nullptr;
};

TEST_F(SavedBridgeTest, DestroyingASavedBridgeAndCancellingBuildsItAgainWithNewTiles) {
    const std::string before = SaveFileText();
    // Fetched while the bridge still stands, to be compared by address with the rebuilt bridge's
    // tile.
    TrackTilePiece* oldTile = saved->ownedTilePieces().at(0);
    controller->DestroyActiveBridge(*saved);
    Frames(0.2f);
    // No city lies beyond the bridge, so the layout without it is still valid and can be
    // committed.
    EXPECT_TRUE(editMode->buttons().okShown);
    // The bridge's tile went back to the drawer.
    EXPECT_EQ(drawer->GetTileCount(TileValue::Alloy), 2);
    editMode->HandleCancelButtonClick();
    Frames(1.0f);
    EXPECT_EQ(SaveFileText(), before);
    ASSERT_EQ(controller->activeBridges().size(), 1u);
    TileBridge& rebuilt = *controller->activeBridges()[0];
    // Cancel does not revive the destroyed object: a new bridge is built on the same cell with a
    // new tile. That tile comes out of the drawer again, so the Alloy count goes from 2 back to 1.
    EXPECT_NE(&rebuilt, saved);
    EXPECT_EQ(Cells(rebuilt), (std::vector<MapCoord>{{4, 3}}));
    ASSERT_EQ(rebuilt.ownedTilePieces().size(), 1u);
    EXPECT_NE(rebuilt.ownedTilePieces()[0], oldTile);
    EXPECT_EQ(rebuilt.ownedTilePieces()[0]->coordinate(), (MapCoord{4, 3}));
    EXPECT_EQ(drawer->GetTileCount(TileValue::Alloy), 1);
}

TEST_F(SavedBridgeTest, DestroyingASavedBridgeAndCommittingRecordsItAsDestroyed) {
    controller->DestroyActiveBridge(*saved);
    Frames(0.2f);
    engine::LogCapture log;
    editMode->HandleOKButtonClick();
    EXPECT_TRUE(log.Contains("Recording DESTROYED bridge ([4,3]:EW)"));
    const nlohmann::json save = WrittenSave();
    EXPECT_TRUE(save["builtTileBridges"]["_bridges"].empty());
    // The bridge moves from one list to the other. With its tile returned, the two equal Alloy
    // straights share one entry in the tile list, 2x2<EW>, where the save with the bridge had
    // 1x2<EW>.
    ASSERT_EQ(save["builtTileBridges"]["_destroyedBridges"].size(), 1u);
    // Its tile is the player's again, in the drawer.
    EXPECT_EQ(TileTexts(save),
              (std::vector<std::string>{"1x0@[2,3]<EW>", "1x0@[3,3]<EW>", "1x0<NS>", "2x2<EW>"}));
}

TEST_F(SavedBridgeTest, TheSavedBridgeStandsAgainWhenTheMapOpensNextTime) {
    // A new controller over the same save: the bridge is built from its record with a new tile.
    engine::Destroy(&controller->gameObject());
    // Frames pass here so that the old controller is gone before the new one is made.
    Frames(0.1f);
    auto& again = engine::GameObject::Create("TileBridgeController").AddComponent<TileBridgeController>();
    // Styles and catalogue are set before the next frames run, because the controller builds the
    // saved bridges during those frames without a call from the test.
    again.styles = {Style()};
    again.catalogue = catalogue;
    Frames(0.1f);
    ASSERT_EQ(again.activeBridges().size(), 1u);
    EXPECT_EQ(Cells(*again.activeBridges()[0]), (std::vector<MapCoord>{{4, 3}}));
    EXPECT_TRUE(again.activeBridges()[0]->hasBeenCommitted());
}

TEST_F(EditModeTest, AMalformedSavedBridgeIsLoggedAndKeptAsideAndTheOthersStand) {
    // The first record is sound, the second has a direction that does not exist (UP), and the
    // third names a style the controller does not know (Nope).
    const nlohmann::json stored = nlohmann::json::parse(R"({"_bridges": [
        {"cells": [{"mc": {"c": 4, "r": 2}, "cnx": {"from": "EAST", "to": "WEST"}}], "value": "Alloy", "style": "Timber"},
        {"cells": [{"mc": {"c": 4, "r": 3}, "cnx": {"from": "UP", "to": "WEST"}}], "value": "Alloy", "style": "Timber"},
        {"cells": [{"mc": {"c": 4, "r": 4}, "cnx": {"from": "EAST", "to": "WEST"}}], "value": "Alloy", "style": "Nope"}]})");
    StoredTrackTileBridges bridges;
    engine::LogCapture log;
    FromSaveJson(stored, bridges);
    // Only the bad direction is an error at this point; the unknown style is dealt with when the
    // bridge is built.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "builtTileBridges"), 1);
    // The damaged record keeps its place in the list, so the order survives being written back.
    ASSERT_EQ(bridges.bridges().size(), 3u);
    EXPECT_TRUE(bridges.bridges()[1].IsKeptAside());
    controller->LoadBridges(bridges);
    // Three records give two bridges, as the one kept aside is passed over: active bridge 1 is the
    // third record, on (4,4).
    ASSERT_EQ(controller->activeBridges().size(), 2u);
    EXPECT_EQ(Cells(*controller->activeBridges()[0]), (std::vector<MapCoord>{{4, 2}}));
    EXPECT_EQ(Cells(*controller->activeBridges()[1]), (std::vector<MapCoord>{{4, 4}}));
    EXPECT_EQ(controller->activeBridges()[1]->style()->bridgeStyleName, "Timber");
    // The damaged entry is written back as it came and survives the next commit.
    EXPECT_EQ(nlohmann::json::parse(ToSaveJson(bridges).dump())["_bridges"], stored["_bridges"]);
    // The commit works from the player's data, so the records are put there before the edit mode
    // opens.
    PlayerProgression::instance()->activePlayerData()->GetBuiltBridges() = bridges;
    Edit().EnterEditLayoutMode();
    ASSERT_TRUE(Edit().ValidateAndSaveLayout());
    // The bridge whose style fell back keeps its saved name: it is the same bridge, not a new one.
    EXPECT_EQ(WrittenSave()["builtTileBridges"]["_bridges"], stored["_bridges"]);
    // Neither the record kept aside nor the one with the replaced style may be taken for a bridge
    // the player destroyed.
    EXPECT_TRUE(WrittenSave()["builtTileBridges"]["_destroyedBridges"].is_null());
}

TEST_F(EditModeTest, OpeningAndCancellingAtOnceRevertsNothingVisible) {
    const std::vector<MapCoord> laid = LaidTiles();
    Edit().EnterEditLayoutMode();
    int recalculated = 0;
    // Subscribed after the mode has opened, so what is counted comes from Cancel.
    auto r = WorldMapLocations::OnMapPathsRebuilt().Subscribe([&] { ++recalculated; });
    // With no tile moved there is nothing to confirm and nothing broken, so neither button shows.
    EXPECT_FALSE(editMode->buttons().okShown);
    EXPECT_FALSE(editMode->buttons().brokenNetworkShown);
    EXPECT_TRUE(editMode->ProcessCancelButton());
    EXPECT_EQ(LaidTiles(), laid);
    EXPECT_FALSE(editMode->hasMovedTilesDuringEditMode());
    // Cancel recalculates the paths even when nothing moved. How often it does so is left open.
    EXPECT_GE(recalculated, 1);
}

TEST_F(EditModeTest, ATutorialBlockWithdrawsTheButtonsAndRefusesCancel) {
    Edit().EnterEditLayoutMode();
    Edit().BlockExitingEditMode(MapTileEditMode::UndoIsBlockedReason::TUTORIAL);
    // Called after each change of the block, so that the buttons are brought up to date before
    // they are read.
    editMode->UpdateCostAndButtons();
    EXPECT_TRUE(editMode->buttons().withdrawn);
    EXPECT_FALSE(editMode->buttons().groupInteractable);
    EXPECT_FALSE(editMode->buttons().cancelInteractable);
    // The refusal sits in the cancel step too, so it does not depend on the button being disabled.
    EXPECT_FALSE(editMode->ProcessCancelButton());
    // Names the same reason that set the block.
    Edit().UnblockExitingEditMode(MapTileEditMode::UndoIsBlockedReason::TUTORIAL);
    editMode->UpdateCostAndButtons();
    EXPECT_TRUE(editMode->buttons().groupInteractable);
    EXPECT_TRUE(editMode->buttons().cancelInteractable);
    EXPECT_TRUE(editMode->ProcessCancelButton());
}

TEST_F(EditModeTest, CancelAndOkAreRefusedWhileATileIsCarried) {
    Edit().EnterEditLayoutMode();
    TrackTilePiece& tile = AlloyInDrawer();
    DragAndDropTile& drag = *tile.GetComponent<DragAndDropTile>();
    const glm::vec2 press{400.0f, 60.0f};
    // Presses at (400,60) and moves up to (400,100) without letting go, so the tile stays in the
    // hand for the checks below.
    PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
    ASSERT_TRUE(TileDropArea::AreAnyTilesBeingDragged());
    EXPECT_FALSE(editMode->ProcessCancelButton());
    EXPECT_FALSE(Edit().ValidateAndSaveLayout());
    // Ends the drag so that no tile is still carried when TearDown leaves the edit mode.
    Release(drag, press);
}

TEST_F(EditModeTest, LiftingTheOnlyTileToAConnectedCityShowsTheBrokenNetworkButton) {
    // Bruges, already in the saved network, is reached through the tile on (3,3) only.
    City("Bruges", {4, 3}, false, true);
    registry->InitialiseConnections();
    // Confirms that Bruges is joined through (3,3) at first; otherwise lifting the tile would cut
    // nothing off.
    ASSERT_EQ(registry->GetConnectedLocations().size(), 2u);
    Edit().EnterEditLayoutMode();
    ASSERT_TRUE(Edit().IsCurrentLayoutValid());
    TrackTilePiece* link = nullptr;
    for (TrackTilePiece* t : bank->TilesOnMap())
        if (t->coordinate() == MapCoord{3, 3}) link = t;
    ASSERT_NE(link, nullptr);
    // This call and the next two stand in for dragging the tile back: lift it, put it in the
    // drawer, raise the event of a finished drag.
    link->HandleTileDragBegin();
    drawer->AddTileAnimated(*link, true);
    TrackTilePiece::OnPieceFinishedDragStatic.Invoke(*link);
    // Bruges was the last city added, so back() is Bruges.
    EXPECT_EQ(Edit().FirstCutOffLocation(), registry->locations.back().Get());
    EXPECT_TRUE(editMode->buttons().brokenNetworkShown);
    EXPECT_FALSE(editMode->buttons().okShown);
    EXPECT_FALSE(Edit().ValidateAndSaveLayout());
}

TEST_F(EditModeTest, TilesUnderRunningShipmentsAreLockedWhileEditing) {
    std::vector<MapCoord> under{{2, 3}};
    // Captures the list by reference, so changing it below changes what the edit mode is told.
    EditModeHooks().cellsUnderRunningShipments = [&] { return under; };
    const auto tileAt = [&](MapCoord c) { return map->GetCell(c)->GetCellObject<TrackTilePiece>(); };
    Edit().EnterEditLayoutMode();
    EXPECT_TRUE(tileAt({2, 3})->IsTileLocked());
    EXPECT_FALSE(tileAt({3, 3})->IsTileLocked());
    under = {{3, 3}};  // the shipment moved on
    // A moved shipment shows only when the hook is asked again. The refresh must work both ways,
    // freeing (2,3) as well as locking (3,3).
    Edit().RefreshDeliveryTileLocks();
    EXPECT_FALSE(tileAt({2, 3})->IsTileLocked());
    EXPECT_TRUE(tileAt({3, 3})->IsTileLocked());
}

TEST_F(EditModeTest, TheBrokenNetworkButtonVisitsTheBridgesWaitingToBeBuilt) {
    Edit().EnterEditLayoutMode();
    DragFromDrawerTo(AlloyInDrawer(), {4, 3});
    // The ghost is left unbuilt, as the button visits only bridges still waiting.
    Frames(0.5f);
    std::vector<TileBridge*> visited;
    editMode->focusOnBridge = [&](TileBridge& b) { visited.push_back(&b); };
    EXPECT_EQ(editMode->HandleBrokenNetworkButtonClick(), controller->ghostBridges()[0]);
    // With a single ghost the second click comes round to it again instead of finding nothing, and
    // the camera hook is called both times.
    EXPECT_EQ(editMode->HandleBrokenNetworkButtonClick(), controller->ghostBridges()[0]);
    EXPECT_EQ(visited.size(), 2u);
}

}  // namespace
}  // namespace network_test
